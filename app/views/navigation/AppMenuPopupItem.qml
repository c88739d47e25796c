import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One dense row of the pop-up menu: icon and label in the entry's colour, the subtitle below.
MenuItem {
    id: root

    property var entry: ({})

    readonly property color _ink: !enabled ? MyApp.theme.textHint
                                 : entry.color !== undefined && entry.color !== "" ? entry.color
                                 : MyApp.theme.onSurface

    objectName: "appMenuPopup.entry." + entry.value
    text: entry.label !== undefined ? entry.label : ""
    enabled: entry.enabled !== false
    Accessible.name: text
    font: MyApp.theme.menuFont
    implicitHeight: entry.subtitle ? 52 : 40
    leftPadding: 12
    rightPadding: 16

    contentItem: RowLayout {
        spacing: 12
        NavIcon {
            visible: root.entry.icon !== undefined && root.entry.icon !== ""
            name: visible ? root.entry.icon : ""
            color: root.enabled && root.entry.color !== "" && root.entry.color !== undefined ? root.entry.color
                 : root.enabled ? MyApp.theme.textMuted : MyApp.theme.textHint
            size: 18
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                Layout.fillWidth: true
                text: root.text
                font: root.font
                color: root._ink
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
    background: Rectangle {
        color: root.highlighted ? MyApp.theme.tableRowHover : "transparent"
    }
}
