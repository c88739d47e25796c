import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One alert card: its head with an optional text button, up to five rows {title, detail, pill, and
// an invoice for a row's reminder button} and a "more" line.
Rectangle {
    id: root

    property color accent: "#DC2626"
    property string iconName: ""
    property string title: ""
    property string subtitle: ""
    property var rows: []
    property string more: ""
    property string actionText: ""
    property string actionIcon: ""

    signal actionClicked()

    implicitHeight: column.implicitHeight + 32
    radius: 14
    color: Qt.rgba(accent.r, accent.g, accent.b, 0.05)
    border.width: 1
    border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.3)

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 10
        CardHeading {
            Layout.fillWidth: true
            iconName: root.iconName
            accent: root.accent
            title: root.title
            subtitle: root.subtitle
            AppButton {
                objectName: root.objectName + ".action"
                visible: root.actionText !== ""
                variant: "text"
                iconName: root.actionIcon
                text: root.actionText
                onClicked: root.actionClicked()
            }
        }
        Repeater {
            model: root.rows
            delegate: RowLayout {
                required property var modelData
                required property int index
                objectName: root.objectName + ".row" + index
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        text: parent.parent.modelData.title
                        font.weight: Font.DemiBold
                        color: MyApp.theme.onSurface
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: parent.parent.modelData.detail
                        font: MyApp.theme.bodySmall
                        color: MyApp.theme.textMuted
                        elide: Text.ElideRight
                    }
                }
                StatusPill {
                    objectName: root.objectName + ".pill" + parent.index
                    text: parent.modelData.pill
                    tone: root.accent
                }
                SendInvoiceButton {
                    objectName: root.objectName + ".send" + parent.index
                    visible: parent.modelData.invoice !== undefined
                    invoice: parent.modelData.invoice
                    kind: "due_reminder"
                }
            }
        }
        Label {
            objectName: root.objectName + ".more"
            visible: root.more !== ""
            text: root.more
            font: MyApp.theme.bodySmall
            color: MyApp.theme.textMuted
        }
    }
}
