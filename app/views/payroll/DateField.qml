import QtQuick
import QtQuick.Controls
import Tarvellon

// A date as a field that opens the date picker: the label above, the day ("05 Apr 2024") inside.
Column {
    id: root

    property string label: ""
    property string dateText: ""
    property string helpText: ""
    property date selectedDate
    property date firstDate
    property date lastDate

    signal picked(date day)

    spacing: 4

    Label {
        visible: root.label !== ""
        width: root.width
        wrapMode: Text.Wrap
        text: root.label
        font: MyApp.theme.bodyMedium
        color: MyApp.theme.textMuted
    }

    AbstractButton {
        id: button
        objectName: root.objectName !== "" ? root.objectName + ".button" : ""
        width: root.width
        implicitHeight: 44
        Accessible.name: root.label + " " + root.dateText
        leftPadding: 12
        rightPadding: 12
        contentItem: Row {
            spacing: 8
            NavIcon {
                name: "calendar_month"
                color: MyApp.theme.textMuted
                size: 18
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: root.objectName !== "" ? root.objectName + ".text" : ""
                text: root.dateText
                font: MyApp.theme.bodyLarge
                color: MyApp.theme.onSurface
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        background: Rectangle {
            radius: MyApp.theme.inputRadius
            color: button.hovered ? MyApp.theme.tableRowHover : MyApp.theme.surface
            border.width: button.activeFocus ? 1.5 : 1
            border.color: button.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
        }
        onClicked: root.open()
    }

    function open() {
        const component = Qt.createComponent("qrc:/Tarvellon/views/dialogs/DatePickerDialog.qml")
        if (component.status !== Component.Ready) {
            console.warn("Date picker unavailable:", component.errorString())
            return
        }
        const picker = component.createObject(root, {
            helpText: root.helpText,
            firstDate: root.firstDate,
            lastDate: root.lastDate,
            selectedDate: root.selectedDate
        })
        picker.finished.connect((day) => {
            if (day)
                root.picked(day)
            picker.destroy()
        })
        picker.open()
    }
}
