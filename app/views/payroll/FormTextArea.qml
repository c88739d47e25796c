import QtQuick
import QtQuick.Controls
import Tarvellon

// A text field of two or more lines in the look of AppTextField: a label above, white fill, outline.
Column {
    id: root

    property alias text: area.text
    property alias area: area
    property string label: ""
    property int lines: 2

    signal textEdited()

    spacing: 4

    Label {
        visible: root.label !== ""
        width: root.width
        wrapMode: Text.Wrap
        text: root.label
        font: MyApp.theme.bodyMedium
        color: MyApp.theme.textMuted
    }

    TextArea {
        id: area
        objectName: root.objectName !== "" ? root.objectName + ".input" : ""
        width: root.width
        font: MyApp.theme.bodyLarge
        color: MyApp.theme.onSurface
        wrapMode: TextEdit.Wrap
        selectByMouse: true
        leftPadding: 12
        rightPadding: 12
        topPadding: 10
        bottomPadding: 10
        Accessible.name: root.label
        // TextArea has no textEdited: a change while it has focus is the user's.
        onTextChanged: if (activeFocus) root.textEdited()

        background: Rectangle {
            implicitHeight: 20 + root.lines * area.font.pixelSize * 1.45
            radius: MyApp.theme.inputRadius
            color: MyApp.theme.surface
            border.width: area.activeFocus ? 1.5 : 1
            border.color: area.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
        }
    }
}
