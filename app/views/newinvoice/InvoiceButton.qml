import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A button with an icon: filled in a colour of its own, or outlined.
Button {
    id: root

    property string iconName: ""
    property bool outlined: false
    property color fill: MyApp.theme.primary
    property color ink: outlined ? InvoiceColors.ink : "#FFFFFF"
    property color disabledFill: InvoiceColors.disabled

    Accessible.name: text
    implicitHeight: 44
    topInset: 0
    bottomInset: 0
    // The style's vertical padding would push the label below the middle of a low button.
    topPadding: 0
    bottomPadding: 0
    leftPadding: 16
    rightPadding: 16
    hoverEnabled: true

    contentItem: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        InvoiceIcon {
            visible: root.iconName !== ""
            name: root.iconName
            color: root.outlined && !root.enabled ? InvoiceColors.disabled : root.ink
            size: 18
        }
        Label {
            text: root.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: root.outlined && !root.enabled ? InvoiceColors.disabled : root.ink
            elide: Text.ElideRight
        }
        Item { Layout.fillWidth: true }
    }

    background: Rectangle {
        implicitWidth: 64
        radius: 10
        color: root.outlined ? (root.hovered && root.enabled ? InvoiceColors.fill : "#FFFFFF")
                             : (root.enabled ? (root.down ? Qt.darker(root.fill, 1.1) : root.fill) : root.disabledFill)
        border.width: root.outlined ? 1 : 0
        border.color: InvoiceColors.border
    }
}
