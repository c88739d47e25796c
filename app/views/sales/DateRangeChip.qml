import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The date chip of a sales list: "Date Range", or the range's days, over the list's model (any
// DocumentRowsModel). Tapping opens the range picker from 1 January 2020 to today on the current
// range; the red button beside it removes the range.
RowLayout {
    id: root

    property var model: null
    property color accent: InvoiceColors.accent
    property bool clearTooltip: true
    readonly property bool active: model !== null && model.hasRange

    spacing: 4

    function openPicker() {
        const component = Qt.createComponent("qrc:/Tarvellon/views/dialogs/DateRangePickerDialog.qml")
        if (component.status !== Component.Ready) {
            console.warn("Range picker unavailable:", component.errorString())
            return
        }
        const picker = component.createObject(root, {
            objectName: root.objectName + ".picker",
            firstDate: root.model.pickerFirstDate,
            lastDate: root.model.today,
            today: root.model.today
        })
        picker.finished.connect((range) => {
            if (range)
                root.model.setRange(range.start, range.end)
            picker.destroy()
        })
        if (root.active)
            picker.openWith(root.model.rangeStart, root.model.rangeEnd)
        else
            picker.open()
    }

    AbstractButton {
        id: chip
        objectName: root.objectName + ".chip"
        implicitHeight: 36
        implicitWidth: row.implicitWidth + 24
        Accessible.role: Accessible.Button
        Accessible.name: label.text
        onClicked: root.openPicker()
        contentItem: Item {
            RowLayout {
                id: row
                anchors.centerIn: parent
                spacing: 6
                NavIcon {
                    name: "date_range"
                    size: 16
                    color: root.active ? root.accent : InvoiceColors.muted
                }
                Label {
                    id: label
                    objectName: root.objectName + ".text"
                    text: root.active ? root.model.rangeText : qsTranslate("AppTranslations", "Date Range")
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: root.active ? root.accent : InvoiceColors.muted
                }
            }
        }
        background: Rectangle {
            radius: 18
            color: root.active ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.10) : "#FFFFFF"
            border.color: root.active ? root.accent : InvoiceColors.border
        }
    }
    ToolButton {
        objectName: root.objectName + ".clear"
        visible: root.active
        Accessible.name: qsTranslate("AppTranslations", "Clear date filter")
        ToolTip.visible: root.clearTooltip && hovered
        ToolTip.text: qsTranslate("AppTranslations", "Clear date filter")
        contentItem: NavIcon { name: "close"; size: 18; color: InvoiceColors.danger }
        onClicked: root.model.clearRange()
    }
}
