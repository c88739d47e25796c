import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A labelled drop-down over one of the controllers' lists, showing the chosen row; `chosen(row)` when
// the user picks one.
ColumnLayout {
    id: root

    property string label: ""
    property string icon: "local_shipping"
    property alias model: box.model
    property alias textRole: box.textRole
    property int currentRow: -1

    signal chosen(int row)

    spacing: 4

    Label {
        visible: root.label !== ""
        text: root.label
        font: MyApp.theme.bodyMedium
        color: MyApp.theme.textMuted
    }

    ComboBox {
        id: box
        objectName: root.objectName !== "" ? root.objectName + ".box" : ""
        Layout.fillWidth: true
        implicitHeight: 44
        topInset: 0
        bottomInset: 0
        currentIndex: root.currentRow
        leftPadding: 40
        Accessible.name: root.label
        displayText: currentIndex >= 0 ? currentText : ""
        onActivated: (index) => root.chosen(index)

        NavIcon {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            color: PurchaseColors.muted
            size: 18
        }

        background: Rectangle {
            implicitHeight: 44
            radius: MyApp.theme.inputRadius
            color: MyApp.theme.surface
            border.width: box.activeFocus ? 1.5 : 1
            border.color: box.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
        }

        delegate: ItemDelegate {
            required property int index
            required property var model
            objectName: root.objectName + ".option" + index
            width: box.width
            text: model[box.textRole]
            highlighted: box.highlightedIndex === index
        }
    }
}
