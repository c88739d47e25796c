import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The mobile home's bottom bar: Home, Invoices, the round New Invoice button, Customers, More.
Rectangle {
    id: root
    objectName: "home.tabBar"

    property int currentTab: 0
    signal tabSelected(int index)
    signal newInvoice()

    implicitHeight: 64
    color: MyApp.theme.surface
    // Above the page's content, whatever of it the renderer leaves unclipped.
    z: 2

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: MyApp.theme.outline
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 1
        spacing: 0

        Repeater {
            model: [
                {name: "home", icon: "house", label: qsTranslate("AppTranslations", "Home"), tab: 0},
                {name: "invoices", icon: "receipt_long", label: qsTranslate("AppTranslations", "Invoices"), tab: 1},
                {name: "new", icon: "add", label: "", tab: -1},
                {name: "customers", icon: "people", label: qsTranslate("AppTranslations", "Customers"), tab: 2},
                {name: "more", icon: "more_vert", label: qsTranslate("AppTranslations", "More"), tab: 3}
            ]
            delegate: AbstractButton {
                id: tabButton
                required property var modelData
                readonly property bool isNew: modelData.tab < 0
                readonly property bool selected: modelData.tab === root.currentTab
                readonly property color _ink: selected ? "#F06A32" : MyApp.theme.textMuted

                objectName: "home.tab." + modelData.name
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.role: isNew ? Accessible.Button : Accessible.PageTab
                Accessible.name: isNew ? qsTranslate("AppTranslations", "New Invoice") : modelData.label
                onClicked: isNew ? root.newInvoice() : root.tabSelected(modelData.tab)

                background: Item {}
                contentItem: Item {
                    Rectangle {
                        visible: tabButton.isNew
                        anchors.centerIn: parent
                        width: 48
                        height: 48
                        radius: 24
                        color: "#F06A32"
                        NavIcon { anchors.centerIn: parent; name: "add"; color: "white"; size: 24 }
                    }
                    ColumnLayout {
                        visible: !tabButton.isNew
                        anchors.centerIn: parent
                        width: parent.width
                        spacing: 2
                        NavIcon {
                            Layout.alignment: Qt.AlignHCenter
                            name: tabButton.modelData.icon
                            color: tabButton._ink
                            size: 22
                            strokeWidth: tabButton.selected ? 2.6 : 2
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: tabButton.modelData.label
                            font.pixelSize: 12
                            font.weight: tabButton.selected ? Font.Bold : Font.Normal
                            color: tabButton._ink
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
