import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One figure card: an icon badge, a trend chip (green when positive, red otherwise), the label and
// the value in large type. The grid sets the card's height from its width, so the value grows with it
// and the card's icon, drawn large and faint in the lower right, fills what the figures leave.
AppCard {
    id: root

    property string label: ""
    property string value: ""
    property string iconName: ""
    property string trend: ""
    property bool positive: true

    padding: 16

    NavIcon {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        name: root.iconName
        size: Math.min(88, root.availableHeight * 0.62)
        strokeWidth: 1.5
        color: "#EB5C10"
        opacity: 0.09
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 12
                gradient: Gradient {
                    GradientStop { position: 0; color: "#F06A32" }
                    GradientStop { position: 1; color: "#EB5C10" }
                }
                NavIcon { anchors.centerIn: parent; name: root.iconName; color: "white"; size: 20 }
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: root.objectName + ".chip"
                readonly property color ink: root.positive ? "#16A34A" : "#DC2626"
                implicitWidth: chipRow.implicitWidth + 14
                implicitHeight: 24
                radius: 12
                color: root.positive ? "#F0FDF4" : "#FEE2E2"
                RowLayout {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 4
                    NavIcon { name: root.positive ? "trending_up" : "trending_down"; color: parent.parent.ink; size: 14 }
                    Label {
                        objectName: root.objectName + ".trend"
                        text: root.trend
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: parent.parent.ink
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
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
            font.pixelSize: Math.round(Math.max(24, Math.min(32, root.height * 0.2)))
            font.weight: Font.Bold
            color: MyApp.theme.onSurface
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }
}
