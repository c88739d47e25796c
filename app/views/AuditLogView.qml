import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The newest entries of the audit log, each with its action's icon and colour.
NavScreen {
    id: root

    screenName: "AuditLogView"
    currentKey: "audit"
    title: qsTranslate("AppTranslations", "Audit Log")

    readonly property alias screen: audit
    readonly property bool mobile: ResponsiveLayout.mobile

    AuditLogScreen { id: audit }
    Component.onCompleted: audit.refresh()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: (root.mobile ? 16 : 24) * Sizing.widthFactor
        spacing: 16

        ReportHeader {
            Layout.fillWidth: true
            title: qsTranslate("AppTranslations", "Audit Log")
            subtitle: qsTranslate("AppTranslations", "System activity and change history")
            ReportChip {
                objectName: "audit.refresh"
                iconName: "refresh"
                text: qsTranslate("AppTranslations", "Refresh")
                onClicked: audit.refresh()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "audit.loading"
                anchors.centerIn: parent
                running: audit.loading
                visible: running
            }
            ColumnLayout {
                objectName: "audit.error"
                anchors.centerIn: parent
                visible: !audit.loading && audit.error !== ""
                spacing: 8
                NavIcon { Layout.alignment: Qt.AlignHCenter; name: "warning"; size: 48; color: "#DC2626" }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("AppTranslations", "Error")
                    font: MyApp.theme.titleMedium
                    color: MyApp.theme.onSurface
                }
                Label {
                    Layout.maximumWidth: 420
                    horizontalAlignment: Text.AlignHCenter
                    text: Tr.fill(qsTranslate("AppTranslations", "Failed to load audit logs: @e"), {e: audit.error})
                    font: MyApp.theme.bodyMedium
                    color: MyApp.theme.textMuted
                    wrapMode: Text.WordWrap
                }
            }
            ColumnLayout {
                objectName: "audit.empty"
                anchors.centerIn: parent
                visible: !audit.loading && audit.error === "" && list.count === 0
                spacing: 8
                NavIcon { Layout.alignment: Qt.AlignHCenter; name: "history"; size: 64; color: MyApp.theme.outline }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("AppTranslations", "No audit logs found")
                    font: MyApp.theme.bodyLarge
                    color: MyApp.theme.textMuted
                }
            }
            ListView {
                id: list
                objectName: "audit.list"
                anchors.fill: parent
                visible: !audit.loading && audit.error === ""
                clip: true
                spacing: 10
                model: audit.entries
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: AuditEntryCard {
                    width: list.width
                }
            }
        }
    }
}
