import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One row of the menu sheet: a large touch target with icon, label and subtitle; a divider before it
// when the entry asks to be set apart.
AbstractButton {
    id: root

    property var entry: ({})

    readonly property bool _coloured: entry.color !== undefined && entry.color !== ""

    objectName: "appMenuSheet.row." + entry.value
    enabled: entry.enabled !== false
    Accessible.role: Accessible.MenuItem
    Accessible.name: entry.label !== undefined ? entry.label : ""
    implicitHeight: Math.max(56, content.implicitHeight + 16) + (entry.dividerBefore ? 1 : 0)
    hoverEnabled: true

    background: Rectangle {
        color: root.down ? "#F1F5F9" : root.hovered ? "#F8FAFC" : "transparent"
        Rectangle {
            visible: root.entry.dividerBefore === true
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: MyApp.theme.outline
        }
    }

    contentItem: Item {
        RowLayout {
            id: content
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            spacing: 16
            NavIcon {
                visible: root.entry.icon !== undefined && root.entry.icon !== ""
                name: visible ? root.entry.icon : ""
                color: !root.enabled ? MyApp.theme.textHint : root._coloured ? root.entry.color : MyApp.theme.textMuted
                size: 22
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                Label {
                    Layout.fillWidth: true
                    text: root.Accessible.name
                    font: MyApp.theme.bodyLarge
                    color: !root.enabled ? MyApp.theme.textHint : root._coloured ? root.entry.color : MyApp.theme.onSurface
                    elide: Text.ElideRight
                }
                Label {
                    visible: text !== ""
                    Layout.fillWidth: true
                    text: root.entry.subtitle !== undefined ? root.entry.subtitle : ""
                    font: MyApp.theme.bodySmall
                    color: MyApp.theme.textMuted
                    elide: Text.ElideRight
                }
            }
        }
    }
}
