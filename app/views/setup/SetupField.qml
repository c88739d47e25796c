import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One wizard field: label with icon (a red " *" when required), the input and its message.
ColumnLayout {
    id: root

    property string name: ""
    property string label: ""
    property string icon: ""
    property string hint: ""
    property bool required: false
    property string text: ""
    property string errorText: ""
    property bool multiline: false
    property int maximumLength: 32767
    property var validator: null
    property int inputMethodHints: Qt.ImhNone
    property string objectPrefix: "accountSetupView"
    property Item nextField: null
    readonly property Item input: multiline ? area : line

    signal edited(string text)

    function focusInput() { input.forceActiveFocus() }

    spacing: 6

    RowLayout {
        spacing: 6
        LineIcon {
            name: root.icon
            visible: root.icon !== ""
            width: 15
            height: 15
            lineWidth: 1.8
            color: MyApp.theme.textMuted
        }
        Label {
            text: root.label
            color: MyApp.theme.onSurface
            font.pixelSize: 13
            font.weight: Font.Medium
        }
        Label {
            visible: root.required
            text: " *"
            color: MyApp.theme.error
            font.pixelSize: 13
            font.weight: Font.Bold
        }
    }

    TextField {
        id: line
        visible: !root.multiline
        objectName: root.multiline ? "" : root.objectPrefix + "." + root.name
        Accessible.name: root.label
        Layout.fillWidth: true
        text: root.text
        placeholderText: root.hint
        maximumLength: root.maximumLength
        validator: root.validator
        inputMethodHints: root.inputMethodHints
        selectByMouse: true
        font.pixelSize: 15
        color: MyApp.theme.onSurface
        placeholderTextColor: MyApp.theme.textHint
        leftPadding: 12
        rightPadding: 12
        topPadding: 10
        bottomPadding: 10
        onTextEdited: root.edited(text)
        onAccepted: if (root.nextField) root.nextField.focusInput()
        background: Rectangle {
            implicitHeight: 44
            radius: MyApp.theme.inputRadius
            color: MyApp.theme.surface
            border.width: line.activeFocus ? 1.5 : 1
            border.color: root.errorText !== "" ? MyApp.theme.error
                        : line.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
        }
    }

    TextArea {
        id: area
        visible: root.multiline
        objectName: root.multiline ? root.objectPrefix + "." + root.name : ""
        Accessible.name: root.label
        Layout.fillWidth: true
        Layout.preferredHeight: 72
        text: root.text
        placeholderText: root.hint
        wrapMode: TextEdit.Wrap
        selectByMouse: true
        font.pixelSize: 15
        color: MyApp.theme.onSurface
        placeholderTextColor: MyApp.theme.textHint
        leftPadding: 12
        rightPadding: 12
        topPadding: 10
        bottomPadding: 10
        onTextChanged: if (activeFocus && text !== root.text) root.edited(text)
        background: Rectangle {
            radius: MyApp.theme.inputRadius
            color: MyApp.theme.surface
            border.width: area.activeFocus ? 1.5 : 1
            border.color: root.errorText !== "" ? MyApp.theme.error
                        : area.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
        }
    }

    Label {
        objectName: root.objectPrefix + "." + root.name + "Error"
        visible: root.errorText !== ""
        Layout.fillWidth: true
        text: root.errorText
        wrapMode: Text.WordWrap
        color: MyApp.theme.error
        font.pixelSize: 12
    }
}
