import QtQuick
import QtQuick.Controls
import Tarvellon

// The part of the application's frame that carries out pushes and pops, around a blank first screen.
Item {
    StackView {
        id: stack
        objectName: "frameStack"
        anchors.fill: parent
        property var names: ["host"]
        initialItem: Rectangle { color: "white" }
        function report() { Navigator.report(names[names.length - 1], depth) }
        Component.onCompleted: report()
    }
    Connections {
        target: Navigator
        function onPushRequested(url, properties, name) {
            stack.push(url, properties)
            stack.names = stack.names.concat([name])
            stack.report()
        }
        function onPopRequested() {
            if (stack.depth > 1) {
                stack.pop()
                stack.names = stack.names.slice(0, stack.names.length - 1)
                stack.report()
            }
        }
    }
}
