import QtQuick
import QtQuick.Controls
import Tarvellon

// The application frame: routes, page transitions and the responsive sizing of the window.
Item {
    id: root
    objectName: "appFrame"

    readonly property string title: MyApp.title
    // The first screen: the initial route, unless whoever builds the frame names another one.
    property url startUrl: Navigator.routeUrl(MyApp.initialRoute)
    property string startName: MyApp.initialRoute
    property var startProperties: ({})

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
        // Every screen inherits the theme font, and follows it when the language changes.
        font: MyApp.theme.bodyMedium

        property var names: []

        function report() {
            Navigator.report(names.length > 0 ? names[names.length - 1] : "", depth)
        }

        pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
        pushExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }
        popEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
        popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }
        replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
        replaceExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }

        Component.onCompleted: {
            push(root.startUrl, root.startProperties, StackView.Immediate)
            names = [root.startName]
            report()
        }
    }

    // Toasts float above every screen and dialog, on the window's overlay. The frame is built before it
    // is put into the window, so the host follows the frame's overlay rather than asking for its own
    // (which would be none then, and stay none).
    AppToastHost {
        parent: root.Overlay.overlay
    }

    // The one tooltip every control shares lives as long as the frame: keep its families current.
    Binding {
        target: root.ToolTip.toolTip
        property: "font"
        value: MyApp.theme.toolTipFont
    }

    // The wheel reaches what is under the pointer in an open dialog.
    ModalWheelRouter {}

    Connections {
        target: Navigator
        function onReplaceAllRequested(url, properties, name) {
            stack.clear(StackView.Immediate)
            stack.push(url, properties)
            stack.names = [name]
            stack.report()
        }
        function onPushRequested(url, properties, name) {
            stack.push(url, properties)
            stack.names = stack.names.concat([name])
            stack.report()
        }
        function onReplaceRequested(url, properties, name) {
            stack.replace(url, properties)
            stack.names = stack.names.slice(0, stack.names.length - 1).concat([name])
            stack.report()
        }
        function onDialogRequested(url, properties) {
            const component = Qt.createComponent(url)
            if (component.status !== Component.Ready) {
                console.warn(component.errorString())
                return
            }
            const dialog = component.createObject(root, properties)
            if (!dialog) {
                console.warn(component.errorString())
                return
            }
            // Closing the window closes the dialog on its way out: only a live one is destroyed here.
            dialog.closed.connect(function() { if (dialog && dialog.destroy) dialog.destroy() })
            dialog.open()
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
