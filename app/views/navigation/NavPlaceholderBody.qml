import QtQuick
import QtQuick.Controls
import Tarvellon

// What a screen of the table shows until its own subsystem builds it: its title and its type.
Item {
    id: root
    property string title: ""
    property string screenName: ""

    anchors.fill: parent

    AppCard {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        padding: 28
        Column {
            width: parent.width
            spacing: 8
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                font: MyApp.theme.headlineMedium
                color: MyApp.theme.onSurface
                wrapMode: Text.WordWrap
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.screenName
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
            }
        }
    }
}
