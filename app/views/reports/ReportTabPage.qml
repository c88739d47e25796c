import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One tab of a report: its cards in a column that scrolls, or a spinner until its figures exist.
Item {
    id: root

    property bool computed: true
    default property alias cards: column.data

    Flickable {
        anchors.fill: parent
        visible: root.computed
        contentWidth: width
        contentHeight: column.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            y: 12
            width: parent.width
            spacing: 16
        }
    }
    BusyIndicator {
        anchors.centerIn: parent
        running: !root.computed
        visible: running
    }
}
