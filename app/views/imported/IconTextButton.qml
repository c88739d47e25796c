import QtQuick
import QtQuick.Controls
import Tarvellon

// The theme's button with a line icon before its text.
AppButton {
    id: root

    property string iconName: ""
    // Tints icon and text (the red of a delete); the variant's own ink otherwise.
    property color tint: "transparent"

    readonly property color _shownInk: tint.a > 0 ? tint : _ink

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: 24
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            NavIcon {
                visible: root.iconName !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                size: 18
                color: root._shownInk
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: root.font
                color: root._shownInk
            }
        }
    }
}
