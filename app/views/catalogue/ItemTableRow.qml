import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One row of the catalogue's table: the item's cells, its stock chip and its two actions.
Rectangle {
    id: row

    required property int index
    required property string name
    required property string hsnCell
    required property string unit
    required property string purchase
    required property string selling
    required property string gst
    required property string cess
    required property string stock
    required property bool low
    // Column widths, shared with the header.
    required property var widths

    signal openRequested()
    signal editRequested()
    signal deleteRequested()

    objectName: "itemsView.row" + index
    implicitHeight: 52
    color: index % 2 ? PurchaseColors.fill : "#FFFFFF"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 0

        MouseArea {
            objectName: row.objectName + ".name"
            Layout.preferredWidth: row.widths[0]
            Layout.fillHeight: true
            cursorShape: Qt.PointingHandCursor
            onClicked: row.openRequested()
            RowLayout {
                anchors.fill: parent
                spacing: 8
                NavIcon { name: "inventory"; color: PurchaseColors.accent; size: 18 }
                Label {
                    Layout.fillWidth: true
                    text: row.name
                    font: MyApp.theme.bodyMedium
                    color: PurchaseColors.ink
                    elide: Text.ElideRight
                }
            }
        }
        Label { objectName: row.objectName + ".hsn"; Layout.preferredWidth: row.widths[1]; text: row.hsnCell; color: PurchaseColors.body; elide: Text.ElideRight }
        Label { Layout.preferredWidth: row.widths[2]; text: row.unit; color: PurchaseColors.body; elide: Text.ElideRight }
        Label { Layout.preferredWidth: row.widths[3]; text: row.purchase; horizontalAlignment: Text.AlignRight; color: PurchaseColors.body }
        Label { Layout.preferredWidth: row.widths[4]; text: row.selling; horizontalAlignment: Text.AlignRight; color: PurchaseColors.ink }
        Item {
            Layout.preferredWidth: row.widths[5]
            implicitHeight: gstChip.implicitHeight
            StatusPill { id: gstChip; anchors.right: parent.right; text: row.gst; tone: "#2563EB" }
        }
        Item {
            Layout.preferredWidth: row.widths[6]
            implicitHeight: 20
            StatusPill { anchors.right: parent.right; visible: row.cess !== "—"; text: row.cess; tone: "#7C3AED" }
            Label { anchors.right: parent.right; visible: row.cess === "—"; text: row.cess; color: PurchaseColors.muted }
        }
        Item {
            Layout.preferredWidth: row.widths[7]
            implicitHeight: chip.implicitHeight
            StockChip { id: chip; objectName: row.objectName + ".stock"; anchors.right: parent.right; text: row.stock; low: row.low }
        }
        RowLayout {
            Layout.preferredWidth: row.widths[8]
            spacing: 0
            Item { Layout.fillWidth: true }
            ToolButton {
                objectName: row.objectName + ".edit"
                Accessible.name: qsTranslate("AppTranslations", "Edit")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Edit")
                contentItem: NavIcon { name: "edit"; color: PurchaseColors.body; size: 18 }
                onClicked: row.editRequested()
            }
            ToolButton {
                objectName: row.objectName + ".delete"
                Accessible.name: qsTranslate("AppTranslations", "Delete")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Delete")
                contentItem: NavIcon { name: "delete"; color: PurchaseColors.danger; size: 18 }
                onClicked: row.deleteRequested()
            }
        }
    }
}
