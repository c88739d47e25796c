import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One figure of the stock overview: an icon badge, a small label, the value and an optional red line.
Rectangle {
    id: root

    property string iconName: ""
    property color accent: "#F06A32"
    property string label: ""
    property string value: ""
    property string extra: ""

    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: MyApp.theme.background
    border.width: 1
    border.color: MyApp.theme.outline

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10
        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 10
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.12)
            NavIcon { anchors.centerIn: parent; name: root.iconName; color: root.accent; size: 18 }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                Layout.fillWidth: true
                text: root.label
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
                elide: Text.ElideRight
            }
            Label {
                objectName: root.objectName + ".value"
                Layout.fillWidth: true
                text: root.value
                font.pixelSize: 17
                font.weight: Font.Bold
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
            Label {
                objectName: root.objectName + ".extra"
                visible: root.extra !== ""
                text: root.extra
                font: MyApp.theme.bodySmall
                color: "#DC2626"
            }
        }
    }
}
