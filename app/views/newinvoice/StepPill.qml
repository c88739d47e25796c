import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A step of the mobile header: a green check when done, the step number in grey otherwise.
Rectangle {
    id: root

    property string step: ""
    property string label: ""
    property bool done: false

    implicitHeight: 34
    implicitWidth: row.implicitWidth + 20
    radius: height / 2
    color: done ? InvoiceColors.greenTint : "#FFFFFF"
    border.color: done ? Qt.rgba(0.086, 0.639, 0.29, 0.35) : InvoiceColors.border
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Rectangle {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            radius: 10
            color: root.done ? InvoiceColors.green : "#E2E8F0"
            InvoiceIcon { anchors.centerIn: parent; visible: root.done; name: "check"; color: "#FFFFFF"; size: 12; strokeWidth: 3 }
            Label {
                anchors.centerIn: parent
                visible: !root.done
                text: root.step
                font.pixelSize: 11
                font.weight: Font.Bold
                color: InvoiceColors.muted
            }
        }
        Label {
            text: root.label
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: root.done ? InvoiceColors.green : InvoiceColors.muted
        }
    }
}
