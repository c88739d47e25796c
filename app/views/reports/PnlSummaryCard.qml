import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One summary figure of the statement, on a tint of its colour.
Rectangle {
    id: root

    property string title: ""
    property string amount: ""
    property string iconName: ""
    property color accent: MyApp.theme.primary

    implicitHeight: 88
    radius: 14
    color: Qt.rgba(accent.r, accent.g, accent.b, 0.08)
    border.width: 1
    border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.25)

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                Layout.fillWidth: true
                text: root.title
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
                elide: Text.ElideRight
            }
            Label {
                objectName: root.objectName + ".amount"
                Layout.fillWidth: true
                text: root.amount
                font.pixelSize: 22
                font.weight: Font.Bold
                color: root.accent
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
        }
        NavIcon {
            name: root.iconName
            color: root.accent
            size: 28
        }
    }
}
