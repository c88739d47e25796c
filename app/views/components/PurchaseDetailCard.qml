import QtQuick
import QtQuick.Controls
import Tarvellon

// A full-width white card with rounded corners and a soft shadow around what it holds; the purchase
// detail screens stack their blocks in these.
Item {
    id: root

    default property alias content: holder.data
    // Inner spacing on every side.
    property real inset: 16 * Sizing.widthFactor

    implicitHeight: holder.childrenRect.height + 2 * inset
    implicitWidth: holder.childrenRect.width + 2 * inset

    // The shadow: two faint outlines a little below the card.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: MyApp.theme.cardRadius
        color: Qt.rgba(0.06, 0.09, 0.16, 0.05)
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.bottomMargin: -1
        radius: MyApp.theme.cardRadius
        color: Qt.rgba(0.06, 0.09, 0.16, 0.04)
    }
    Rectangle {
        anchors.fill: parent
        radius: MyApp.theme.cardRadius
        color: MyApp.theme.surface
        border.width: 1
        border.color: "#EEF2F6"
    }
    Item {
        id: holder
        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        height: childrenRect.height
    }
}
