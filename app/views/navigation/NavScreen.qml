import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The frame of a screen of the navigation table: on wide windows the sidebar at the left edge and no
// header bar; on mobile a header bar with the title and, for a screen with nothing to go back to, the
// sidebar as a slide-in drawer. A screen pushed over another gets a back arrow instead. Embedded in
// another screen (a tab of the mobile home) it has neither bar, sidebar nor drawer of its own.
Page {
    id: root

    property string screenName: ""
    property string currentKey: ""
    // Shown inside another screen (a tab of the mobile home): no header bar, drawer or sidebar.
    property bool embedded: false
    default property alias content: body.data

    // Below this the header bar stands in for the sidebar; a screen may keep the bar up to a wider window.
    property bool narrow: ResponsiveLayout.mobile
    readonly property bool canGoBack: StackView.index > 0
    readonly property bool hasDrawer: !embedded && SidebarController.offersDrawer(narrow, StackView.index)

    objectName: "screen:" + screenName
    background: Rectangle { color: MyApp.theme.background }

    header: ToolBar {
        objectName: root.screenName + ".headerBar"
        visible: root.narrow && !root.embedded
        height: visible ? 56 : 0
        z: 2
        background: Rectangle {
            color: MyApp.theme.surface
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: MyApp.theme.outline
            }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 12
            spacing: 4

            ToolButton {
                objectName: root.screenName + ".back"
                visible: root.canGoBack
                Accessible.name: qsTranslate("AppTranslations", "Back")
                contentItem: NavIcon { name: "arrow_back"; color: MyApp.theme.onSurface; size: 22 }
                onClicked: Navigator.pop()
            }
            ToolButton {
                objectName: root.screenName + ".menu"
                visible: root.hasDrawer
                Accessible.name: qsTranslate("AppTranslations", "Open navigation menu")
                contentItem: NavIcon { name: "menu"; color: MyApp.theme.onSurface; size: 22 }
                onClicked: slideIn.open()
            }
            Label {
                objectName: root.screenName + ".title"
                Layout.fillWidth: true
                Layout.leftMargin: 4
                text: root.title
                font: MyApp.theme.titleLarge
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        AppDrawer {
            objectName: "appDrawer.side"
            visible: !root.narrow && !root.embedded
            currentKey: root.currentKey
            Layout.fillHeight: true
            Layout.preferredWidth: implicitWidth
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    NavSlideInDrawer {
        id: slideIn
        currentKey: root.currentKey
        // Only the screen on top offers it, so a hidden screen below never answers an edge swipe.
        interactive: root.hasDrawer && !root.embedded && root.StackView.status === StackView.Active
    }
}
