import QtQuick
import QtQuick.Controls
import Tarvellon

// A drop-down over one of the shared catalogue lists ("— Unmapped —" first). It shows `selectedId` and
// reports a choice through `chosen`; what it shows follows `selectedId`, so a choice the controller
// refuses or has not stored yet does not stick.
ComboBox {
    id: root

    property var choices: null
    property var selectedId: -1
    property string role: "label"
    property string hint: ""

    signal chosen(var choiceId)

    function _row() { return choices ? (choices.revision, choices.rowOfId(selectedId)) : 0 }

    model: choices
    textRole: role
    currentIndex: _row()
    displayText: currentIndex <= 0 && hint !== "" ? hint : currentText
    implicitHeight: 40
    topInset: 0
    bottomInset: 0
    font: MyApp.theme.bodyMedium
    Accessible.name: hint

    onActivated: (index) => {
        const id = choices ? choices.idAt(index) : -1
        currentIndex = Qt.binding(_row)
        chosen(id)
    }

    background: Rectangle {
        radius: MyApp.theme.inputRadius
        color: root.enabled ? MyApp.theme.surface : "#F8FAFC"
        border.width: root.activeFocus ? 1.5 : 1
        border.color: root.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
    }
}
