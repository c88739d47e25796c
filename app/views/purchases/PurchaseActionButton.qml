import QtQuick
import QtQuick.Controls
import Tarvellon

// A button with an icon before its text: filled ("New PO", "Record Purchase"), or flat in a bar
// ("Convert to PI").
AppButton {
    id: root

    property string iconName: "add"
    // Button's own `flat` picks the look.
    readonly property color _ink: flat ? MyApp.theme.textButtonText : MyApp.theme.onPrimary

    variant: flat ? "text" : "filled"

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            NavIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                color: root._ink
                size: 18
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: root.font
                color: root._ink
            }
        }
    }
}
