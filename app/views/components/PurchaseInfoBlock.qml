import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A small grey title over lines of text; empty lines are left out.
ColumnLayout {
    id: root

    property string title: ""
    property var lines: []

    spacing: 4

    Label {
        objectName: root.objectName !== "" ? root.objectName + ".title" : ""
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        text: root.title.toUpperCase()
        font.family: MyApp.theme.labelSmall.family
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 1.2
        color: MyApp.theme.textMuted
        elide: Text.ElideRight
    }
    Repeater {
        model: root.lines.filter(line => line !== "")
        Label {
            required property int index
            required property string modelData
            objectName: root.objectName !== "" ? root.objectName + ".line" + index : ""
            Layout.fillWidth: true
            text: modelData
            font: index === 0 ? MyApp.theme.titleSmall : MyApp.theme.bodyMedium
            color: index === 0 ? MyApp.theme.onSurface : "#475569"
            wrapMode: Text.Wrap
        }
    }
}
