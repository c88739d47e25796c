import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The quick actions card: tiles that lead to the everyday screens, 2 to 5 to a row (one per 190 of
// width), all of one width.
AppCard {
    id: root
    objectName: "home.quickActions"
    padding: ResponsiveLayout.mobile ? 16 : 20

    readonly property int _columns: Math.max(2, Math.min(5, Math.floor(availableWidth / 190)))
    readonly property real _tileWidth: (availableWidth - 12 * (_columns - 1)) / _columns

    ColumnLayout {
        width: root.availableWidth
        spacing: 4

        Label {
            Layout.fillWidth: true
            text: qsTranslate("AppTranslations", "Quick actions")
            font.pixelSize: 16
            font.weight: Font.Bold
            color: MyApp.theme.onSurface
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            text: qsTranslate("AppTranslations", "Everything you do every day, one click away")
            font: MyApp.theme.bodyMedium
            color: MyApp.theme.textMuted
            wrapMode: Text.WordWrap
        }

        Flow {
            Layout.fillWidth: true
            spacing: 12

            QuickActionTile {
                objectName: "home.action.newInvoice"
                width: root._tileWidth
                iconName: "receipt_long"
                accent: "#F06A32"
                title: qsTranslate("AppTranslations", "New Invoice")
                subtitle: qsTranslate("AppTranslations", "Bill a customer")
                // The dashboard gives way to the New Invoice screen.
                onClicked: Navigator.replaceScreen(Navigator.screenUrl("NewInvoiceView.qml"), {}, "NewInvoiceView")
            }
            QuickActionTile {
                objectName: "home.action.unpaid"
                width: root._tileWidth
                iconName: "payments"
                accent: "#DC2626"
                title: qsTranslate("AppTranslations", "Unpaid invoices")
                subtitle: qsTranslate("AppTranslations", "Collect what is due")
                onClicked: Navigator.replaceScreen(Navigator.screenUrl("InvoicesListView.qml"),
                                                   { initialStatusFilter: "DUE" }, "InvoicesListView")
            }
        }
    }
}
