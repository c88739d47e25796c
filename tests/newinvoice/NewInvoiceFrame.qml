import QtQuick
import QtQuick.Controls
import Tarvellon

// The frame's stack with the New Invoice screen at its root, carrying out the navigator's requests.
Item {
    id: root
    objectName: "appFrame"

    onWidthChanged: Sizing.setWindowSize(width, height)
    onHeightChanged: Sizing.setWindowSize(width, height)

    Rectangle { anchors.fill: parent; color: MyApp.theme.background }

    StackView {
        id: stack
        objectName: "appStack"
        anchors.fill: parent
        property var names: []
        function report() { Navigator.report(names.length > 0 ? names[names.length - 1] : "", depth) }
    }

    Component.onCompleted: {
        Sizing.setWindowSize(width, height)
        stack.push("qrc:/Tarvellon/views/NewInvoiceView.qml", {}, StackView.Immediate)
        stack.names = ["NewInvoiceView"]
        stack.report()
    }

    Connections {
        target: Navigator
        function onPushRequested(url, properties, name) {
            stack.push(url, properties, StackView.Immediate)
            stack.names = stack.names.concat([name])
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
