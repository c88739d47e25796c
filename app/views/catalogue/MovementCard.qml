import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One stock movement: the direction's arrow, what it was with its quantity, when, and its amounts.
Rectangle {
    id: root

    required property int index
    required property bool isIn
    required property string title
    required property string subtitle
    required property string taxableText
    required property string gstText
    readonly property color tone: isIn ? "#16A34A" : "#EB5C10"

    objectName: "inventoryLog.row" + index
    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: "#FFFFFF"
    border.width: 1
    border.color: PurchaseColors.border

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 18
            color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, 0.12)
            Label { anchors.centerIn: parent; text: root.isIn ? "↓" : "↑"; font.pixelSize: 18; font.weight: Font.Bold; color: root.tone }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label { objectName: root.objectName + ".title"; Layout.fillWidth: true; text: root.title; font.weight: Font.Bold; color: PurchaseColors.ink; elide: Text.ElideRight }
            Label { objectName: root.objectName + ".subtitle"; Layout.fillWidth: true; text: root.subtitle; font: MyApp.theme.bodySmall; color: PurchaseColors.muted }
        }
        ColumnLayout {
            spacing: 2
            Label { Layout.alignment: Qt.AlignRight; text: root.taxableText; font: MyApp.theme.bodySmall; color: PurchaseColors.body }
            Label { Layout.alignment: Qt.AlignRight; text: root.gstText; font: MyApp.theme.bodySmall; color: "#EB5C10" }
        }
    }
}
