import QtQuick
import QtQuick.Controls
import Tarvellon

// A stock figure: orange at or below the reorder level, green above it.
Rectangle {
    id: root

    property string text: ""
    property bool low: false
    readonly property color tone: low ? "#EB5C10" : "#16A34A"

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)

    Label {
        id: label
        objectName: root.objectName !== "" ? root.objectName + ".text" : ""
        anchors.centerIn: parent
        text: root.text
        font.family: MyApp.theme.labelSmall.family
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: root.tone
    }
}
