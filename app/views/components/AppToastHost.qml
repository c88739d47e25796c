import QtQuick
import QtQuick.Controls
import Tarvellon

// Draws the toast that ToastQueue has on screen: a floating bar at the bottom of the window that slides
// up, stays, and slides down. Swiping it down dismisses it; tapping does nothing. The frame puts it on
// the window's overlay, so it shows above open dialogs too.
Item {
    id: root
    objectName: "toastHost"

    anchors.fill: parent
    z: 10000

    readonly property real _margin: 16
    readonly property real _restY: height - bar.height - _margin

    Rectangle {
        id: bar
        objectName: "toastHost.bar"
        visible: ToastQueue.active
        width: Math.min(root.width - 2 * root._margin, 640)
        height: message.implicitHeight + 28
        x: (root.width - width) / 2
        y: ToastQueue.shown && !drag.active ? root._restY : root.height + 8
        radius: MyApp.theme.snackBarRadius
        color: ToastQueue.backgroundColor

        Behavior on y {
            enabled: !drag.active
            NumberAnimation { duration: ToastQueue.slideDuration; easing.type: Easing.OutCubic }
        }

        Label {
            id: message
            objectName: "toastHost.message"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
            text: ToastQueue.message
            color: ToastQueue.textColor
            font: MyApp.theme.snackBarFont
            wrapMode: Text.WordWrap
        }

        DragHandler {
            id: drag
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            onActiveChanged: {
                if (!active && translation.y > 24)
                    ToastQueue.dismiss()
            }
        }
    }
}
