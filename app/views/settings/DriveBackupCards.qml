import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The "Google Drive Backup" section of the settings screen: the status, the automatic backup's switch
// and frequency, the connection, an immediate backup, the restore of a Drive backup and the password.
ColumnLayout {
    id: root

    readonly property var settings: SettingsController

    spacing: 12

    SettingSectionHeader { title: qsTranslate("AppTranslations", "Google Drive Backup"); icon: "cloud_upload" }
    SettingCard {
        objectName: "settings.driveStatus"
        Layout.fillWidth: true
        title: root.settings.driveStatusTitle
        subtitle: root.settings.driveStatusSubtitle
        iconName: root.settings.isDriveConnected ? "verified" : "block"
        accent: root.settings.isDriveConnected ? "#16A34A" : "#94A3B8"
        actionable: !root.settings.isDriveConnected
        busy: root.settings.driveRunning || root.settings.isConnectingDrive
        onClicked: if (actionable) root.settings.connectDrive(true)
    }
    SettingCard {
        objectName: "settings.autoBackup"
        Layout.fillWidth: true
        title: qsTranslate("AppTranslations", "Auto Backup")
        subtitle: root.settings.autoBackupSubtitle
        iconName: "schedule"
        onClicked: root.settings.toggleAutoBackup(!root.settings.autoBackupEnabled)
        trailing: Component {
            Switch {
                objectName: "settings.autoBackup.switch"
                checked: root.settings.autoBackupEnabled
                Accessible.name: qsTranslate("AppTranslations", "Auto Backup")
                onToggled: {
                    const wanted = checked
                    // The switch shows the service's state, not where the finger left it.
                    checked = Qt.binding(function() { return root.settings.autoBackupEnabled })
                    root.settings.toggleAutoBackup(wanted)
                }
            }
        }
    }
    SettingCard {
        objectName: "settings.frequency"
        Layout.fillWidth: true
        actionable: false
        title: qsTranslate("AppTranslations", "Backup Frequency")
        subtitle: root.settings.frequencySubtitle
        iconName: "calendar_month"
        trailing: Component {
            AppMenuButton {
                objectName: "settings.frequency.menu"
                tooltip: qsTranslate("AppTranslations", "Backup frequency")
                sheetTitle: qsTranslate("AppTranslations", "Backup frequency")
                menuIcon: Component {
                    RowLayout {
                        spacing: 2
                        Label {
                            text: root.settings.backupFrequencyLabel
                            font: MyApp.theme.labelLarge
                            color: MyApp.theme.onSurface
                        }
                        NavIcon { name: "arrow_down"; color: MyApp.theme.textMuted; size: 16 }
                    }
                }
                itemBuilder: function() {
                    const current = root.settings.backupFrequency
                    const rows = [["daily", qsTranslate("AppTranslations", "Daily")],
                                  ["weekly", qsTranslate("AppTranslations", "Weekly")],
                                  ["monthly", qsTranslate("AppTranslations", "Monthly")]]
                    return rows.map(function(r) {
                        return { value: r[0], label: r[1], icon: r[0] === current ? "check" : "",
                                 color: r[0] === current ? "#F06A32" : undefined }
                    })
                }
                onSelected: (value) => root.settings.setBackupFrequency(value)
            }
        }
    }
    SettingCard {
        objectName: "settings.driveConnection"
        Layout.fillWidth: true
        title: root.settings.isDriveConnected ? qsTranslate("AppTranslations", "Disconnect Google Account")
                                              : qsTranslate("AppTranslations", "Connect Google Account")
        subtitle: root.settings.isDriveConnected ? qsTranslate("AppTranslations", "Remove saved Drive credentials from this device")
                                                 : qsTranslate("AppTranslations", "Sign in to Google Drive for hidden app backups")
        iconName: root.settings.isDriveConnected ? "logout" : "login"
        accent: root.settings.isDriveConnected ? "#DC2626" : "#EB5C10"
        busy: root.settings.isConnectingDrive
        onClicked: root.settings.isDriveConnected ? root.settings.disconnectDrive() : root.settings.connectDrive(true)
    }
    SettingCard {
        objectName: "settings.backupNow"
        Layout.fillWidth: true
        title: qsTranslate("AppTranslations", "Backup Now")
        subtitle: qsTranslate("AppTranslations", "Upload an encrypted backup directly to Google Drive")
        iconName: "cloud_upload"
        busy: root.settings.isBackingUpToDrive || root.settings.driveRunning
        onClicked: root.settings.backupToDrive()
    }
    SettingCard {
        objectName: "settings.restoreFromDrive"
        Layout.fillWidth: true
        title: qsTranslate("AppTranslations", "Restore from Google Drive")
        subtitle: qsTranslate("AppTranslations", "Download and restore a hidden Drive backup")
        iconName: "cloud_download"
        busy: root.settings.isRestoringFromDrive
        onClicked: root.settings.restoreFromDrive()
    }
    SettingCard {
        objectName: "settings.changeDrivePassword"
        Layout.fillWidth: true
        title: qsTranslate("AppTranslations", "Change Backup Password")
        subtitle: qsTranslate("AppTranslations", "Use a new password for future Drive backups")
        iconName: "tune"
        onClicked: root.settings.changeDriveBackupPassword()
    }
}
