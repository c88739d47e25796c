import QtQuick
import QtQuick.Controls

// The small edit and remove buttons of a draft line.
ToolButton {
    id: root

    property string iconName: ""
    property string tip: ""
    property bool danger: false

    implicitWidth: 34
    implicitHeight: 34
    Accessible.name: tip
    ToolTip.visible: hovered
    ToolTip.text: tip
    contentItem: InvoiceIcon {
        name: root.iconName
        color: root.danger ? InvoiceColors.danger : InvoiceColors.muted
        size: 18
    }
}
