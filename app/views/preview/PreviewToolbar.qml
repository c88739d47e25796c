import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Below the pages: what can be done with the PDF. Print shows only where the platform prints; the
// paper controls belong to the preview area and never change the document.
Rectangle {
    id: root

    required property InvoicePreviewController controller
    signal saveAsRequested()

    readonly property var _theme: MyApp.theme

    objectName: "invoicePreview.toolbar"
    implicitHeight: 64
    color: _theme.surface

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: root._theme.outline
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        spacing: 12

        Label {
            objectName: "invoicePreview.pageCount"
            visible: root.controller.hasPdf
            text: Tr.fill(qsTranslate("AppTranslations", "@count page(s)"), {count: root.controller.pageCount})
            font: root._theme.bodyMedium
            color: root._theme.textMuted
        }

        Item { Layout.fillWidth: true }

        Label {
            text: qsTranslate("AppTranslations", "Paper")
            font: root._theme.bodyMedium
            color: root._theme.textMuted
        }
        ComboBox {
            id: formatBox
            objectName: "invoicePreview.pageFormat"
            Accessible.name: qsTranslate("AppTranslations", "Page format")
            model: root.controller.pageFormats
            currentIndex: Math.max(0, model.indexOf(root.controller.pageFormat))
            implicitWidth: 120
            onActivated: (index) => root.controller.pageFormat = model[index]
        }
        Switch {
            objectName: "invoicePreview.landscape"
            text: qsTranslate("AppTranslations", "Landscape")
            Accessible.name: text
            checked: root.controller.landscape
            onToggled: root.controller.landscape = checked
        }

        AppButton {
            objectName: "invoicePreview.saveAs"
            variant: root.controller.canPrint ? "outlined" : "filled"
            text: qsTranslate("AppTranslations", "Save as…")
            enabled: root.controller.hasPdf
            onClicked: root.saveAsRequested()
        }
        AppButton {
            objectName: "invoicePreview.print"
            visible: root.controller.canPrint
            text: qsTranslate("AppTranslations", "Print")
            enabled: root.controller.hasPdf && !root.controller.isPrinting
            onClicked: root.controller.print()
        }
    }
}
