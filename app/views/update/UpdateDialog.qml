import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Update Available": the new version, its notes, the download's progress, and Later / Download
// Manually / Install Update. A forced release has no Later, and neither a tap outside nor Escape
// closes it.
AppDialog {
    id: dialog
    objectName: "updateDialog"

    readonly property var controller: AppServices.updateController()
    readonly property bool forced: controller ? controller.isForced : false
    readonly property bool downloading: controller ? controller.isDownloading : false

    mobile: "sheet"
    preferredWidth: 480
    showCloseButton: !forced
    closePolicy: forced ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)

    onOpened: if (controller) controller.dialogVisible = true
    onClosed: if (controller) controller.dialogVisible = false

    ColumnLayout {
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 22
                color: MyApp.theme.primaryContainer
                DialogIcon {
                    anchors.centerIn: parent
                    name: "system_update"
                    size: 22
                    color: MyApp.theme.primary
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 2
                Label {
                    objectName: "updateDialog.title"
                    Layout.fillWidth: true
                    text: qsTranslate("AppTranslations", "Update Available")
                    font: MyApp.theme.dialogTitleFont
                    color: MyApp.theme.onSurface
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "updateDialog.versions"
                    Layout.fillWidth: true
                    text: dialog.controller ? dialog.controller.versionLine : ""
                    font: MyApp.theme.bodyMedium
                    color: MyApp.theme.textMuted
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: MyApp.theme.outline
        }

        Label {
            text: qsTranslate("AppTranslations", "What's New")
            font: MyApp.theme.titleSmall
            color: MyApp.theme.onSurface
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: notes.implicitHeight + 24
            radius: MyApp.theme.cardRadius
            color: MyApp.theme.background
            border.width: 1
            border.color: MyApp.theme.outline
            Label {
                id: notes
                objectName: "updateDialog.notes"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                text: dialog.controller ? dialog.controller.releaseNotes : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.onSurface
            }
        }

        ColumnLayout {
            objectName: "updateDialog.progress"
            visible: dialog.downloading
            Layout.fillWidth: true
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: "Downloading..."
                    font: MyApp.theme.bodySmall
                    color: MyApp.theme.textMuted
                }
                Label {
                    objectName: "updateDialog.percent"
                    text: (dialog.controller ? dialog.controller.downloadPercent : 0) + "%"
                    font: MyApp.theme.labelMedium
                    color: MyApp.theme.onSurface
                }
            }
            ProgressBar {
                objectName: "updateDialog.bar"
                Layout.fillWidth: true
                from: 0
                to: 1
                value: dialog.controller ? dialog.controller.downloadProgress : 0
            }
        }

        // Wide: Later at the left, the two actions at the right. Narrow sheet: stacked at full width,
        // the main action first.
        GridLayout {
            id: buttons
            readonly property bool narrow: dialog.form === "sheet" || dialog.form === "page"
            Layout.fillWidth: true
            Layout.topMargin: 4
            columns: narrow ? 1 : 4
            columnSpacing: 8
            rowSpacing: 8
            AppButton {
                objectName: "updateDialog.later"
                visible: !dialog.forced
                Layout.row: buttons.narrow ? 2 : 0
                Layout.column: 0
                Layout.fillWidth: buttons.narrow
                variant: "text"
                text: qsTranslate("AppTranslations", "Later")
                onClicked: dialog.close()
            }
            Item {
                visible: !buttons.narrow
                Layout.row: 0
                Layout.column: 1
                Layout.fillWidth: true
            }
            AppButton {
                objectName: "updateDialog.manual"
                Layout.row: buttons.narrow ? 1 : 0
                Layout.column: buttons.narrow ? 0 : 2
                Layout.fillWidth: buttons.narrow
                variant: "outlined"
                text: qsTranslate("AppTranslations", "Download Manually")
                onClicked: if (dialog.controller) dialog.controller.openDownloadInBrowser()
            }
            AppButton {
                id: install
                objectName: "updateDialog.install"
                Layout.row: 0
                Layout.column: buttons.narrow ? 0 : 3
                Layout.fillWidth: buttons.narrow
                variant: "filled"
                enabled: !dialog.downloading
                text: qsTranslate("AppTranslations", "Install Update")
                leftPadding: 16
                contentItem: Item {
                    implicitWidth: installRow.implicitWidth
                    implicitHeight: installRow.implicitHeight
                    RowLayout {
                        id: installRow
                        anchors.centerIn: parent
                        spacing: 8
                        DialogIcon {
                            name: "download"
                            size: 18
                            color: MyApp.theme.onPrimary
                        }
                        Label {
                            text: install.text
                            font: install.font
                            color: MyApp.theme.onPrimary
                        }
                    }
                }
                onClicked: if (dialog.controller) dialog.controller.downloadAndInstall()
            }
        }
    }
}
