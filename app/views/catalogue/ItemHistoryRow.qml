import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One invoice of an item's history: a table row on desktop widths, a card below; the header row of
// the table uses it too. A tap on an invoice's row asks for its review.
Rectangle {
    id: root

    required property int index
    required property string invoiceNumber
    required property string customer
    required property string dateText
    required property string quantityText
    required property string unitPriceText
    required property string totalText
    required property string statusText
    required property color statusColor
    property bool table: true
    property bool heading: false

    signal openRequested()

    readonly property string customerText: customer !== "" || heading ? customer
        : (table ? qsTranslate("AppTranslations", "Unknown") : qsTranslate("AppTranslations", "Unknown customer"))

    objectName: heading ? "itemHistory.header" : "itemHistory.row" + index
    implicitHeight: table ? 44 : cardBody.implicitHeight + 24
    radius: table ? 0 : 12
    color: heading ? PurchaseColors.fill : "#FFFFFF"
    border.width: table ? 0 : 1
    border.color: PurchaseColors.border

    Rectangle { visible: root.table; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: PurchaseColors.border }

    MouseArea {
        id: tap
        enabled: !root.heading
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: root.invoiceNumber
        onClicked: root.openRequested()
    }
    Rectangle {
        visible: tap.containsMouse
        anchors.fill: parent
        radius: root.radius
        color: PurchaseColors.ink
        opacity: 0.03
    }

    RowLayout {
        visible: root.table
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8
        Label { Layout.preferredWidth: 2; Layout.fillWidth: true; text: root.invoiceNumber; font.weight: Font.DemiBold; color: PurchaseColors.ink; elide: Text.ElideRight }
        Label { objectName: root.objectName + ".customer"; Layout.preferredWidth: 3; Layout.fillWidth: true; text: root.customerText; color: PurchaseColors.body; elide: Text.ElideRight }
        Label { Layout.preferredWidth: 2; Layout.fillWidth: true; text: root.dateText; color: PurchaseColors.body }
        Label { objectName: root.objectName + ".quantity"; Layout.preferredWidth: 2; Layout.fillWidth: true; text: root.quantityText; horizontalAlignment: Text.AlignRight; color: PurchaseColors.body }
        Label { Layout.preferredWidth: 2; Layout.fillWidth: true; text: root.unitPriceText; horizontalAlignment: Text.AlignRight; color: PurchaseColors.body }
        Label { objectName: root.objectName + ".total"; Layout.preferredWidth: 2; Layout.fillWidth: true; text: root.totalText; horizontalAlignment: Text.AlignRight; color: PurchaseColors.ink }
        Item {
            Layout.preferredWidth: 2
            Layout.fillWidth: true
            implicitHeight: 22
            StatusPill { objectName: root.objectName + ".status"; visible: !root.heading; anchors.right: parent.right; text: root.statusText; tone: root.statusColor }
            Label { visible: root.heading; anchors.right: parent.right; text: root.statusText; color: PurchaseColors.muted }
        }
    }

    ColumnLayout {
        id: cardBody
        visible: !root.table
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            Label { Layout.fillWidth: true; text: root.invoiceNumber; font.weight: Font.Bold; color: PurchaseColors.ink; elide: Text.ElideRight }
            StatusPill { objectName: root.objectName + ".status"; text: root.statusText; tone: root.statusColor }
        }
        Label { objectName: root.objectName + ".customer"; text: root.customerText; color: PurchaseColors.body }
        Label { text: root.dateText; font: MyApp.theme.bodySmall; color: PurchaseColors.muted }
        Rectangle { Layout.fillWidth: true; height: 1; color: PurchaseColors.border }
        RowLayout {
            Layout.fillWidth: true
            Repeater {
                model: [{label: qsTranslate("AppTranslations", "Quantity"), value: root.quantityText},
                        {label: qsTranslate("AppTranslations", "Unit price"), value: root.unitPriceText},
                        {label: qsTranslate("AppTranslations", "Item total"), value: root.totalText}]
                ColumnLayout {
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: 0
                    Label { Layout.alignment: index === 2 ? Qt.AlignRight : Qt.AlignLeft; text: modelData.label; font: MyApp.theme.bodySmall; color: PurchaseColors.muted }
                    Label { Layout.alignment: index === 2 ? Qt.AlignRight : Qt.AlignLeft; text: modelData.value; font.weight: Font.DemiBold; color: PurchaseColors.ink }
                }
            }
        }
    }
}
