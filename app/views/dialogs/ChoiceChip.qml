import QtQuick
import QtQuick.Controls
import Tarvellon

// A tappable chip; a selected one is tinted and shows a check mark.
AbstractButton {
    id: root

    property bool selected: false

    checkable: false
    implicitHeight: 36
    implicitWidth: row.implicitWidth + 24
    Accessible.name: text
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Label {
                visible: root.selected
                text: "✓"
                font: MyApp.theme.labelLarge
                color: MyApp.theme.primary
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                text: root.text
                font: MyApp.theme.labelLarge
                color: root.selected ? MyApp.theme.onPrimaryContainer : MyApp.theme.onSurface
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        radius: 8
        color: root.selected ? MyApp.theme.primaryContainer
             : root.hovered ? Qt.rgba(0, 0, 0, 0.04) : MyApp.theme.surface
        border.width: 1
        border.color: root.selected ? MyApp.theme.primary : MyApp.theme.outline
    }
}
