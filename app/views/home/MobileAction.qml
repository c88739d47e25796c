import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A shortcut of the mobile home: a tinted square with its icon, an optional count badge, the label.
AbstractButton {
    id: root

    property string iconName: ""
    property color accent: "#F06A32"
    property string label: ""
    property string badge: ""
    property color badgeColor: "#DC2626"

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Accessible.name: label
    background: Item {}
    contentItem: ColumnLayout {
        spacing: 6
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 48
            implicitHeight: 48
            radius: 14
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.12)
            NavIcon { anchors.centerIn: parent; name: root.iconName; color: root.accent; size: 22 }
            Rectangle {
                objectName: root.objectName + ".badge"
                visible: root.badge !== ""
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -4
                width: Math.max(18, badgeText.implicitWidth + 8)
                height: 18
                radius: 9
                color: root.badgeColor
                Label { id: badgeText; anchors.centerIn: parent; text: root.badge; font.pixelSize: 10; font.weight: Font.Bold; color: "white" }
            }
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.label
            font.pixelSize: 12
            color: MyApp.theme.onSurface
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
