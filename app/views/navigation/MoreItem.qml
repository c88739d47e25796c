import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A row of the More tab: icon, label and a chevron; the destructive row is red and has no chevron.
AbstractButton {
    id: root

    property string iconName: ""
    property string label: ""
    property bool destructive: false

    signal tapped()

    readonly property color _ink: destructive ? "#DC2626" : MyApp.theme.onSurface

    Accessible.role: Accessible.Button
    Accessible.name: label
    implicitHeight: Scaled.h(52)
    hoverEnabled: true
    leftPadding: Scaled.w(16)
    rightPadding: Scaled.w(14)
    onClicked: tapped()

    background: Rectangle {
        color: root.down ? "#F1F5F9" : "transparent"
    }

    contentItem: RowLayout {
        spacing: Scaled.w(14)
        NavIcon {
            name: root.iconName
            color: root.destructive ? "#DC2626" : MyApp.theme.textMuted
            size: Scaled.sp(22)
        }
        Label {
            Layout.fillWidth: true
            text: root.label
            font.pixelSize: Scaled.sp(15)
            font.weight: root.destructive ? Font.DemiBold : Font.Normal
            color: root._ink
            elide: Text.ElideRight
        }
        NavIcon {
            visible: !root.destructive
            name: "chevron_right"
            color: MyApp.theme.textHint
            size: Scaled.sp(18)
        }
    }
}
