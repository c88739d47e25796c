import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// What an empty list of the wallet screen shows: an icon over a line or two.
ColumnLayout {
    id: root

    property string icon: ""
    property string text: ""

    spacing: 8
    NavIcon {
        Layout.alignment: Qt.AlignHCenter
        name: root.icon
        color: MyApp.theme.textHint
        size: 40
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        wrapMode: Text.WordWrap
        font: MyApp.theme.bodyMedium
        color: MyApp.theme.textMuted
    }
}
