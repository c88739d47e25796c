import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Below the pages: what can be done with the PDF. Print shows only where the platform prints; the
// paper controls belong to the preview area and never change the document. On mobile the paper
// controls move into an overflow menu so "Save as…" and "Print" always fit.
Rectangle {
    id: root

    required property PdfPreviewController controller
    property string namePrefix: "invoicePreview"
    signal saveAsRequested()

    readonly property var _theme: MyApp.theme
    readonly property bool _mobile: ResponsiveLayout.mobile

    objectName: root.namePrefix + ".toolbar"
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
            objectName: root.namePrefix + ".pageCount"
            visible: root.controller.hasPdf
            text: Tr.fill(qsTranslate("AppTranslations", "@count page(s)"), {count: root.controller.pageCount})
            font: root._theme.bodyMedium
            color: root._theme.textMuted
        }

        Item { Layout.fillWidth: true }

        Label {
            visible: root.controller.offersPageFormats && !root._mobile
            text: qsTranslate("AppTranslations", "Paper")
            font: root._theme.bodyMedium
            color: root._theme.textMuted
        }
        ComboBox {
            id: formatBox
            objectName: root.namePrefix + ".pageFormat"
            visible: root.controller.offersPageFormats && !root._mobile
            Accessible.name: qsTranslate("AppTranslations", "Page format")
            model: root.controller.pageFormats
            currentIndex: Math.max(0, model.indexOf(root.controller.pageFormat))
            implicitWidth: 120
            onActivated: (index) => root.controller.pageFormat = model[index]
        }
        Switch {
            objectName: root.namePrefix + ".landscape"
            visible: root.controller.offersPageFormats && !root._mobile
            text: qsTranslate("AppTranslations", "Landscape")
            Accessible.name: text
            checked: root.controller.landscape
            onToggled: root.controller.landscape = checked
        }

        AppMenuButton {
            objectName: root.namePrefix + ".paperMenu"
            visible: root.controller.offersPageFormats && root._mobile
            tooltip: qsTranslate("AppTranslations", "Paper")
            sheetTitle: qsTranslate("AppTranslations", "Paper")
            itemBuilder: function() {
                const entries = root.controller.pageFormats.map(format => ({
                    value: format,
                    label: format,
                    subtitle: format === root.controller.pageFormat ? qsTranslate("AppTranslations", "In use") : ""
                }))
                entries.push({
                    value: "orientation",
                    label: root.controller.landscape ? qsTranslate("AppTranslations", "Portrait")
                                                     : qsTranslate("AppTranslations", "Landscape"),
                    dividerBefore: true
                })
                return entries
            }
            onSelected: (value) => {
                if (value === "orientation")
                    root.controller.landscape = !root.controller.landscape
                else
                    root.controller.pageFormat = value
            }
        }

        AppButton {
            objectName: root.namePrefix + ".saveAs"
            variant: root.controller.canPrint ? "outlined" : "filled"
            text: qsTranslate("AppTranslations", "Save as…")
            enabled: root.controller.hasPdf
            onClicked: root.saveAsRequested()
        }
        AppButton {
            objectName: root.namePrefix + ".share"
            visible: root.controller.canShare
            variant: "outlined"
            text: qsTranslate("AppTranslations", "Share")
            enabled: root.controller.hasPdf
            onClicked: root.controller.share()
        }
        AppButton {
            objectName: root.namePrefix + ".print"
            visible: root.controller.canPrint
            text: qsTranslate("AppTranslations", "Print")
            enabled: root.controller.hasPdf && !root.controller.isPrinting
            onClicked: root.controller.print()
        }
    }
}
