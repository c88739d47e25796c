import QtQuick
import QtQuick.Controls
import Tarvellon

// A filled button with an icon before its text ("New PO", "Record Purchase").
AppButton {
    id: root

    property string iconName: "add"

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
                color: MyApp.theme.onPrimary
                size: 18
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: root.font
                color: MyApp.theme.onPrimary
            }
        }
    }
}
