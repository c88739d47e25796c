import QtQuick
import QtQuick.Controls
import Tarvellon

// The one button of the program, in the theme's four kinds: "filled" and "elevated" (orange, no
// shadow), "outlined" and "text". Inside a mobile action bar it takes the bar's flatter style.
Button {
    id: root

    property string variant: "filled"
    property bool mobileStyle: false
    // "danger": white on red, for the button that overwrites or deletes.
    property string tone: ""

    readonly property var _theme: MyApp.theme
    readonly property bool _solid: variant === "filled" || variant === "elevated"

    readonly property color _fill: {
        if (_solid)
            return tone === "danger" ? "#DC2626" : _theme.primary
        if (variant === "text" && mobileStyle)
            return "#F1F5F9"
        return variant === "outlined" ? _theme.surface : "transparent"
    }
    readonly property color _ink: {
        if (_solid)
            return mobileStyle || tone === "danger" ? "#FFFFFF" : _theme.onPrimary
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

    // A line icon before the text, by its NavIcon name; none when empty.
    property string iconName: ""

    contentItem: Item {
        implicitWidth: (icon.visible ? icon.width + 8 : 0) + label.implicitWidth
        implicitHeight: Math.max(label.implicitHeight, icon.visible ? icon.height : 0)
        Row {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.implicitWidth)
            spacing: 8
            NavIcon {
                id: icon
                visible: root.iconName !== ""
                name: root.iconName
                color: root._ink
                size: 18
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                id: label
                width: parent.width - (icon.visible ? icon.width + 8 : 0)
                text: root.text
                font: root.font
                color: root._ink
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
            }
        }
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
