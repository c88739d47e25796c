import QtQuick
import QtQuick.Controls
import Tarvellon

// confirmAndLogout: asks "Sign out?" and, only on a plain yes, signs out. The screen stays open.
// `finished` reports once the user has answered and any sign-out has run.
Item {
    id: root

    signal finished()

    function confirmAndLogout() {
        const dialog = dialogComponent.createObject(root.Overlay.overlay)
        dialog.finished.connect(function(result) {
            dialog.destroy()
            if (result === true) {
                _waiting = true
                SidebarController.signOut()
            } else {
                root.finished()
            }
        })
        dialog.open()
    }

    property bool _waiting: false

    Connections {
        target: SidebarController
        enabled: root._waiting
        function onSignOutFinished() {
            root._waiting = false
            root.finished()
        }
    }

    Component {
        id: dialogComponent
        SignOutDialog {}
    }
}
