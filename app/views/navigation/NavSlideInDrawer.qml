import QtQuick
import QtQuick.Controls
import Tarvellon

// The sidebar as a slide-in drawer from the left edge, for narrow windows.
Drawer {
    id: root
    objectName: "slideInDrawer"

    property string currentKey: ""

    edge: Qt.LeftEdge
    width: drawer.width
    // The full height of the window, whatever item the drawer is declared in.
    height: Overlay.overlay ? Overlay.overlay.height : 0
    padding: 0
    background: Rectangle { color: MyApp.theme.surface }

    AppDrawer {
        id: drawer
        objectName: "appDrawer.slideIn"
        height: root.availableHeight
        currentKey: root.currentKey
    }
}
