import QtQuick
import QtQuick.Controls
import Tarvellon

// Stands in for a screen whose subsystem has not landed yet; it names what it is.
Page {
    id: root
    property string screenName: ""
    objectName: "placeholder:" + screenName

    background: Rectangle { color: MyApp.theme.background }

    Column {
        anchors.centerIn: parent
        spacing: 12
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.screenName
            font: MyApp.theme.headlineMedium
            color: MyApp.theme.onSurface
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: MyApp.title
            font: MyApp.theme.bodyMedium
            color: MyApp.theme.textMuted
        }
    }
}
