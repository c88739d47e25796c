import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A rounded button with an icon and a short text: the month or range chip and Refresh.
AbstractButton {
    id: root

    property string iconName: ""
    property color iconColor: MyApp.theme.textMuted

    hoverEnabled: true
    padding: 10
    leftPadding: 14
    rightPadding: 14
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        radius: 20
        color: root.hovered ? MyApp.theme.background : MyApp.theme.surface
        border.width: 1
        border.color: MyApp.theme.outline
    }
    contentItem: RowLayout {
        spacing: 8
        NavIcon {
            name: root.iconName
            color: root.iconColor
            size: 18
        }
        Label {
            text: root.text
            font: MyApp.theme.labelLarge
            color: MyApp.theme.onSurface
        }
    }
}
