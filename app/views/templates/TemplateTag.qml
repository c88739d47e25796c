import QtQuick
import QtQuick.Controls

// A small tag of a template card: tinted with the chosen colour on the chosen card, neutral otherwise.
Rectangle {
    id: root

    property alias text: label.text
    property color accent: "#EB5C10"
    property bool active: false

    implicitWidth: label.implicitWidth + 12
    implicitHeight: 20
    radius: 6
    color: active ? Qt.rgba(accent.r, accent.g, accent.b, 0.12) : "#F1F5F9"

    Label {
        id: label
        anchors.centerIn: parent
        font.pixelSize: 10
        font.weight: Font.DemiBold
        color: root.active ? root.accent : "#475569"
    }
}
