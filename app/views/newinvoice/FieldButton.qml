import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A field-like tap target: a label above a box with an icon, a text and an end icon.
ColumnLayout {
    id: root

    property string label: ""
    property string text: ""
    property bool placeholder: false
    property string icon: "search"
    property string endIcon: "chevron_down"
    property bool bold: !placeholder

    signal clicked()

    spacing: 4

    Label {
        visible: root.label !== ""
        text: root.label
        font: MyApp.theme.bodyMedium
        color: MyApp.theme.textMuted
    }
    AbstractButton {
        id: box
        objectName: root.objectName !== "" ? root.objectName + ".button" : ""
        Layout.fillWidth: true
        implicitHeight: 44
        Accessible.role: Accessible.Button
        Accessible.name: root.label !== "" ? root.label + ": " + root.text : root.text
        hoverEnabled: true
        onClicked: root.clicked()

        background: Rectangle {
            radius: 8
            color: box.hovered ? InvoiceColors.fill : "#FFFFFF"
            border.color: box.activeFocus ? InvoiceColors.accent : InvoiceColors.border
        }
        contentItem: RowLayout {
            spacing: 10
            InvoiceIcon { Layout.leftMargin: 12; name: root.icon; color: InvoiceColors.muted; size: 18 }
            Label {
                objectName: root.objectName !== "" ? root.objectName + ".text" : ""
                Layout.fillWidth: true
                text: root.text
                font.pixelSize: 14
                font.weight: root.bold ? Font.DemiBold : Font.Normal
                color: root.placeholder ? InvoiceColors.disabled : InvoiceColors.ink
                elide: Text.ElideRight
            }
            InvoiceIcon { Layout.rightMargin: 12; name: root.endIcon; color: InvoiceColors.muted; size: 18 }
        }
    }
}
