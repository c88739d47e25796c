import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A card of the More tab: the group's label and subtitle, then one row per screen.
Rectangle {
    id: root

    property string title: ""
    property string subtitle: ""
    property var entries: []
    default property alias extraRows: rows.data

    signal entryTapped(string key)

    implicitHeight: column.implicitHeight
    radius: Scaled.r(14)
    color: MyApp.theme.surface
    border.width: 1
    border.color: MyApp.theme.outline

    Column {
        id: column
        width: parent.width

        Column {
            visible: root.title !== ""
            width: parent.width
            topPadding: Scaled.h(14)
            bottomPadding: Scaled.h(6)
            leftPadding: Scaled.w(16)
            rightPadding: Scaled.w(16)
            spacing: Scaled.h(2)
            Label {
                width: parent.width - parent.leftPadding - parent.rightPadding
                text: root.title
                font.pixelSize: Scaled.sp(15)
                font.weight: Font.Bold
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
            Label {
                width: parent.width - parent.leftPadding - parent.rightPadding
                text: root.subtitle
                font.pixelSize: Scaled.sp(12)
                color: MyApp.theme.textMuted
                elide: Text.ElideRight
            }
        }

        Column {
            id: rows
            width: parent.width
            topPadding: root.title !== "" ? 0 : Scaled.h(4)
            bottomPadding: Scaled.h(4)

            Repeater {
                model: root.entries
                delegate: MoreItem {
                    required property var modelData
                    width: rows.width
                    objectName: "moreMenuView.item." + modelData.key
                    iconName: modelData.icon
                    label: modelData.label
                    onTapped: root.entryTapped(modelData.key)
                }
            }
        }
    }
}
