import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A filled button in the sales screens' accent, with an icon before its label.
Button {
    id: root

    property color accent: InvoiceColors.accent
    property string iconName: "plus"

    implicitHeight: 40
    leftPadding: 14
    rightPadding: 16
    Accessible.name: text
    opacity: enabled ? 1 : 0.5

    contentItem: RowLayout {
        spacing: 6
        NavIcon {
            visible: root.iconName !== ""
            name: root.iconName
            size: 18
            color: "#FFFFFF"
        }
        Label {
            visible: root.text !== ""
            text: root.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: "#FFFFFF"
            elide: Text.ElideRight
        }
    }
    background: Rectangle {
        radius: MyApp.theme.buttonRadius
        color: root.down ? Qt.darker(root.accent, 1.1) : root.accent
    }
}
