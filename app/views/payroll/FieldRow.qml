import QtQuick
import QtQuick.Layouts

// Fields side by side in equal widths, 12 apart, their boxes level when one label takes two lines.
RowLayout {
    spacing: 12
    Layout.fillWidth: true

    // Every field gets the same share of the row.
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i) {
            children[i].Layout.fillWidth = true
            children[i].Layout.preferredWidth = 1
            children[i].Layout.alignment = Qt.AlignBottom
        }
    }
}
