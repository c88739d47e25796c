import QtQuick
import QtQuick.Controls
import Tarvellon

// The search field of the sales lists: the query is applied 250 ms after the last keystroke, as typed
// (not trimmed); the clear button applies the empty query at once.
Item {
    id: root

    property alias placeholderText: field.placeholderText
    // The query as it was last applied (the model's).
    property string applied: ""
    signal apply(string query)

    implicitHeight: 44

    Debouncer {
        id: debouncer
        delay: 250
    }

    TextField {
        id: field
        objectName: root.objectName + ".input"
        anchors.fill: parent
        leftPadding: 40
        rightPadding: clear.visible ? 44 : 12
        font: MyApp.theme.bodyLarge
        color: MyApp.theme.onSurface
        placeholderTextColor: MyApp.theme.textHint
        selectByMouse: true
        Accessible.name: placeholderText
        onTextEdited: debouncer.run(function() { root.apply(field.text) })
        background: Rectangle {
            radius: MyApp.theme.inputRadius
            color: MyApp.theme.surface
            border.width: field.activeFocus ? 1.5 : 1
            border.color: field.activeFocus ? InvoiceColors.accent : MyApp.theme.outline
        }
    }
    InvoiceIcon {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        size: 18
        color: MyApp.theme.textMuted
    }
    ToolButton {
        id: clear
        objectName: root.objectName + ".clear"
        visible: root.applied !== ""
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: qsTranslate("AppTranslations", "Clear")
        contentItem: NavIcon { name: "close"; size: 18; color: MyApp.theme.textMuted }
        onClicked: {
            debouncer.cancel()
            field.text = ""
            root.apply("")
        }
    }
}
