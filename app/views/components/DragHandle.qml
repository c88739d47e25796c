import QtQuick

// The short grey bar at the top of a bottom sheet; drawn only, it does not drag.
Item {
    implicitWidth: 40
    implicitHeight: 20
    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 4
        radius: 2
        color: "#CBD5E1"
    }
}
