import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The price of one WhatsApp message, green with a check while the user's WhatsApp service is on,
// grey with a pause while it is off.
Rectangle {
    id: root

    property bool on: false
    property string price: ""

    objectName: "WalletView.priceChip"
    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    radius: 10
    color: on ? "#DCFCE7" : "#F1F5F9"
    border.width: 1
    border.color: on ? "#BBF7D0" : MyApp.theme.outline

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 8
        NavIcon {
            name: root.on ? "check_circle" : "pause_circle"
            color: root.on ? "#16A34A" : "#64748B"
            size: 20
        }
        ColumnLayout {
            spacing: 0
            Label {
                text: "WhatsApp"
                font: MyApp.theme.titleSmall
                color: MyApp.theme.onSurface
            }
            Label {
                objectName: "WalletView.price"
                text: root.price
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
            }
        }
    }
}
