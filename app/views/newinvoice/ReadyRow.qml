import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One line of a checklist: a green check when done, an empty circle otherwise.
RowLayout {
    id: root

    property bool ready: false
    property string label: ""

    spacing: 10

    Rectangle {
        Layout.preferredWidth: 18
        Layout.preferredHeight: 18
        radius: 9
        color: root.ready ? InvoiceColors.green : "transparent"
        border.width: root.ready ? 0 : 1.5
        border.color: InvoiceColors.disabled
        InvoiceIcon { anchors.centerIn: parent; visible: root.ready; name: "check"; color: "#FFFFFF"; size: 12; strokeWidth: 3 }
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".text" : ""
        Layout.fillWidth: true
        text: root.label
        font.pixelSize: 13
        color: root.ready ? InvoiceColors.ink : InvoiceColors.muted
        elide: Text.ElideRight
    }
}
