import QtQuick
import QtQuick.Controls
import Tarvellon

// A card in the theme: white, flat, radius 12, a 1 px outline.
Pane {
    id: root
    padding: 16
    background: Rectangle {
        color: MyApp.theme.surface
        radius: MyApp.theme.cardRadius
        border.width: 1
        border.color: MyApp.theme.outline
    }
}
