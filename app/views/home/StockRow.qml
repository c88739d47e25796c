import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One item of the stock table: name with unit and cost, stock, reorder level and a status chip.
ItemDelegate {
    id: root

    required property var modelData
    required property int index
    property color ink: "#16A34A"
    property string statusWord: ""

    objectName: "home.stock.row" + index
    padding: 8
    Accessible.name: modelData.name

    background: Rectangle {
        color: root.hovered ? MyApp.theme.background : "transparent"
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: MyApp.theme.outline
        }
    }
    contentItem: RowLayout {
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 5
            spacing: 8
            Rectangle {
                implicitWidth: 32
                implicitHeight: 32
                radius: 8
                color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.12)
                NavIcon {
                    anchors.centerIn: parent
                    name: root.modelData.status === "out" ? "remove_shopping_cart" : "inventory"
                    color: root.ink
                    size: 16
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    objectName: root.objectName + ".name"
                    Layout.fillWidth: true
                    text: root.modelData.name
                    font.weight: Font.Bold
                    color: MyApp.theme.onSurface
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    text: Tr.fill(qsTranslate("AppTranslations", "@unitOfMeasure  •  @currency cost"),
                                  {unitOfMeasure: root.modelData.unit, currency: root.modelData.cost})
                    font: MyApp.theme.bodySmall
                    color: MyApp.theme.textMuted
                    elide: Text.ElideRight
                }
            }
        }
        Label {
            objectName: root.objectName + ".stock"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            horizontalAlignment: Text.AlignRight
            text: root.modelData.stock
            font.weight: Font.Bold
            color: root.modelData.status === "out" ? "#DC2626" : MyApp.theme.onSurface
        }
        Label {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            horizontalAlignment: Text.AlignRight
            text: root.modelData.reorder
            color: MyApp.theme.textMuted
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            implicitHeight: chip.implicitHeight
            StatusPill {
                id: chip
                objectName: root.objectName + ".status"
                anchors.right: parent.right
                text: root.statusWord
                tone: root.ink
            }
        }
    }
}
