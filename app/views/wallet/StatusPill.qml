import QtQuick
import QtQuick.Controls
import Tarvellon

// A message's status in small capitals: green when it arrived, red when it failed, grey otherwise.
Rectangle {
    id: root

    property string text: ""
    property string tone: "neutral"

    implicitWidth: Math.max(label.implicitWidth + 16, 24)
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: tone === "good" ? "#DCFCE7" : tone === "bad" ? "#FEE2E2" : "#F1F5F9"

    Label {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font.family: MyApp.theme.labelSmall.family
        font.pixelSize: 11
        font.weight: Font.Bold
        color: root.tone === "good" ? "#15803D" : root.tone === "bad" ? "#DC2626" : "#475569"
    }
}
