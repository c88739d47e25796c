import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The "More" tab of the mobile home layout: the navigation groups the bottom bar does not cover,
// then sign-out. An entry pushes its screen over the home layout, which then has a back arrow.
Page {
    id: root
    objectName: "moreMenuView"

    // Off where the screen around it already has a header bar (the mobile home's More tab).
    property bool showsHeader: true

    // Rebuilt on every draw and on a language change (the locale is used so the dependency stays).
    readonly property var sections: MyApp.localeName !== "" ? SidebarController.moreSections() : []

    background: Rectangle { color: MyApp.theme.background }

    header: ToolBar {
        objectName: "moreMenuView.headerBar"
        visible: root.showsHeader
        height: visible ? Scaled.h(56) : 0
        background: Rectangle { color: MyApp.theme.background }
        Label {
            objectName: "moreMenuView.title"
            anchors.centerIn: parent
            text: qsTranslate("AppTranslations", "More")
            font.pixelSize: Scaled.sp(18)
            font.weight: Font.Bold
            color: MyApp.theme.onSurface
        }
    }

    SignOutAction { id: signOut }

    Flickable {
        id: list
        objectName: "moreMenuView.list"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Scaled.h(16)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: Scaled.w(16)
            y: Scaled.h(16)
            width: list.width - 2 * Scaled.w(16)
            spacing: Scaled.h(14)

            Repeater {
                model: root.sections
                delegate: MoreSection {
                    required property var modelData
                    Layout.fillWidth: true
                    objectName: "moreMenuView.section." + modelData.key
                    title: modelData.label
                    subtitle: modelData.subtitle
                    entries: modelData.items
                    onEntryTapped: (key) => SidebarController.pushItem(key)
                }
            }

            MoreSection {
                objectName: "moreMenuView.section.signOut"
                Layout.fillWidth: true
                MoreItem {
                    objectName: "moreMenuView.signOut"
                    width: parent.width
                    iconName: "logout"
                    label: qsTranslate("AppTranslations", "Sign out")
                    destructive: true
                    onTapped: signOut.confirmAndLogout()
                }
            }
        }
    }
}
