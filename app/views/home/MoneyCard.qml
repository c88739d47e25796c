import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A money figure of the mobile header: caption, amount scaled to fit, subtitle; stronger border and
// tappable only while highlighted.
AbstractButton {
    id: root

    property string iconName: ""
    property string caption: ""
    property string amount: ""
    property string subtitle: ""
    property bool highlighted: false

    padding: 12
    Accessible.name: caption + " " + amount

    background: Rectangle {
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.08)
        border.width: root.highlighted ? 2 : 1
        border.color: root.highlighted ? "#F06A32" : Qt.rgba(1, 1, 1, 0.15)
    }
    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            spacing: 6
            NavIcon { name: root.iconName; color: "#FDBA74"; size: 16 }
            Label { text: root.caption; font.pixelSize: 11; font.weight: Font.DemiBold; color: "#CBD5E1" }
        }
        Label {
            objectName: root.objectName + ".amount"
            Layout.fillWidth: true
            text: root.amount
            font.pixelSize: 22
            font.weight: Font.Bold
            color: "white"
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        Label {
            objectName: root.objectName + ".subtitle"
            Layout.fillWidth: true
            text: root.subtitle
            font.pixelSize: 12
            color: "#94A3B8"
            elide: Text.ElideRight
        }
    }
}
