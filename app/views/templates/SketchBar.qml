import QtQuick

// One bar of a template sketch, sized in sketch units.
Rectangle {
    property real unit: 1
    property real w: 20
    property real h: 2

    implicitWidth: w * unit
    implicitHeight: h * unit
    radius: unit
    color: Qt.rgba(0, 0, 0, 0.12)
}
