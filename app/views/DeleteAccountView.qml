import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Delete Account": first an encrypted backup, then the word DELETE, then the server deletes the
// cloud account and this computer is wiped. Pushed over the Settings screen.
Page {
    id: root
    objectName: "DeleteAccountView"

    readonly property alias controller: controller
    readonly property var _theme: MyApp.theme

    DeleteAccountController { id: controller }

    background: Rectangle { color: root._theme.background }

    header: ToolBar {
        objectName: "DeleteAccountView.appBar"
        implicitHeight: 56
        background: Rectangle {
            color: root._theme.surface
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: root._theme.outline
            }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 12
            spacing: 4
            ToolButton {
                objectName: "DeleteAccountView.back"
                enabled: !controller.isDeleting
                Accessible.name: qsTranslate("AppTranslations", "Back")
                contentItem: NavIcon { name: "arrow_back"; color: root._theme.onSurface; size: 22 }
                onClicked: Navigator.pop()
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 4
                text: qsTranslate("AppTranslations", "Delete Account")
                font: root._theme.titleLarge
                color: root._theme.onSurface
                elide: Text.ElideRight
            }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: (scroller.width - width) / 2
            y: 24
            width: Math.min(scroller.width - 32, 640)
            spacing: 16

            Rectangle {
                objectName: "DeleteAccountView.warning"
                Layout.fillWidth: true
                implicitHeight: warning.implicitHeight + 28
                radius: root._theme.cardRadius
                color: "#FEF2F2"
                border.width: 1
                border.color: "#FECACA"
                RowLayout {
                    id: warning
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
                    spacing: 12
                    NavIcon { Layout.alignment: Qt.AlignTop; name: "warning"; color: "#DC2626"; size: 22 }
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("AppTranslations", "Deleting your account is permanent and cannot be undone. Export your data first — after deletion it cannot be recovered.")
                        wrapMode: Text.WordWrap
                        font: root._theme.bodyMedium
                        color: "#991B1B"
                    }
                }
            }

            AppCard {
                Layout.fillWidth: true
                contentItem: ColumnLayout {
                    spacing: 10
                    Label {
                        text: qsTranslate("AppTranslations", "What will be deleted")
                        font: root._theme.titleMedium
                        color: root._theme.onSurface
                    }
                    Bullet { Layout.fillWidth: true; text: qsTranslate("AppTranslations", "Your Tarvellon account and its Google sign-in link") }
                    Bullet { Layout.fillWidth: true; text: qsTranslate("AppTranslations", "Business details saved online (company name, GSTIN, address, phone, email)") }
                    Bullet {
                        objectName: "DeleteAccountView.walletBullet"
                        Layout.fillWidth: true
                        text: controller.walletBullet
                        emphasised: controller.walletBulletEmphasised
                    }
                    Bullet { Layout.fillWidth: true; text: qsTranslate("AppTranslations", "All business data on this device: customers, invoices, products, stock, payments, expenses and payroll") }
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("AppTranslations", "What stays: wallet top-up and message-charge records, without your customers' details, for as long as Indian tax law requires. Backup files you saved and backups in your Google Drive are not deleted.")
                        wrapMode: Text.WordWrap
                        font: root._theme.bodySmall
                        color: root._theme.textMuted
                    }
                }
            }

            AppCard {
                Layout.fillWidth: true
                contentItem: ColumnLayout {
                    spacing: 12
                    StepTitle {
                        Layout.fillWidth: true
                        number: 1
                        title: qsTranslate("AppTranslations", "Export your data")
                        done: controller.hasExported
                        active: true
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("AppTranslations", "Save an encrypted backup file (.zubbak) of all your data. Keep the password safe — you need it to restore the backup in Tarvellon.")
                        wrapMode: Text.WordWrap
                        font: root._theme.bodyMedium
                        color: root._theme.textMuted
                    }
                    RowLayout {
                        visible: controller.hasExported
                        Layout.fillWidth: true
                        spacing: 8
                        NavIcon { Layout.alignment: Qt.AlignTop; name: "check_circle"; color: "#16A34A"; size: 18 }
                        Label {
                            objectName: "DeleteAccountView.exportedPath"
                            Layout.fillWidth: true
                            text: Tr.fill(qsTranslate("AppTranslations", "Backup saved: @exportedPath"),
                                          {exportedPath: controller.exportedPath})
                            textFormat: Text.PlainText
                            wrapMode: Text.WrapAnywhere
                            font: root._theme.bodySmall
                            color: "#15803D"
                        }
                    }
                    AppIconButton {
                        objectName: "delete-account-export"
                        variant: "outlined"
                        iconName: "download"
                        busy: controller.isExporting
                        text: controller.hasExported ? qsTranslate("AppTranslations", "Export Again")
                                                     : qsTranslate("AppTranslations", "Export Backup")
                        enabled: !controller.isExporting && !controller.isDeleting
                        onClicked: controller.startExport()
                    }
                }
            }

            AppCard {
                Layout.fillWidth: true
                contentItem: ColumnLayout {
                    spacing: 12
                    StepTitle {
                        Layout.fillWidth: true
                        number: 2
                        title: qsTranslate("AppTranslations", "Delete your account")
                        done: false
                        active: controller.hasExported
                    }
                    Label {
                        objectName: "DeleteAccountView.step2Text"
                        Layout.fillWidth: true
                        text: controller.hasExported
                              ? Tr.fill(qsTranslate("AppTranslations", "Type @confirmationWord to confirm. Your account and the data on this device will be deleted right away."),
                                        {confirmationWord: "DELETE"})
                              : qsTranslate("AppTranslations", "Export your data first. Deleting unlocks after the backup is saved.")
                        wrapMode: Text.WordWrap
                        font: root._theme.bodyMedium
                        color: root._theme.textMuted
                    }
                    AppTextField {
                        id: confirm
                        objectName: "delete-account-confirm"
                        Layout.fillWidth: true
                        label: Tr.fill(qsTranslate("AppTranslations", "Type @confirmationWord to confirm"),
                                       {confirmationWord: "DELETE"})
                        inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
                        enabled: controller.hasExported && !controller.isDeleting
                        errorText: controller.errorMessage
                        onTextEdited: controller.confirmation = text
                    }
                    AppIconButton {
                        objectName: "delete-account-submit"
                        Layout.fillWidth: true
                        fill: "#DC2626"
                        iconName: "delete"
                        busy: controller.isDeleting
                        text: controller.isDeleting ? qsTranslate("AppTranslations", "Deleting...")
                                                    : qsTranslate("AppTranslations", "Delete My Account")
                        enabled: controller.canDelete
                        onClicked: {
                            root.forceActiveFocus()
                            controller.startDelete()
                        }
                    }
                }
            }
        }
    }
}
