import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The head of a settings section: an icon tile, the title and a grey subtitle.
RowLayout {
    id: root

    property string icon: ""
    property string title: ""
    property string subtitle: ""
    property color accent: "#EB5C10"

    spacing: 12

    Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: 10
        color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.12)
        TemplateIcon { anchors.centerIn: parent; name: root.icon; size: 20; color: root.accent }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            Layout.fillWidth: true
            text: root.title
            font: MyApp.theme.titleMedium
            color: "#0F172A"
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            text: root.subtitle
            font: MyApp.theme.bodySmall
            color: "#64748B"
            wrapMode: Text.WordWrap
        }
    }
}
