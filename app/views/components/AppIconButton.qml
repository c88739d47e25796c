import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tarvellon

// AppButton with an icon before its text, a spinner in the icon's place while `busy`, and an optional
// fill of its own (the red of a destructive action).
AppButton {
    id: root

    property string iconName: ""
    property bool busy: false
    property color fill: "transparent"
    readonly property bool _ownFill: fill.a > 0
    readonly property color ink: _ownFill ? "#FFFFFF" : _ink

    contentItem: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        BusyIndicator {
            visible: root.busy
            running: visible
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            padding: 0
            Material.accent: root.ink
        }
        NavIcon {
            visible: !root.busy && root.iconName !== ""
            name: root.iconName
            color: root.ink
            size: 18
        }
        Label {
            Layout.maximumWidth: root.availableWidth - (root.busy || root.iconName !== "" ? 26 : 0)
            text: root.text
            font: root.font
            color: root.ink
            elide: Text.ElideRight
        }
        Item { Layout.fillWidth: true }
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 44
        radius: root._theme.buttonRadius
        readonly property color base: root._ownFill ? root.fill : root._fill
        color: root.down ? Qt.darker(base, 1.08) : base
        border.width: root.variant === "outlined" && !root._ownFill ? 1 : 0
        border.color: root._theme.outline
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.ink
            opacity: root.hovered && !root.down ? 0.06 : 0
        }
    }
}
