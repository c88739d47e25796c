import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One line of the top-up's breakdown: what, and how much.
RowLayout {
    id: root

    property string label: ""
    property string value: ""
    property bool strong: false

    spacing: 12
    Label {
        Layout.fillWidth: true
        text: root.label
        font: root.strong ? MyApp.theme.titleSmall : MyApp.theme.bodyMedium
        color: root.strong ? MyApp.theme.onSurface : MyApp.theme.textMuted
        elide: Text.ElideRight
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".value" : ""
        text: root.value
        font: root.strong ? MyApp.theme.titleSmall : MyApp.theme.bodyMedium
        color: MyApp.theme.onSurface
    }
}
