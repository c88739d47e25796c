import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// What the home screen shows under its frame: the quick actions of the screens that exist.
Flickable {
    id: root
    objectName: "home.body"

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * _margin
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    readonly property real _margin: ResponsiveLayout.mobile ? 16 : 24

    ColumnLayout {
        id: column
        x: root._margin
        y: root._margin
        width: root.width - 2 * root._margin
        spacing: 16

        HomeQuickActions {
            Layout.fillWidth: true
        }
    }
}
