import QtQuick
import QtQuick.Controls
import Tarvellon

// The chevron at the bottom of the sidebar: points left while expanded, right while collapsed.
AbstractButton {
    id: root
    objectName: "sidebar.collapseToggle"

    property bool collapsed: false

    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: collapsed ? qsTranslate("AppTranslations", "Expand sidebar")
                               : qsTranslate("AppTranslations", "Collapse sidebar")
    implicitHeight: 44
    hoverEnabled: true
    onClicked: tapped()

    background: Rectangle {
        color: root.hovered ? "#F5F1EA" : MyApp.theme.surface
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: MyApp.theme.outline
        }
    }

    contentItem: Item {
        NavIcon {
            anchors.verticalCenter: parent.verticalCenter
            x: root.collapsed ? (parent.width - width) / 2 : parent.width - width - 20
            name: "chevron_left"
            color: MyApp.theme.textMuted
            size: 20
            rotation: root.collapsed ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
    }
}
