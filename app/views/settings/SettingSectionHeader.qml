import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A section title of the settings screen: a small orange icon and the title in bold.
RowLayout {
    id: root

    property string title: ""
    property string icon: ""

    spacing: 8
    Layout.topMargin: 8

    NavIcon { name: root.icon; color: "#EB5C10"; size: 18 }
    Label {
        Layout.fillWidth: true
        text: root.title
        font.pixelSize: MyApp.theme.titleSmall.pixelSize
        font.weight: Font.Bold
        color: MyApp.theme.onSurface
        elide: Text.ElideRight
    }
}
