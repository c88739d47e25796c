import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The mobile form of AppMenuButton: a bottom sheet with a heading, up to three quick tiles and the
// rows. Choosing closes it with that entry's value; the barrier, Escape or dragging it down close it
// with nothing. `finished(value, chosen)` reports either way.
Popup {
    id: root
    objectName: "appMenuSheet"

    property var rows: []
    property var tiles: []
    property string title: ""
    property string subtitle: ""

    signal finished(var value, bool chosen)

    property var _value: undefined
    property bool _chosen: false
    property real _dragOffset: 0

    function choose(value) {
        _value = value
        _chosen = true
        close()
    }

    readonly property Item _window: Overlay.overlay
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: _window ? _window.width : 0
    height: Math.min(implicitHeight, (_window ? _window.height : 0) * 0.85)
    x: 0
    y: (_window ? _window.height : 0) - height + _dragOffset

    onAboutToShow: { _value = undefined; _chosen = false; _dragOffset = 0 }
    onClosed: finished(_value, _chosen)

    enter: Transition {
        NumberAnimation { property: "_dragOffset"; from: root.height; to: 0; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }

    background: Rectangle {
        color: "#FFFFFF"
        radius: 20
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 20
            color: "#FFFFFF"
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        // Dragging the sheet down far enough dismisses it; a short drag springs back.
        DragHandler {
            target: null
            xAxis.enabled: false
            onTranslationChanged: root._dragOffset = Math.max(0, translation.y)
            onActiveChanged: {
                if (active)
                    return
                if (root._dragOffset > 80)
                    root.close()
                else
                    root._dragOffset = 0
            }
        }

        DragHandle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 12
            spacing: 2
            Label {
                objectName: "appMenuSheet.title"
                Layout.fillWidth: true
                text: root.title
                font: MyApp.theme.titleLarge
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                objectName: "appMenuSheet.subtitle"
                visible: root.subtitle !== ""
                Layout.fillWidth: true
                text: root.subtitle
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }

        RowLayout {
            objectName: "appMenuSheet.tiles"
            visible: root.tiles.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            spacing: 8
            Repeater {
                model: root.tiles
                delegate: AppMenuQuickTile {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    entry: modelData
                    onClicked: root.choose(modelData.value)
                }
            }
        }

        Rectangle {
            objectName: "appMenuSheet.divider"
            visible: root.rows.length > 0
            Layout.fillWidth: true
            implicitHeight: 1
            color: MyApp.theme.outline
        }

        ListView {
            id: rowList
            objectName: "appMenuSheet.rows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            Layout.bottomMargin: 8
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            model: root.rows
            delegate: AppMenuSheetRow {
                required property var modelData
                width: rowList.width
                entry: modelData
                onClicked: root.choose(modelData.value)
            }
        }
    }
}
