import QtQuick
import Tarvellon

// The light tile with an icon at the head of a card.
Rectangle {
    id: root

    property string icon: "shopping_bag"

    implicitWidth: 44
    implicitHeight: 44
    radius: 12
    color: PurchaseColors.accentTint

    NavIcon {
        anchors.centerIn: parent
        name: root.icon
        color: PurchaseColors.accent
        size: 20
    }
}
