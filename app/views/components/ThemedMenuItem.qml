import QtQuick
import QtQuick.Controls
import Tarvellon

// One entry of a ThemedMenu.
MenuItem {
    id: root
    property color textColor: MyApp.theme.onSurface
    font: MyApp.theme.menuFont
    implicitHeight: 40
    Accessible.name: text
    contentItem: Label {
        leftPadding: root.indicator && root.checkable ? root.indicator.width + 8 : 4
        text: root.text
        font: root.font
        color: root.enabled ? root.textColor : MyApp.theme.textHint
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        color: root.highlighted ? MyApp.theme.tableRowHover : "transparent"
    }
}
