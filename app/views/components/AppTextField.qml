import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tarvellon

// A text field in the theme: white fill, outline of radius 8, orange when focused, red with the
// message below when errorText is set. Amounts are typed as plain text and checked by AppValidators,
// never by a locale-aware validator.
Column {
    id: root

    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias echoMode: field.echoMode
    property alias readOnly: field.readOnly
    property alias inputMethodHints: field.inputMethodHints
    property alias maximumLength: field.maximumLength
    property alias field: field
    property string label: ""
    property string errorText: ""

    signal textEdited()
    signal accepted()

    readonly property var _theme: MyApp.theme
    spacing: 4

    Label {
        visible: root.label !== ""
        width: root.width
        wrapMode: Text.Wrap
        text: root.label
        font: root._theme.bodyMedium
        color: root._theme.textMuted
    }

    TextField {
        id: field
        objectName: root.objectName !== "" ? root.objectName + ".input" : ""
        width: root.width
        font: root._theme.bodyLarge
        color: root._theme.onSurface
        placeholderTextColor: root._theme.textHint
        selectByMouse: true
        leftPadding: 12
        rightPadding: 12
        topPadding: 10
        bottomPadding: 10
        Accessible.name: root.label !== "" ? root.label : placeholderText
        onTextEdited: root.textEdited()
        onAccepted: root.accepted()

        background: Rectangle {
            implicitHeight: 44
            radius: root._theme.inputRadius
            color: root._theme.surface
            border.width: field.activeFocus ? 1.5 : 1
            border.color: root.errorText !== "" ? root._theme.error
                        : field.activeFocus ? root._theme.primary : root._theme.outline
        }
    }

    Label {
        objectName: root.objectName !== "" ? root.objectName + ".error" : ""
        visible: root.errorText !== ""
        width: root.width
        text: root.errorText
        // Errors may quote a server's words: never markup.
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: root._theme.bodySmall
        color: root._theme.error
    }
}
