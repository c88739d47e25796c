import QtQuick
import QtQuick.Layouts
import Tarvellon

// The buttons of a dialog. "dialog" mode: side by side at the end, as a centred dialog has them.
// "bar" mode (mobile forms): one or two share the row equally, three or more stack at full width, each
// 52 high in the bar's flatter style, on a white surface with an optional top border.
Rectangle {
    id: root

    property list<Item> actions
    property string mode: "dialog"
    property bool topBorder: false
    property real padding: 16

    readonly property bool _bar: mode === "bar"
    readonly property bool _stacked: _bar && actions.length >= 3

    color: _bar ? "#FFFFFF" : "transparent"
    implicitHeight: grid.implicitHeight + 2 * padding
    implicitWidth: grid.implicitWidth + 2 * padding

    function _place() {
        for (let i = 0; i < actions.length; ++i) {
            const a = actions[i]
            a.parent = grid
            a.Layout.fillWidth = root._bar
            a.Layout.preferredWidth = root._bar ? 1 : -1
            a.Layout.preferredHeight = root._bar ? 52 : -1
            if (a.mobileStyle !== undefined)
                a.mobileStyle = root._bar
        }
    }
    onActionsChanged: _place()
    onModeChanged: _place()
    Component.onCompleted: _place()

    Rectangle {
        visible: root.topBorder
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: MyApp.theme.outline
    }

    GridLayout {
        id: grid
        anchors.fill: parent
        anchors.margins: root.padding
        columns: root._stacked ? 1 : Math.max(1, root.actions.length) + (root._bar ? 0 : 1)
        rowSpacing: 8
        columnSpacing: 8
        // Pushes the buttons of a centred dialog to the end.
        Item {
            visible: !root._bar
            Layout.fillWidth: true
            Layout.row: 0
            Layout.column: 0
        }
    }
}
