import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The brand colour: twelve swatches and the chosen colour with its hexadecimal text.
ColumnLayout {
    id: root

    required property InvoiceTemplatesController controller
    readonly property color _accent: controller.selectedColor

    spacing: 16

    SettingsHeader {
        Layout.fillWidth: true
        icon: "palette"
        accent: root._accent
        title: qsTranslate("AppTranslations", "Brand Theme Color")
        subtitle: qsTranslate("AppTranslations", "Highlights and headers for your PDFs.")
    }

    Flow {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: root.controller.colorOptions
            delegate: AbstractButton {
                id: swatch
                required property color modelData
                required property int index
                readonly property bool chosen: root.controller.selectedSwatch === index
                objectName: "templates.swatch." + index
                implicitWidth: 44
                implicitHeight: 44
                Accessible.name: root.controller.colorDisplayText
                Accessible.checkable: true
                Accessible.checked: chosen
                onClicked: root.controller.chooseColor(modelData)
                background: Rectangle {
                    radius: 22
                    color: swatch.modelData
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: "#FFFFFF"
                        opacity: swatch.chosen ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 180 } }
                    }
                }
                contentItem: Item {
                    TemplateIcon {
                        anchors.centerIn: parent
                        name: "check"
                        size: 18
                        strokeWidth: 3
                        color: "#FFFFFF"
                        opacity: swatch.chosen ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 180 } }
                    }
                }
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 64
        radius: 12
        color: "#F8FAFC"
        border.color: "#E2E8F0"
        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12
            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 10
                color: root._accent
                TemplateIcon { anchors.centerIn: parent; name: "brush"; size: 18; color: "#FFFFFF" }
            }
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "Selected Color")
                font: MyApp.theme.bodyMedium
                color: "#334155"
            }
            Label {
                objectName: "templates.colorText"
                text: root.controller.colorDisplayText
                font.family: "monospace"
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: "#0F172A"
            }
        }
    }
}
