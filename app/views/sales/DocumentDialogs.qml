import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The confirmations a sales list asks before it cancels or deletes a document; the screen keeps one.
Item {
    id: root

    property DocumentActions actions: null
    // The delete dialog's title, text and whether it mentions stock and payments, per document.
    property var deleteTitle: function(doc) { return qsTranslate("AppTranslations", "Delete Invoice") }
    property var deleteMentionsStock: function(doc) { return true }
    property string prefix: ""

    function askCancel(doc) { cancelDialog.openFor(doc) }
    function askConvert(doc) { convertDialog.openFor(doc) }
    function askDelete(doc) {
        deleteDialog.title = root.deleteTitle(doc)
        deleteDialog.message = root.actions.deleteText(doc, root.deleteMentionsStock(doc))
        deleteDialog.openFor(doc)
    }

    ConfirmDialog {
        id: cancelDialog
        objectName: root.prefix + ".cancelDialog"
        title: qsTranslate("AppTranslations", "Cancel Invoice")
        message: invoice ? root.actions.cancelText(invoice) : ""
        dismissText: qsTranslate("AppTranslations", "Keep Active")
        confirmText: qsTranslate("AppTranslations", "Cancel Invoice")
        confirmColor: InvoiceColors.accent
        onConfirmed: (doc) => root.actions.cancel(doc)
    }
    ConfirmDialog {
        id: deleteDialog
        objectName: root.prefix + ".deleteDialog"
        confirmText: qsTranslate("AppTranslations", "Delete")
        confirmColor: InvoiceColors.danger
        onConfirmed: (doc) => root.actions.remove(doc)
    }
    ConfirmDialog {
        id: convertDialog
        objectName: root.prefix + ".convertDialog"
        title: qsTranslate("AppTranslations", "Convert to Invoice")
        message: invoice ? root.actions.convertText(invoice) : ""
        confirmText: qsTranslate("AppTranslations", "Convert")
        confirmColor: InvoiceColors.green
        confirmIcon: "receipt_long"
        extra: [
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: points.implicitHeight + 24
                radius: 8
                color: InvoiceColors.fill
                ColumnLayout {
                    id: points
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 4
                    Repeater {
                        model: convertDialog.invoice ? root.actions.convertPoints(convertDialog.invoice) : []
                        delegate: Label {
                            required property string modelData
                            Layout.fillWidth: true
                            text: modelData
                            wrapMode: Text.WordWrap
                            font.pixelSize: 13
                            color: InvoiceColors.ink
                        }
                    }
                }
            }
        ]
        onConfirmed: (doc) => root.actions.convert(doc)
    }
}
