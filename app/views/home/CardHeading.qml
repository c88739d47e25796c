import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A card's head: an icon badge, the title and an optional subtitle; anything given goes at the right.
RowLayout {
    id: root

    property string iconName: ""
    property color accent: "#F06A32"
    property string title: ""
    property string subtitle: ""
    default property alias trailing: trailingRow.data

    spacing: 12

    Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: 12
        color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.12)
        NavIcon { anchors.centerIn: parent; name: root.iconName; color: root.accent; size: 20 }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            Layout.fillWidth: true
            text: root.title
            font.pixelSize: 16
            font.weight: Font.Bold
            color: MyApp.theme.onSurface
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            visible: root.subtitle !== ""
            text: root.subtitle
            font: MyApp.theme.bodySmall
            color: MyApp.theme.textMuted
            elide: Text.ElideRight
        }
    }
    RowLayout {
        id: trailingRow
        spacing: 4
    }
}
