import QtQuick
import QtQuick.Controls
import Tarvellon

// A status filter chip: the chosen one tinted, its label bold in the accent colour; the others grey.
AbstractButton {
    id: root

    property bool selected: false

    implicitHeight: 34
    implicitWidth: label.implicitWidth + 28
    hoverEnabled: true
    Accessible.name: text
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: Item {
        Label {
            id: label
            anchors.centerIn: parent
            text: root.text
            font.family: MyApp.theme.labelLarge.family
            font.pixelSize: MyApp.theme.labelLarge.pixelSize
            font.weight: root.selected ? Font.Bold : Font.Normal
            color: root.selected ? PurchaseColors.accent : PurchaseColors.muted
        }
    }
    background: Rectangle {
        radius: height / 2
        color: root.selected ? PurchaseColors.accentTint : root.hovered ? "#F1F5F9" : MyApp.theme.surface
        border.width: 1
        border.color: root.selected ? PurchaseColors.accent : PurchaseColors.border
    }
}
