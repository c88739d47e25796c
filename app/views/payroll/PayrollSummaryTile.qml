import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One figure of the payroll: its icon in a tinted square, the label and, below it, the value on one line.
AppCard {
    id: root

    property string label: ""
    property string value: ""
    property string iconName: ""
    property color accent: "#1E3A8A"

    padding: 16
    Accessible.name: label + " " + value

    RowLayout {
        width: parent.width
        spacing: 14

        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: 10
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.1)
            NavIcon {
                anchors.centerIn: parent
                name: root.iconName
                color: root.accent
                size: 22
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: root.label
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
                elide: Text.ElideRight
            }
            Label {
                objectName: root.objectName + ".value"
                Layout.fillWidth: true
                text: root.value
                font: MyApp.theme.titleLarge
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
