import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The form of an estimate, pro-forma invoice, delivery challan, credit or debit note, new or edited:
// the customer, the note's original invoice and reason, the validity date, the lines and the summary.
// It works on a draft of its own; the New Invoice draft is set aside while it is open.
NavScreen {
    id: root

    property int documentType: DocumentType.ESTIMATE
    property var editing: undefined

    screenName: "DocumentCreateView"
    currentKey: form.routeName
    title: form.title

    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property alias form: form
    readonly property color accent: InvoiceColors.navy

    DocumentFormController {
        id: form
        objectName: "documentForm.controller"
        documentType: root.documentType
        editing: root.editing
        Component.onCompleted: open()
    }

    function pickDueDate() {
        const component = Qt.createComponent("qrc:/Tarvellon/views/dialogs/DatePickerDialog.qml")
        if (component.status !== Component.Ready) {
            console.warn("Date picker unavailable:", component.errorString())
            return
        }
        const picker = component.createObject(root, {
            objectName: "documentForm.duePicker",
            firstDate: form.pickerFirstDate,
            lastDate: form.pickerLastDate,
            selectedDate: form.pickerStartDate
        })
        picker.finished.connect((day) => {
            if (day)
                form.pickDueDate(day)
            picker.destroy()
        })
        picker.open()
    }

    component SectionTitle: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.weight: Font.Bold
        color: InvoiceColors.ink
    }
    component Panel: Rectangle {
        default property alias content: column.data
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 32
        radius: 12
        color: "#FFFFFF"
        border.color: InvoiceColors.border
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            spacing: 10
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    visible: !root.mobile
                    Layout.fillWidth: true
                    text: form.title
                    font.pixelSize: 26
                    font.weight: Font.Bold
                    color: InvoiceColors.ink
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "documentForm.draftNumber"
                    Layout.fillWidth: true
                    text: form.draftNumberText
                    font.pixelSize: 14
                    color: InvoiceColors.muted
                    elide: Text.ElideRight
                }
            }
            AppButton {
                objectName: "documentForm.reset"
                variant: "outlined"
                text: qsTranslate("AppTranslations", "Reset")
                onClicked: form.reset()
            }
            AccentButton {
                objectName: "documentForm.save"
                accent: root.accent
                iconName: "check"
                text: root.mobile ? qsTranslate("AppTranslations", "Save") : form.saveLabel
                onClicked: form.save()
            }
        }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: body.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: body
                x: 16
                width: scroller.width - 32
                spacing: 12

                Panel {
                    SectionTitle { text: qsTranslate("AppTranslations", "Customer") }
                    ComboBox {
                        objectName: "documentForm.customer"
                        Layout.fillWidth: true
                        Accessible.name: qsTranslate("AppTranslations", "Choose a customer")
                        model: form.customerOptions
                        currentIndex: form.customerIndex
                        displayText: currentIndex < 0 ? qsTranslate("AppTranslations", "Choose a customer") : currentText
                        onActivated: (index) => form.chooseCustomer(index)
                    }
                }

                Panel {
                    visible: form.hasNoteDetails
                    SectionTitle {
                        text: form.noteHeading
                    }
                    ComboBox {
                        objectName: "documentForm.original"
                        Layout.fillWidth: true
                        Accessible.name: qsTranslate("AppTranslations", "Original Invoice")
                        model: form.originalInvoices
                        textRole: "optionLabel"
                        currentIndex: form.originalIndex
                        displayText: currentIndex < 0 ? qsTranslate("AppTranslations", "Original Invoice") : currentText
                        onActivated: (index) => form.chooseOriginal(index)
                    }
                    TextArea {
                        objectName: "documentForm.reason"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 72
                        wrapMode: TextEdit.Wrap
                        placeholderText: form.reasonLabel
                        text: form.reason
                        onTextChanged: if (text !== form.reason) form.reason = text
                    }
                }

                Panel {
                    visible: form.hasValidity
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        NavIcon { name: "calendar_month"; size: 20; color: root.accent }
                        Label {
                            objectName: "documentForm.validity"
                            Layout.fillWidth: true
                            text: form.validityText
                            font.pixelSize: 14
                            color: InvoiceColors.ink
                            elide: Text.ElideRight
                        }
                        AppButton {
                            objectName: "documentForm.setExpiry"
                            variant: "outlined"
                            text: form.hasDueDate ? qsTranslate("AppTranslations", "Change") : qsTranslate("AppTranslations", "Set Expiry")
                            onClicked: root.pickDueDate()
                        }
                    }
                }

                Panel {
                    SectionTitle { text: qsTranslate("AppTranslations", "Line Items") }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: root.mobile ? 3 : 4
                        columnSpacing: 8
                        rowSpacing: 8
                        ComboBox {
                            objectName: "documentForm.item"
                            Layout.fillWidth: true
                            Layout.columnSpan: root.mobile ? 3 : 1
                            Layout.preferredWidth: 3
                            Accessible.name: qsTranslate("AppTranslations", "Select Product/Service")
                            model: form.itemOptions
                            currentIndex: form.itemIndex
                            displayText: currentIndex < 0 ? qsTranslate("AppTranslations", "Select Product/Service") : currentText
                            onActivated: (index) => form.chooseItem(index)
                        }
                        TextField {
                            objectName: "documentForm.quantity"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            placeholderText: qsTranslate("AppTranslations", "Qty")
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            text: form.quantityText
                            onTextEdited: form.quantityText = text
                        }
                        TextField {
                            objectName: "documentForm.price"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            placeholderText: qsTranslate("AppTranslations", "Total ₹")
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            text: form.priceText
                            onTextEdited: form.priceText = text
                        }
                        AccentButton {
                            objectName: "documentForm.add"
                            accent: root.accent
                            text: root.mobile ? qsTranslate("AppTranslations", "Add") : ""
                            Accessible.name: qsTranslate("AppTranslations", "Add")
                            onClicked: form.addLine()
                        }
                    }
                    Label {
                        objectName: "documentForm.entryTotals"
                        visible: text !== ""
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        text: form.entryTotalsText
                        font.pixelSize: 13
                        color: InvoiceColors.muted
                    }
                    Label {
                        objectName: "documentForm.noLines"
                        visible: !form.hasLines
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTranslate("AppTranslations", "No items added yet")
                        font.pixelSize: 14
                        color: InvoiceColors.muted
                    }
                    Repeater {
                        model: form.lines
                        delegate: RowLayout {
                            required property int index
                            required property string itemName
                            required property string pricedQuantityLine
                            required property string plainQuantityLine
                            required property string totalLine
                            objectName: "documentForm.line" + index
                            Layout.fillWidth: true
                            spacing: 8
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    Layout.fillWidth: true
                                    text: itemName
                                    font.pixelSize: 14
                                    font.weight: Font.Bold
                                    color: InvoiceColors.ink
                                    elide: Text.ElideRight
                                }
                                Label {
                                    objectName: "documentForm.line" + index + ".quantity"
                                    Layout.fillWidth: true
                                    text: form.showsPrices ? pricedQuantityLine : plainQuantityLine
                                    font.pixelSize: 13
                                    color: InvoiceColors.muted
                                    elide: Text.ElideRight
                                }
                            }
                            Label {
                                visible: form.showsPrices
                                text: totalLine
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                color: InvoiceColors.ink
                            }
                            ToolButton {
                                objectName: "documentForm.line" + index + ".remove"
                                Accessible.name: qsTranslate("AppTranslations", "Delete")
                                contentItem: NavIcon { name: "delete"; size: 18; color: InvoiceColors.danger }
                                onClicked: form.removeLine(index)
                            }
                        }
                    }
                }

                Panel {
                    SectionTitle { text: qsTranslate("AppTranslations", "Summary") }
                    Repeater {
                        model: form.summaryRows
                        delegate: ColumnLayout {
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            spacing: 6
                            Rectangle {
                                visible: modelData.dividerBefore
                                Layout.fillWidth: true
                                implicitHeight: 1
                                color: InvoiceColors.border
                            }
                            SummaryRow {
                                objectName: "documentForm.summary" + index
                                Layout.fillWidth: true
                                label: modelData.label
                                value: modelData.value
                            }
                        }
                    }
                }
            }
        }
    }
}
