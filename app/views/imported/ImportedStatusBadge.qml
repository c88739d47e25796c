import QtQuick
import QtQuick.Controls
import Tarvellon

// A status as a pill: the label in the status colour on the colour at 15 %, edged at 40 %.
Rectangle {
    id: root

    property string label: ""
    property color tone: "#EB5C10"

    implicitWidth: text.implicitWidth + 20
    implicitHeight: text.implicitHeight + 8
    radius: 12
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.15)
    border.width: 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.4)

    Label {
        id: text
        anchors.centerIn: parent
        text: root.label
        font.family: MyApp.theme.labelMedium.family
        font.pixelSize: MyApp.theme.labelMedium.pixelSize
        font.weight: Font.DemiBold
        color: root.tone
    }
}
