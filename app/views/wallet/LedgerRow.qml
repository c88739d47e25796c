import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One wallet transaction: money in (green, arrow down-left) or out (red, arrow up-right).
ItemDelegate {
    id: root

    required property var modelData
    required property int index

    readonly property color _tint: modelData.incoming ? "#16A34A" : "#DC2626"

    objectName: "WalletView.ledgerRow." + index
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
            radius: 18
            color: root.modelData.incoming ? "#DCFCE7" : "#FEE2E2"
            NavIcon {
                anchors.centerIn: parent
                name: root.modelData.incoming ? "arrow_down_left" : "arrow_up_right"
                color: root._tint
                size: 18
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "WalletView.ledgerTitle"
                Layout.fillWidth: true
                text: root.modelData.title
                textFormat: Text.PlainText
                font: MyApp.theme.titleSmall
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: root.modelData.time
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
                elide: Text.ElideRight
            }
        }
        ColumnLayout {
            spacing: 2
            Label {
                objectName: "WalletView.ledgerAmount"
                Layout.alignment: Qt.AlignRight
                text: root.modelData.amount
                font: MyApp.theme.titleSmall
                color: root._tint
            }
            Label {
                Layout.alignment: Qt.AlignRight
                text: root.modelData.balance
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
            }
        }
    }
}
