import QtQuick
import QtQuick.Controls
import Tarvellon

// The application frame's stack and navigation wiring, starting empty instead of at the splash, so a
// test opens the screens it drives without the workspace opening running under it.
Item {
    id: root
    objectName: "appFrame"

    onWidthChanged: Sizing.setWindowSize(width, height)
    onHeightChanged: Sizing.setWindowSize(width, height)
    Component.onCompleted: Sizing.setWindowSize(width, height)

    Rectangle {
        anchors.fill: parent
        color: MyApp.theme.background
    }

    StackView {
        id: stack
        objectName: "appStack"
        anchors.fill: parent

        property var names: []

        function report() {
            Navigator.report(names.length > 0 ? names[names.length - 1] : "", depth)
        }
    }

    AppToastHost {}

    Connections {
        target: Navigator
        function onReplaceAllRequested(url, properties, name) {
            stack.clear(StackView.Immediate)
            stack.push(url, properties, StackView.Immediate)
            stack.names = [name]
            stack.report()
        }
        function onPushRequested(url, properties, name) {
            stack.push(url, properties, StackView.Immediate)
            stack.names = stack.names.concat([name])
            stack.report()
        }
        function onReplaceRequested(url, properties, name) {
            if (stack.depth === 0)
                stack.push(url, properties, StackView.Immediate)
            else
                stack.replace(url, properties, StackView.Immediate)
            stack.names = stack.names.slice(0, stack.names.length - 1).concat([name])
            stack.report()
        }
        function onPopRequested() {
            if (stack.depth > 1) {
                stack.pop(StackView.Immediate)
                stack.names = stack.names.slice(0, stack.names.length - 1)
                stack.report()
            }
        }
    }
}
