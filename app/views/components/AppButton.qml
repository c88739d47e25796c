import QtQuick
import QtQuick.Controls
import Tarvellon

// The one button of the program, in the theme's four kinds: "filled" and "elevated" (orange, no
// shadow), "outlined" and "text". Inside a mobile action bar it takes the bar's flatter style.
Button {
    id: root

    property string variant: "filled"
    property bool mobileStyle: false

    readonly property var _theme: MyApp.theme
    readonly property bool _solid: variant === "filled" || variant === "elevated"

    readonly property color _fill: {
        if (_solid)
            return _theme.primary
        if (variant === "text" && mobileStyle)
            return "#F1F5F9"
        return variant === "outlined" ? _theme.surface : "transparent"
    }
    readonly property color _ink: {
        if (_solid)
            return mobileStyle ? "#FFFFFF" : _theme.onPrimary
        if (variant === "outlined")
            return _theme.outlinedButtonText
        return mobileStyle ? _theme.onSurface : _theme.textButtonText
    }

    Accessible.name: text
    implicitHeight: 44
    leftPadding: variant === "text" && !mobileStyle ? 12 : 20
    rightPadding: leftPadding
    font: _theme.buttonFont
    opacity: enabled ? 1 : 0.5

    contentItem: Label {
        text: root.text
        font: root.font
        color: root._ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 44
        radius: root._theme.buttonRadius
        color: root.down ? Qt.darker(root._fill, root._solid ? 1.08 : 1.04) : root._fill
        border.width: root.variant === "outlined" ? 1 : 0
        border.color: root._theme.outline
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root._ink
            opacity: root.hovered && !root.down ? 0.06 : 0
        }
    }
}
