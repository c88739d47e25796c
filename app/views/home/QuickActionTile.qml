import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One quick action: its icon in a tinted badge, the title in bold and the subtitle, each on one line.
AbstractButton {
    id: root

    property string iconName: ""
    property color accent: MyApp.theme.primary
    property string title: ""
    property string subtitle: ""

    hoverEnabled: true
    padding: 10
    implicitHeight: 72
    Accessible.role: Accessible.Button
    Accessible.name: title

    background: Rectangle {
        radius: 12
        color: root.hovered ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.06) : MyApp.theme.surface
        border.width: 1
        border.color: root.hovered ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.35) : MyApp.theme.outline
    }

    contentItem: RowLayout {
        spacing: 10
        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 10
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.12)
            NavIcon {
                anchors.centerIn: parent
                name: root.iconName
                color: root.accent
                size: 20
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: root.title
                font.pixelSize: 14
                font.weight: Font.Bold
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: root.subtitle
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
                elide: Text.ElideRight
            }
        }
    }
}
