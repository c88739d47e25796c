import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The mobile home's bottom bar: the Home and More tabs.
Rectangle {
    id: root
    objectName: "home.tabBar"

    property int currentTab: 0
    signal tabSelected(int index)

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
                {name: "home", icon: "house", label: qsTranslate("AppTranslations", "Home")},
                {name: "more", icon: "more_vert", label: qsTranslate("AppTranslations", "More")}
            ]
            delegate: AbstractButton {
                id: tabButton
                required property var modelData
                required property int index
                readonly property bool selected: index === root.currentTab
                readonly property color _ink: selected ? MyApp.theme.primary : MyApp.theme.textMuted

                objectName: "home.tab." + modelData.name
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                onClicked: root.tabSelected(index)

                background: Item {}
                contentItem: ColumnLayout {
                    spacing: 2
                    NavIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: tabButton.modelData.icon
                        color: tabButton._ink
                        size: 22
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: tabButton.modelData.label
                        font.pixelSize: 12
                        font.weight: tabButton.selected ? Font.DemiBold : Font.Normal
                        color: tabButton._ink
                    }
                }
            }
        }
    }
}
