import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One customer as a row of the wide customers table; the widths are the header's.
Rectangle {
    id: row

    required property int index
    required property var customer
    required property string name
    required property string initial
    required property string email
    required property int orders
    required property string salesText
    required property string phoneText
    required property string gstinText
    required property bool hasGstin
    required property string stateCode
    required property var widths

    signal openRequested()
    signal editRequested()
    signal deleteRequested()

    objectName: "customers.row" + index
    implicitHeight: 60
    color: index % 2 ? InvoiceColors.fill : "#FFFFFF"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 0

        AbstractButton {
            id: cell
            objectName: row.objectName + ".open"
            Layout.preferredWidth: row.widths[0]
            Layout.fillHeight: true
            Accessible.name: row.name
            hoverEnabled: true
            onClicked: row.openRequested()
            background: Item {}
            contentItem: RowLayout {
                spacing: 10
                Rectangle {
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    radius: 8
                    color: InvoiceColors.accentTint
                    Label {
                        anchors.centerIn: parent
                        text: row.initial
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: InvoiceColors.accent
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1
                    Label {
                        objectName: row.objectName + ".name"
                        Layout.fillWidth: true
                        text: row.name
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        font.underline: cell.hovered
                        color: InvoiceColors.ink
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: row.objectName + ".email"
                        Layout.fillWidth: true
                        visible: row.email !== ""
                        text: row.email
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: InvoiceColors.muted
                        elide: Text.ElideRight
                    }
                }
            }
        }
        Label {
            objectName: row.objectName + ".orders"
            Layout.preferredWidth: row.widths[1]
            horizontalAlignment: Text.AlignRight
            rightPadding: 16
            text: row.orders
            font.pixelSize: 14
            color: InvoiceColors.ink
        }
        Label {
            objectName: row.objectName + ".sales"
            Layout.preferredWidth: row.widths[2]
            horizontalAlignment: Text.AlignRight
            rightPadding: 16
            text: row.salesText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: InvoiceColors.ink
        }
        Label {
            objectName: row.objectName + ".phone"
            Layout.preferredWidth: row.widths[3]
            leftPadding: 8
            text: row.phoneText
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: InvoiceColors.ink
            elide: Text.ElideRight
        }
        Item {
            Layout.preferredWidth: row.widths[4]
            Layout.fillHeight: true
            Rectangle {
                visible: row.hasGstin
                anchors.verticalCenter: parent.verticalCenter
                width: gstin.implicitWidth + 12
                height: gstin.implicitHeight + 6
                radius: 6
                color: InvoiceColors.fill
                border.color: InvoiceColors.border
            }
            Label {
                id: gstin
                objectName: row.objectName + ".gstin"
                anchors.verticalCenter: parent.verticalCenter
                x: row.hasGstin ? 6 : 0
                text: row.gstinText
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: row.hasGstin ? 12 : 13
                color: row.hasGstin ? InvoiceColors.ink : InvoiceColors.muted
            }
        }
        Label {
            objectName: row.objectName + ".state"
            Layout.preferredWidth: row.widths[5]
            text: row.stateCode
            font.pixelSize: 14
            color: InvoiceColors.ink
        }
        RowLayout {
            Layout.preferredWidth: row.widths[6]
            spacing: 0
            ToolButton {
                objectName: row.objectName + ".edit"
                Accessible.name: qsTranslate("AppTranslations", "Edit")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Edit")
                contentItem: NavIcon { name: "edit"; size: 18; color: InvoiceColors.muted }
                onClicked: row.editRequested()
            }
            ToolButton {
                objectName: row.objectName + ".delete"
                Accessible.name: qsTranslate("AppTranslations", "Delete")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Delete")
                contentItem: NavIcon { name: "delete"; size: 18; color: InvoiceColors.danger }
                onClicked: row.deleteRequested()
            }
        }
    }
}
