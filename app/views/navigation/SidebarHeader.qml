import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The logo and, in full form, the business name and its GSTIN.
Item {
    id: root
    objectName: "sidebar.header"

    property bool compact: false

    implicitHeight: 72

    BrandLogoTile {
        id: logo
        anchors.verticalCenter: parent.verticalCenter
        x: root.compact ? (root.width - width) / 2 : 16
    }

    ColumnLayout {
        visible: !root.compact
        anchors { left: logo.right; leftMargin: 12; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 2

        Label {
            objectName: "sidebar.header.title"
            Layout.fillWidth: true
            text: SidebarController.headerTitle
            font: MyApp.theme.titleMedium
            color: MyApp.theme.onSurface
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Label {
            objectName: "sidebar.header.subtitle"
            Layout.fillWidth: true
            text: SidebarController.headerSubtitle
            font: MyApp.theme.bodySmall
            color: MyApp.theme.textMuted
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: MyApp.theme.outline
    }
}
