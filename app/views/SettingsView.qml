import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarvellon

// Settings: the business profile, the language and version, and the encrypted backup to a file and
// its restore. Two columns side by side on desktop, one above the other otherwise.
NavScreen {
    id: root

    screenName: "SettingsView"
    currentKey: "settings"
    title: qsTranslate("AppTranslations", "Settings")

    readonly property var settings: SettingsController
    readonly property var updates: AppServices.updateController()
    readonly property real _margin: narrow ? 16 : 24
    readonly property bool _sideBySide: ResponsiveLayout.desktop
    // The password typed for the export waits here while the save dialog is open.
    property var _exportPassword: null
    property url _restoreFile

    Connections {
        target: root.settings
        function onPreviewReady() { previewDialog.open() }
        function onPromptRequested(kind) { root._ask(kind) }
    }
    // A question the controller waits for goes unanswered no longer once the screen is gone.
    Component.onDestruction: if (SettingsController.promptKind !== "") SettingsController.answerPrompt(undefined)

    function _ask(kind) {
        if (kind === "setDrivePassword" || kind === "changeDrivePassword" || kind === "restorePassword") {
            drivePassword.kind = kind
            drivePassword.open()
        } else if (kind === "chooseDriveBackup") {
            driveList.rows = root.settings.driveBackups
            driveList.open()
        } else if (kind === "disconnectDrive") {
            confirmDialog.title = qsTranslate("AppTranslations", "Disconnect Google Account")
            confirmDialog.message = qsTranslate("AppTranslations", "This removes saved Google credentials and the local Drive backup password from this device. Backups already in Google Drive are not deleted.")
            confirmDialog.confirmText = qsTranslate("AppTranslations", "Disconnect")
            confirmDialog.confirmColor = "#EB5C10"
            confirmDialog.open()
        } else if (kind === "changeAccount") {
            confirmDialog.title = qsTranslate("AppTranslations", "Change Google Account?")
            confirmDialog.message = qsTranslate("AppTranslations", "This signs this device out of the linked Google account. The message wallet belongs to the Google account, so linking a different account switches to that account's wallet. Your ZUB data on this device is not changed.")
            confirmDialog.confirmText = qsTranslate("AppTranslations", "Change Account")
            confirmDialog.confirmColor = "#EB5C10"
            confirmDialog.open()
        }
    }

    Flickable {
        id: flick
        objectName: "settings.scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * root._margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: flick.contentHeight > flick.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        ColumnLayout {
            id: body
            x: root._margin
            y: root._margin
            width: flick.width - 2 * root._margin
            spacing: 0

            Label {
                objectName: "settings.heading"
                visible: !root.narrow
                Layout.fillWidth: true
                text: root.title
                font: MyApp.theme.headlineMedium
                color: MyApp.theme.onSurface
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 20
                text: qsTranslate("AppTranslations", "Manage company profile, backups and app information")
                font: MyApp.theme.bodyLarge
                color: MyApp.theme.textMuted
                wrapMode: Text.WordWrap
            }

            GridLayout {
                Layout.fillWidth: true
                columns: root._sideBySide ? 2 : 1
                columnSpacing: 20
                rowSpacing: 20

                ColumnLayout {
                    objectName: "settings.leftColumn"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 12

                    SettingSectionHeader { title: qsTranslate("AppTranslations", "Company Profile"); icon: "business" }
                    SettingCard {
                        objectName: "settings.businessDetails"
                        Layout.fillWidth: true
                        title: qsTranslate("AppTranslations", "Edit Business Details")
                        subtitle: Tr.fill(qsTranslate("AppTranslations", "Update company name, GST, contact, and address@status"),
                                          { status: root.settings.businessDetailsStatus })
                        iconName: "storefront"
                        onClicked: Navigator.pushScreen(Navigator.screenUrl("AccountSetupView.qml"), { firstRun: false },
                                                        "AccountSetupView")
                    }

                    SettingSectionHeader { title: qsTranslate("AppTranslations", "Application"); icon: "settings" }
                    LanguageCard { Layout.fillWidth: true }
                    SettingCard {
                        id: versionCard
                        objectName: "settings.version"
                        readonly property bool updateAvailable: root.updates !== null && root.updates.hasUpdate
                        readonly property string version: root.updates !== null && root.updates.currentVersion !== ""
                                                          ? root.updates.currentVersion : "1.0.0"
                        Layout.fillWidth: true
                        actionable: false
                        title: qsTranslate("AppTranslations", "Version Information")
                        subtitle: Tr.fill(qsTranslate("AppTranslations", "ZUB Desktop v@version"), { version: versionCard.version })
                        iconName: "info"
                        accent: updateAvailable ? "#EB5C10" : "#16A34A"
                        trailing: Component {
                            Rectangle {
                                objectName: "settings.version.badge"
                                implicitWidth: badge.implicitWidth + 20
                                implicitHeight: badge.implicitHeight + 8
                                radius: height / 2
                                color: versionCard.updateAvailable ? "#FFF7ED" : "#F0FDF4"
                                Label {
                                    id: badge
                                    anchors.centerIn: parent
                                    text: versionCard.updateAvailable ? qsTranslate("AppTranslations", "Update Available")
                                                                      : qsTranslate("AppTranslations", "Latest")
                                    font: MyApp.theme.labelMedium
                                    color: versionCard.updateAvailable ? "#EB5C10" : "#16A34A"
                                }
                            }
                        }
                    }
                    SettingCard {
                        objectName: "settings.checkUpdates"
                        visible: root.updates !== null
                        Layout.fillWidth: true
                        title: qsTranslate("AppTranslations", "Check for Updates")
                        subtitle: qsTranslate("AppTranslations", "Check if a new version is available")
                        iconName: "refresh"
                        busy: root.updates !== null && root.updates.isChecking
                        onClicked: root.updates.checkForUpdate()
                    }
                    GoogleAccountCard { Layout.fillWidth: true }
                    SettingSectionHeader { title: qsTranslate("AppTranslations", "Messaging Services"); icon: "chat" }
                    MessagingSettingsCard {
                        objectName: "settings.messaging"
                        Layout.fillWidth: true
                    }
                    SettingCard {
                        objectName: "settings.terms"
                        Layout.fillWidth: true
                        title: qsTranslate("AppTranslations", "Terms of Service")
                        subtitle: qsTranslate("AppTranslations", "View software usage guidelines")
                        iconName: "description"
                    }
                    SettingSectionHeader { title: qsTranslate("AppTranslations", "Delete Account"); icon: "delete" }
                    SettingCard {
                        objectName: "SettingsView.deleteAccount"
                        Layout.fillWidth: true
                        title: qsTranslate("AppTranslations", "Delete Account")
                        subtitle: qsTranslate("AppTranslations", "Export your data, then permanently delete your account and the data on this device")
                        iconName: "delete"
                        accent: "#DC2626"
                        onClicked: Navigator.pushScreen("qrc:/Tarvellon/views/DeleteAccountView.qml", {}, "DeleteAccountView")
                    }
                }

                ColumnLayout {
                    objectName: "settings.rightColumn"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 12

                    SettingSectionHeader { title: qsTranslate("AppTranslations", "Database Management"); icon: "storage" }
                    SettingCard {
                        objectName: "settings.backupData"
                        Layout.fillWidth: true
                        title: qsTranslate("AppTranslations", "Backup Data")
                        subtitle: qsTranslate("AppTranslations", "Save an encrypted .zubbak file of all your data")
                        iconName: "cloud_upload"
                        busy: root.settings.isExporting
                        onClicked: if (!root.settings.isExporting) exportPassword.open()
                    }
                    SettingCard {
                        objectName: "settings.restoreData"
                        Layout.fillWidth: true
                        title: qsTranslate("AppTranslations", "Restore Data")
                        subtitle: qsTranslate("AppTranslations", "Restore from a previously saved backup file")
                        iconName: "restore"
                        busy: root.settings.isRestoring
                        onClicked: if (!root.settings.isRestoring) openDialog.open()
                    }
                    DriveBackupCards { Layout.fillWidth: true; Layout.topMargin: 8 }
                }
            }
        }
    }

    BackupPasswordDialog {
        id: exportPassword
        objectName: "settings.exportPassword"
        title: qsTranslate("AppTranslations", "Backup Password")
        message: qsTranslate("AppTranslations", "Enter a strong password to encrypt your local backup. You will need this to restore.")
        confirmNeeded: true
        onFinished: (result) => {
            if (result === undefined || result.password.trim() === "")
                return
            root._exportPassword = result
            saveDialog.currentFile = root.settings.suggestedBackupFile()
            saveDialog.open()
        }
    }
    FileDialog {
        id: saveDialog
        objectName: "settings.saveDialog"
        title: qsTranslate("AppTranslations", "Save Encrypted Backup")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "zubbak"
        nameFilters: [qsTranslate("AppTranslations", "Encrypted backups (*.zubbak)")]
        onAccepted: {
            const typed = root._exportPassword
            root._exportPassword = null
            if (typed !== null)
                root.settings.exportDatabase(typed.password, typed.confirmation, selectedFile)
        }
        onRejected: root._exportPassword = null
    }
    FileDialog {
        id: openDialog
        objectName: "settings.openDialog"
        title: qsTranslate("AppTranslations", "Select Encrypted Backup")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTranslate("AppTranslations", "Encrypted backups (*.zubbak)")]
        onAccepted: {
            root._restoreFile = selectedFile
            restorePassword.open()
        }
    }
    BackupPasswordDialog {
        id: restorePassword
        objectName: "settings.restorePassword"
        title: qsTranslate("AppTranslations", "Restore Password")
        message: qsTranslate("AppTranslations", "Enter the password used to encrypt this backup.")
        onFinished: (result) => {
            if (result !== undefined)
                root.settings.openBackup(root._restoreFile, result.password)
        }
    }
    BackupPasswordDialog {
        id: drivePassword
        objectName: "settings.drivePassword"
        property string kind: ""
        title: kind === "setDrivePassword" ? qsTranslate("AppTranslations", "Set Drive Backup Password")
             : kind === "changeDrivePassword" ? qsTranslate("AppTranslations", "Change Drive Backup Password")
             : qsTranslate("AppTranslations", "Restore Password")
        message: kind === "setDrivePassword"
                 ? qsTranslate("AppTranslations", "Set one password for Google Drive backups. Keep it safe because it is required to restore backups.")
                 : kind === "changeDrivePassword"
                   ? qsTranslate("AppTranslations", "This password will be used for new Google Drive backups. Older backups still need the password used when they were created.")
                   : qsTranslate("AppTranslations", "Enter the password used to encrypt this backup.")
        confirmNeeded: kind !== "restorePassword"
        onFinished: (result) => root.settings.answerPrompt(result)
    }
    DriveBackupListDialog {
        id: driveList
        onFinished: (result) => root.settings.answerPrompt(result)
    }
    ConfirmDialog {
        id: confirmDialog
        objectName: "settingsConfirm"
        onFinished: (result) => root.settings.answerPrompt(result === true)
    }
    RestorePreviewDialog {
        id: previewDialog
        objectName: "settings.preview"
        onFinished: (result) => {
            if (result === true)
                root.settings.confirmRestore()
            else
                root.settings.cancelRestore()
        }
    }
}
