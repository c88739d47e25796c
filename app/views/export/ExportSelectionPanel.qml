import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The chosen period at a glance: its icon and name, the days it covers and how many documents it holds.
AppCard {
    id: root

    required property ExportInvoicesController controller
    signal editRequested()

    padding: 20

    RowLayout {
        anchors.fill: parent
        spacing: 16

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 48
            implicitHeight: 48
            radius: 12
            color: "#FFF7ED"
            NavIcon {
                anchors.centerIn: parent
                name: root.controller.selectedIcon
                size: 24
                color: MyApp.theme.primary
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "exportInvoices.selectedLabel"
                Layout.fillWidth: true
                text: root.controller.selectedLabel
                font.family: MyApp.theme.titleMedium.family
                font.pixelSize: MyApp.theme.titleMedium.pixelSize
                font.weight: Font.Bold
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
            Label {
                objectName: "exportInvoices.rangeLabel"
                Layout.fillWidth: true
                text: root.controller.rangeLabel
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "exportInvoices.countLabel"
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: root.controller.countText
                font: MyApp.theme.labelLarge
                color: MyApp.theme.primary
                wrapMode: Text.WordWrap
            }
        }

        ToolButton {
            objectName: "exportInvoices.editRange"
            Layout.alignment: Qt.AlignTop
            visible: root.controller.isCustom
            enabled: !root.controller.exporting
            Accessible.name: qsTranslate("AppTranslations", "Edit custom range")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            contentItem: NavIcon { name: "edit"; size: 20; color: MyApp.theme.onSurface }
            onClicked: root.editRequested()
        }
    }
}
