import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Billed To" or "From": the party's name, GSTIN, address and, when there is one, its contact line.
AppCard {
    id: root

    property string title: ""
    property string name: ""
    property string gstinLine: ""
    property string address: ""
    property string contact: ""

    ColumnLayout {
        width: root.availableWidth
        spacing: 4
        Label {
            text: root.title
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: InvoiceColors.muted
        }
        Label {
            objectName: root.objectName + ".name"
            Layout.fillWidth: true
            text: root.name
            font.pixelSize: 18
            font.weight: Font.Bold
            color: InvoiceColors.ink
            elide: Text.ElideRight
        }
        Label {
            objectName: root.objectName + ".gstin"
            Layout.fillWidth: true
            text: root.gstinLine
            font.pixelSize: 13
            color: InvoiceColors.ink
            elide: Text.ElideRight
        }
        Label {
            objectName: root.objectName + ".address"
            Layout.fillWidth: true
            text: root.address
            font.pixelSize: 13
            color: InvoiceColors.muted
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Label {
            objectName: root.objectName + ".contact"
            visible: root.contact !== ""
            Layout.fillWidth: true
            text: root.contact
            font.pixelSize: 13
            color: InvoiceColors.muted
            elide: Text.ElideRight
        }
    }
}
