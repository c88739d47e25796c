import QtQuick
import QtQuick.Controls
import Tarvellon

// A pop-up menu in the theme: white, radius 10, a 1 px outline.
Menu {
    id: root
    topPadding: 6
    bottomPadding: 6
    background: Rectangle {
        implicitWidth: 200
        color: MyApp.theme.surface
        radius: MyApp.theme.menuRadius
        border.width: 1
        border.color: MyApp.theme.outline
    }
}
