import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One message sent: its channel, invoice and customer, recipient and time, the provider's problem
// when it failed, and its status.
ItemDelegate {
    id: root

    required property var modelData
    required property int index

    objectName: "WalletView.historyRow." + index
    hoverEnabled: false
    padding: 12
    background: Rectangle {
        color: "transparent"
        Rectangle {
            visible: root.index > 0
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: MyApp.theme.outline
        }
    }

    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignTop
            radius: 18
            color: "#F1F5F9"
            NavIcon {
                anchors.centerIn: parent
                name: root.modelData.icon
                color: MyApp.theme.textMuted
                size: 18
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "WalletView.historyTitle"
                Layout.fillWidth: true
                text: root.modelData.title
                textFormat: Text.PlainText
                font: MyApp.theme.titleSmall
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: root.modelData.subtitle
                textFormat: Text.PlainText
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
                elide: Text.ElideRight
            }
            Label {
                objectName: "WalletView.historyProblem"
                visible: text !== ""
                Layout.fillWidth: true
                text: root.modelData.problem
                textFormat: Text.PlainText
                font: MyApp.theme.bodySmall
                color: "#DC2626"
                wrapMode: Text.WordWrap
            }
        }
        StatusPill {
            objectName: "WalletView.historyPill"
            Layout.alignment: Qt.AlignTop
            text: root.modelData.pill
            // Green when it arrived, red when it failed, grey otherwise.
            tone: root.modelData.tone === "good" ? "#15803D" : root.modelData.tone === "bad" ? "#DC2626" : "#475569"
        }
    }
}
