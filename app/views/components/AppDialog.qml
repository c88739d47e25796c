import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The one dialog shell. On wide windows a centred dialog; on mobile (below 600) a bottom sheet or a
// full-screen page, as `mobile` asks, or always the page when `fullScreen`. The form follows the window,
// so a dialog left open while the window is resized across 600 changes form.
//
//     AppDialog {
//         title: qsTranslate("AppTranslations", "Delete item?")
//         mobile: "sheet"
//         Label { text: ... }                       // the content
//         actions: [ AppButton { variant: "text"; text: ...; onClicked: dialog.done(false) } ]
//     }
//
// open() shows it; done(result) closes it with a result; tapping outside, Escape or the close button
// close it without one. `finished(result)` reports either way.
Popup {
    id: root

    property string title: ""
    default property Item content: null
    property list<Item> actions
    property Item child: null
    // Held under the scrolling content, always in view: the buttons of a long form that must never
    // scroll away below the window's edge.
    property Item pinnedFooter: null
    property color backgroundColor: "#FFFFFF"
    property real radius: MyApp.theme.dialogRadius
    property real titlePadding: 24
    property real contentPadding: 24
    property real actionsPadding: 16
    // Distance from the window edges of the centred dialog: 40 left and right, 24 top and bottom.
    property real insetHorizontal: 40
    property real insetVertical: 24
    property bool fullScreen: false
    property string mobile: "sheet"
    property bool showCloseButton: true
    // Set to force a form whatever the width ("alert", "sheet", …); the language picker uses it.
    property string forcedForm: ""
    property real preferredWidth: 560

    signal finished(var result)

    readonly property Item _window: Overlay.overlay
    readonly property real windowWidth: _window ? _window.width : 0
    readonly property real windowHeight: _window ? _window.height : 0
    readonly property string form: forcedForm !== "" ? forcedForm
        : ResponsiveLayout.dialogForm(windowWidth, fullScreen, mobile, child !== null)
    readonly property bool _mobileForm: form === "sheet" || form === "page"

    property var _result: undefined
    property bool _hasResult: false

    function done(result) {
        _result = result
        _hasResult = true
        close()
    }

    parent: Overlay.overlay
    // Popups do not inherit the screen's font; texts without their own take this one.
    font: MyApp.theme.bodyMedium
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0

    width: form === "page" || form === "sheet" ? windowWidth
         : Math.min(Math.max(preferredWidth, 280), windowWidth - 2 * insetHorizontal)
    height: form === "page" ? windowHeight
          : Math.min(implicitHeight, form === "sheet" ? windowHeight * 0.92 : windowHeight - 2 * insetVertical)
    x: (windowWidth - width) / 2
    y: form === "page" ? 0 : form === "sheet" ? windowHeight - height : (windowHeight - height) / 2

    onAboutToShow: { _result = undefined; _hasResult = false }
    onClosed: finished(_hasResult ? _result : undefined)

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 }
    }

    background: Rectangle {
        color: root.backgroundColor
        radius: root.form === "page" ? 0 : root.radius
        // Square bottom corners for the sheet against the window edge.
        Rectangle {
            visible: root.form === "sheet"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: root.radius
            color: root.backgroundColor
        }
    }

    onContentChanged: if (content) { content.parent = contentHolder; content.width = contentHolder.width }
    onChildChanged: if (child) child.parent = childHolder
    onPinnedFooterChanged: if (pinnedFooter) { pinnedFooter.parent = footerHolder; pinnedFooter.width = footerHolder.width }

    contentItem: ColumnLayout {
        spacing: 0

        DragHandle {
            visible: root.form === "sheet"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
        }

        // Header: page form has the close button first, sheet form last, the centred dialog none.
        RowLayout {
            objectName: "appDialog.header"
            visible: root.child === null && (root.title !== "" || root.form === "page")
            Layout.fillWidth: true
            Layout.margins: root.form === "page" ? 4 : root.titlePadding
            Layout.bottomMargin: root.form === "page" ? 4 : (root.form === "alert" ? 12 : 8)
            spacing: 8

            ToolButton {
                objectName: "appDialog.closeLeading"
                visible: root.form === "page" && root.showCloseButton
                text: "✕"
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Close")
                Accessible.name: qsTranslate("AppTranslations", "Close")
                onClicked: root.close()
            }
            Label {
                objectName: "appDialog.title"
                Layout.fillWidth: true
                text: root.title
                font: root.form === "sheet" && !root.showCloseButton ? MyApp.theme.titleLarge
                                                                      : MyApp.theme.dialogTitleFont
                color: MyApp.theme.onSurface
                wrapMode: Text.WordWrap
            }
            ToolButton {
                objectName: "appDialog.closeTrailing"
                visible: root.form === "sheet" && root.showCloseButton
                text: "✕"
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Close")
                Accessible.name: qsTranslate("AppTranslations", "Close")
                onClicked: root.close()
            }
        }

        Rectangle {
            visible: root.form === "page" && root.child === null
            Layout.fillWidth: true
            implicitHeight: 1
            color: MyApp.theme.outline
        }

        Flickable {
            id: body
            objectName: "appDialog.body"
            visible: root.child === null && root.content !== null
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHolder.implicitHeight + 2 * root.contentPadding
            clip: true
            interactive: !(root.form === "page" && root.fullScreen) && contentHeight > height
            contentWidth: width
            contentHeight: root.form === "page" && root.fullScreen ? height
                         : contentHolder.implicitHeight + 2 * root.contentPadding
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: body.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

            Item {
                id: contentHolder
                x: root.contentPadding
                y: root.contentPadding
                width: body.width - 2 * root.contentPadding
                height: root.form === "page" && root.fullScreen ? body.height - 2 * root.contentPadding
                                                                 : implicitHeight
                implicitHeight: root.content ? root.content.implicitHeight : 0
                onWidthChanged: if (root.content) root.content.width = width
            }
        }

        Item {
            id: footerHolder
            objectName: "appDialog.pinnedFooter"
            visible: root.child === null && root.pinnedFooter !== null
            Layout.fillWidth: true
            Layout.leftMargin: root.contentPadding
            Layout.rightMargin: root.contentPadding
            Layout.topMargin: 12
            Layout.bottomMargin: root.actions.length > 0 ? 0 : root.contentPadding
            Layout.preferredHeight: root.pinnedFooter ? root.pinnedFooter.implicitHeight : 0
            onWidthChanged: if (root.pinnedFooter) root.pinnedFooter.width = width
            // A rule above it while the content scrolls beneath.
            Rectangle {
                visible: body.contentHeight > body.height
                anchors { left: parent.left; right: parent.right; bottom: parent.top; bottomMargin: 12 }
                anchors.leftMargin: -root.contentPadding
                anchors.rightMargin: -root.contentPadding
                height: 1
                color: MyApp.theme.outline
            }
        }

        Item {
            id: childHolder
            visible: root.child !== null
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: root.child ? root.child.implicitHeight : 0
            Layout.preferredWidth: root.child ? root.child.implicitWidth : 0
            onWidthChanged: if (root.child) root.child.width = width
            onHeightChanged: if (root.child) root.child.height = height
        }

        DialogActionBar {
            objectName: "appDialog.actions"
            visible: root.child === null && root.actions.length > 0
            Layout.fillWidth: true
            actions: root.actions
            mode: root._mobileForm ? "bar" : "dialog"
            topBorder: root.form === "page"
            padding: root._mobileForm ? 16 : root.actionsPadding
        }
    }
}
