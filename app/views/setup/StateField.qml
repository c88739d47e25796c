import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The state picker of the wizard: the controller's state list, its choice and its note.
ColumnLayout {
    id: root

    required property AccountSetupController controller

    spacing: 6

    function sync() { combo.currentIndex = root.controller.selectedStateIndex }

    RowLayout {
        spacing: 6
        LineIcon {
            name: "pin"
            width: 15
            height: 15
            lineWidth: 1.8
            color: MyApp.theme.textMuted
        }
        Label {
            text: qsTranslate("AppTranslations", "State")
            color: MyApp.theme.onSurface
            font.pixelSize: 13
            font.weight: Font.Medium
        }
        Label {
            text: " *"
            color: MyApp.theme.error
            font.pixelSize: 13
            font.weight: Font.Bold
        }
    }

    ComboBox {
        id: combo
        objectName: "accountSetupView.state"
        Accessible.name: qsTranslate("AppTranslations", "State")
        Layout.fillWidth: true
        implicitHeight: 44
        model: root.controller.stateLabels
        displayText: currentIndex >= 0 ? currentText : qsTranslate("AppTranslations", "Select your state")
        font.pixelSize: 15
        onActivated: index => root.controller.chooseState(index)
        Component.onCompleted: root.sync()
        delegate: PlainTextDelegate {
            required property string modelData
            required property int index
            objectName: "accountSetupView.state." + index
            comboBox: combo
            entryIndex: index
            text: modelData
            font.pixelSize: 15
        }
        background: Rectangle {
            radius: MyApp.theme.inputRadius
            color: MyApp.theme.surface
            border.width: combo.activeFocus ? 1.5 : 1
            border.color: (root.controller.errors.state || "") !== "" ? MyApp.theme.error
                        : combo.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
        }
    }

    Connections {
        target: root.controller
        function onStateChanged() { root.sync() }
        function onStateOptionsChanged() { root.sync() }
    }

    Label {
        objectName: "accountSetupView.stateFromGstin"
        visible: root.controller.stateFromGstin
        text: qsTranslate("AppTranslations", "Filled from your GSTIN")
        color: "#15803D"
        font.pixelSize: 12
        font.weight: Font.Medium
    }

    Label {
        objectName: "accountSetupView.stateError"
        visible: (root.controller.errors.state || "") !== ""
        Layout.fillWidth: true
        text: root.controller.errors.state || ""
        wrapMode: Text.WordWrap
        color: MyApp.theme.error
        font.pixelSize: 12
    }
}
