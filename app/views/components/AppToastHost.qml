import QtQuick
import QtQuick.Controls
import Tarvellon

// Draws the toast that ToastQueue has on screen: a floating bar at the bottom of the window that slides
// up, stays, and slides down. Swiping it down dismisses it; tapping does nothing. The frame puts it on
// the window's overlay, so it shows above open dialogs too.
//
// The host is only as large as the bar and hidden between toasts: anything on the overlay above a modal
// dialog takes the mouse wheel from it, so a window-sized host would stop every dialog from scrolling.
Item {
    id: root
    objectName: "toastHost"

    readonly property real _margin: 16
    readonly property real _areaWidth: parent ? parent.width : 0
    readonly property real _areaHeight: parent ? parent.height : 0
    // The top of an open bottom sheet (a popup as wide as the window, standing on its bottom edge),
    // or the window's bottom: the toast stands above it, never over the sheet's rows.
    readonly property real _floor: {
        let floor = _areaHeight
        const kids = parent ? parent.children : []
        for (let i = 0; i < kids.length; ++i) {
            const k = kids[i]
            if (k === root || !k.visible || k.opacity <= 0)
                continue
            if (k.y > 0 && k.width >= _areaWidth - 1 && k.y + k.height >= _areaHeight - 1)
                floor = Math.min(floor, k.y)
        }
        return floor
    }
    // With a sheet open the toast comes down from the top and goes back up.
    readonly property bool _overSheet: _floor < _areaHeight

    visible: ToastQueue.active
    z: 10000
    width: Math.max(0, Math.min(_areaWidth - 2 * _margin, 640))
    height: bar.height
    x: (_areaWidth - width) / 2
    y: Math.max(_margin, _floor - height - _margin)

    Rectangle {
        id: bar
        objectName: "toastHost.bar"
        width: root.width
        height: message.implicitHeight + 28
        // Below the window's edge while hidden.
        y: ToastQueue.shown && !drag.active ? 0 : root._overSheet ? -(root.y + height + 8) : root._margin + height + 8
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
            // Messages carry names from files and servers: never read as markup.
            textFormat: Text.PlainText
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
