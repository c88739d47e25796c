import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Save Preferences": white on the chosen colour; it writes the layout, colour and logo settings.
Button {
    id: root

    required property InvoiceTemplatesController controller

    objectName: "templates.save"
    implicitHeight: 48
    Accessible.name: text
    text: qsTranslate("AppTranslations", "Save Preferences")
    onClicked: controller.saveSettings()

    contentItem: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        TemplateIcon { name: "save"; size: 18; color: "#FFFFFF" }
        Label {
            text: root.text
            font: MyApp.theme.buttonFont
            color: "#FFFFFF"
        }
        Item { Layout.fillWidth: true }
    }
    background: Rectangle {
        radius: MyApp.theme.buttonRadius
        color: root.controller.selectedColor
        opacity: root.down ? 0.85 : 1
    }
}
