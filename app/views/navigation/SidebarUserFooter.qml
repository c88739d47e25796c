import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The session user: an avatar with the first letter, the name and the role, and the way to sign out.
// Compact, the whole footer is the sign-out button.
AbstractButton {
    id: root
    objectName: "sidebar.footer"

    property bool compact: false

    signal signOutRequested()

    Accessible.role: Accessible.Button
    Accessible.name: compact ? qsTranslate("AppTranslations", "Sign out") : SidebarController.userName
    implicitHeight: 64
    hoverEnabled: true
    // In full form only the button signs out; the rest of the footer shows who is signed in.
    enabled: true
    onClicked: if (compact) signOutRequested()

    ToolTip.visible: compact && hovered
    ToolTip.delay: 300
    ToolTip.text: SidebarController.userRole !== "" ? SidebarController.userName + "\n" + SidebarController.userRole
                                                      : SidebarController.userName

    background: Rectangle {
        color: MyApp.theme.surface
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: MyApp.theme.outline
        }
    }

    contentItem: Item {
        Rectangle {
            id: avatar
            objectName: "sidebar.footer.avatar"
            anchors.verticalCenter: parent.verticalCenter
            x: root.compact ? (parent.width - width) / 2 : 16
            width: 36
            height: 36
            radius: 10
            color: MyApp.theme.primaryContainer
            Label {
                objectName: "sidebar.footer.avatarLetter"
                anchors.centerIn: parent
                text: SidebarController.avatarLetter
                font: MyApp.theme.titleMedium
                color: MyApp.theme.textButtonText
            }
        }

        ColumnLayout {
            visible: !root.compact
            anchors { left: avatar.right; leftMargin: 12; right: logout.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
            spacing: 1
            Label {
                objectName: "sidebar.footer.name"
                Layout.fillWidth: true
                text: SidebarController.userName
                font: MyApp.theme.titleSmall
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                objectName: "sidebar.footer.role"
                Layout.fillWidth: true
                text: SidebarController.userRole
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        ToolButton {
            id: logout
            objectName: "sidebar.footer.signOut"
            visible: !root.compact
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            width: 36
            height: 36
            padding: 0
            Accessible.name: qsTranslate("AppTranslations", "Sign out")
            ToolTip.visible: hovered
            ToolTip.delay: 300
            ToolTip.text: Accessible.name
            contentItem: NavIcon { name: "logout"; color: MyApp.theme.textMuted; size: 18 }
            onClicked: root.signOutRequested()
        }
    }
}
