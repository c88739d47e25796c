import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One unpaid invoice of the mobile home: a tap opens its review, the pill records a payment.
AbstractButton {
    id: root

    HomeNav { id: nav }

    required property var modelData
    required property int index
    required property HomeDashboard dashboard

    objectName: "home.mobile.collect" + index
    padding: 6
    Accessible.name: modelData.number
    onClicked: nav.invoiceReview(dashboard.documentAt(modelData.row))
    background: Item {}

    contentItem: RowLayout {
        spacing: 8
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: root.modelData.customer === "Unknown" ? qsTranslate("AppTranslations", "Unknown") : root.modelData.customer
                font.weight: Font.DemiBold
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
            RowLayout {
                spacing: 6
                Label { text: root.modelData.number; font: MyApp.theme.bodySmall; color: MyApp.theme.textMuted }
                StatusPill {
                    objectName: root.objectName + ".overdue"
                    visible: root.modelData.overdue
                    text: qsTranslate("AppTranslations", "Overdue")
                    tone: "#DC2626"
                }
            }
        }
        ColumnLayout {
            spacing: 4
            Label {
                Layout.alignment: Qt.AlignRight
                text: root.modelData.balance
                font.weight: Font.Bold
                color: "#DC2626"
            }
            AbstractButton {
                objectName: root.objectName + ".pill"
                Layout.alignment: Qt.AlignRight
                padding: 4
                leftPadding: 10
                rightPadding: 10
                Accessible.name: qsTranslate("AppTranslations", "Collect")
                onClicked: Navigator.showDialog(Navigator.screenUrl("dialogs/CollectPaymentDialog.qml"),
                                                {invoice: root.dashboard.documentAt(root.modelData.row)})
                background: Rectangle { radius: height / 2; color: "#16A34A" }
                contentItem: RowLayout {
                    spacing: 4
                    NavIcon { name: "currency_rupee"; color: "white"; size: 12 }
                    Label { text: qsTranslate("AppTranslations", "Collect"); font.pixelSize: 11; font.weight: Font.Bold; color: "white" }
                }
            }
        }
    }
}
