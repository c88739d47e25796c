import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The sidebar: header, the navigation groups, the session user and the collapse toggle. Its width
// follows the shared collapsed state; its content takes the compact form whenever the width it has
// right now is below 200, so the form switches part-way through the animation.
Rectangle {
    id: root
    objectName: "appDrawer"

    property string currentKey: ""

    readonly property bool compact: SidebarController.isCompact(width)
    // Rebuilt on every draw and on a language change, so labels follow the current language. The
    // locale is used, not merely read: the compiled binding drops a bare read and with it the dependency.
    readonly property var groups: MyApp.localeName !== "" ? SidebarController.groups(currentKey) : []

    implicitWidth: SidebarController.width
    width: implicitWidth
    color: MyApp.theme.surface
    clip: true

    Behavior on implicitWidth {
        NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
    }

    Accessible.role: Accessible.Pane
    Accessible.name: qsTranslate("AppTranslations", "Navigation")

    SignOutAction { id: signOut }

    ColumnLayout {
        anchors.fill: parent
        anchors.rightMargin: 1
        spacing: 0

        SidebarHeader {
            Layout.fillWidth: true
            compact: root.compact
        }

        Flickable {
            id: list
            objectName: "appDrawer.groups"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: groupColumn.implicitHeight + 16
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: groupColumn
                y: 8
                width: list.width
                spacing: 2

                Repeater {
                    model: root.groups
                    delegate: Column {
                        id: groupBlock
                        required property var modelData
                        width: groupColumn.width
                        spacing: 2

                        Rectangle {
                            visible: groupBlock.modelData.key === "settings"
                            width: parent.width - 24
                            x: 12
                            height: visible ? 17 : 0
                            color: "transparent"
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width
                                height: 1
                                color: MyApp.theme.outline
                            }
                        }

                        SidebarGroupTile {
                            width: parent.width
                            group: groupBlock.modelData
                            currentKey: root.currentKey
                            compact: root.compact
                        }

                        Repeater {
                            // Gone, not hidden, while compact: nothing of them is left to tab to.
                            model: !root.compact && groupBlock.modelData.showsChildren ? groupBlock.modelData.items : []
                            delegate: SidebarChildTile {
                                required property var modelData
                                width: groupBlock.width
                                item: modelData
                                currentKey: root.currentKey
                            }
                        }
                    }
                }
            }
        }

        SidebarUserFooter {
            Layout.fillWidth: true
            compact: root.compact
            onSignOutRequested: signOut.confirmAndLogout()
        }

        SidebarCollapseToggle {
            Layout.fillWidth: true
            collapsed: SidebarController.collapsed
            onTapped: SidebarController.toggle()
        }
    }

    // The thin border against the screen's content.
    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 1
        color: MyApp.theme.outline
    }
}
