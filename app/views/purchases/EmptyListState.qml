import QtQuick
import QtQuick.Controls
import Tarvellon

// What a list shows when nothing is there or nothing matches: a large icon and a line.
Column {
    id: root

    property string icon: "shopping_bag"
    property string text: ""

    spacing: 12

    NavIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: root.icon
        color: "#CBD5E1"
        size: 64
        strokeWidth: 1.5
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".text" : ""
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.text
        font: MyApp.theme.bodyLarge
        color: PurchaseColors.muted
    }
}
