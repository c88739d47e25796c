import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Under the balance: the figures are the copy saved before, because the last refresh failed.
Rectangle {
    id: root

    property MessagingSettingsController controller

    implicitHeight: row.implicitHeight + 20
    radius: 10
    color: "#FFF7ED"
    border.width: 1
    border.color: "#FDBA74"

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        spacing: 10

        NavIcon {
            Layout.alignment: Qt.AlignTop
            name: "warning"
            color: "#D97706"
            size: 20
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "settings.messaging.staleText"
                Layout.fillWidth: true
                text: root.controller.staleText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.bold: true
                font.pixelSize: MyApp.theme.bodyMedium.pixelSize
                color: MyApp.theme.onSurface
            }
            Label {
                objectName: "settings.messaging.staleError"
                Layout.fillWidth: true
                visible: root.controller.lastError !== ""
                text: root.controller.lastError
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
            }
        }
        AppButton {
            objectName: "settings.messaging.staleRetry"
            variant: "text"
            text: qsTranslate("AppTranslations", "Retry")
            enabled: !root.controller.isRefreshing
            onClicked: root.controller.retry()
        }
    }
}
