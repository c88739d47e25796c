import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A dot and a line of text; red and semibold when it needs the user's attention.
RowLayout {
    id: root

    property string text: ""
    property bool emphasised: false

    spacing: 10
    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 7
        Layout.preferredWidth: 6
        Layout.preferredHeight: 6
        radius: 3
        color: root.emphasised ? "#DC2626" : MyApp.theme.textMuted
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".text" : ""
        Layout.fillWidth: true
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: MyApp.theme.bodyMedium.family
        font.pixelSize: MyApp.theme.bodyMedium.pixelSize
        font.weight: root.emphasised ? Font.DemiBold : MyApp.theme.bodyMedium.weight
        color: root.emphasised ? "#DC2626" : MyApp.theme.onSurface
    }
}
