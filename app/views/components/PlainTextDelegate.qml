import QtQuick
import QtQuick.Controls
import Tarvellon

// A drop-down entry that shows its text as it stands. Qt's own entries read "&" as a shortcut mark,
// so "Jammu & Kashmir" would draw as "Jammu _Kashmir".
ItemDelegate {
    id: root

    // The drop-down whose entry this is, for its highlighted row.
    property var comboBox: null
    property int entryIndex: -1

    highlighted: comboBox !== null && comboBox.highlightedIndex === entryIndex
    width: comboBox ? comboBox.width : implicitWidth
    Accessible.name: text

    contentItem: Label {
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: MyApp.theme.onSurface
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
