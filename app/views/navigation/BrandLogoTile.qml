import QtQuick
import QtQuick.Controls
import Tarvellon

// The logo on a small rounded white tile. Until the logo image is in the resources the tile shows
// the brand's initial instead.
Rectangle {
    id: root
    property real size: 40

    width: size
    height: size
    radius: 10
    color: "#FFFFFF"
    border.width: 1
    border.color: MyApp.theme.outline
    clip: true

    Image {
        id: image
        anchors.fill: parent
        anchors.margins: 1
        source: "qrc:/Tarvellon/assets/tarvellon.png"
        fillMode: Image.PreserveAspectCrop
        smooth: true
        mipmap: true
    }

    Label {
        visible: image.status !== Image.Ready
        anchors.centerIn: parent
        text: "T"
        font: MyApp.theme.headlineSmall
        color: MyApp.theme.primary
    }
}
