import QtQuick
import QtQuick.Controls
import Tarvellon

// The column titles of a purchase document's line table, in the widths of its rows (4 : 1 : 2 : 2).
Item {
    id: root

    readonly property real spacing: 8
    // One part of the width: the four columns take 4, 1, 2 and 2 of them.
    readonly property real unit: Math.max(0, width - 3 * spacing) / 9

    implicitHeight: itemTitle.implicitHeight

    component HeadLabel: Label {
        font.family: MyApp.theme.labelSmall.family
        font.pixelSize: 12
        font.weight: Font.Bold
        color: MyApp.theme.textMuted
        elide: Text.ElideRight
    }

    HeadLabel {
        id: itemTitle
        width: 4 * root.unit
        text: qsTranslate("AppTranslations", "Item")
    }
    HeadLabel {
        x: 4 * root.unit + root.spacing
        width: root.unit
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("AppTranslations", "Qty")
    }
    HeadLabel {
        x: 5 * root.unit + 2 * root.spacing
        width: 2 * root.unit
        horizontalAlignment: Text.AlignRight
        text: qsTranslate("AppTranslations", "Rate")
    }
    HeadLabel {
        x: 7 * root.unit + 3 * root.spacing
        width: 2 * root.unit
        horizontalAlignment: Text.AlignRight
        text: qsTranslate("AppTranslations", "Total")
    }
}
