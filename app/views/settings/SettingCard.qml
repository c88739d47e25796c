import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One card of the settings screen: the icon on a tinted square, the title above the grey subtitle,
// and at the right the trailing control, the spinner while busy, or a chevron when it can be tapped.
AbstractButton {
    id: root

    property string title: ""
    property string subtitle: ""
    property string iconName: "settings"
    property color accent: "#EB5C10"
    property bool actionable: true
    property bool busy: false
    // Put in place of the chevron (a switch, a badge); null for none.
    property Component trailing: null

    implicitHeight: Math.max(72, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12
    hoverEnabled: actionable
    focusPolicy: actionable ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: title

    background: Rectangle {
        color: root.actionable && root.hovered ? MyApp.theme.tableRowHover : MyApp.theme.surface
        radius: MyApp.theme.cardRadius
        border.width: 1
        border.color: MyApp.theme.outline
    }

    contentItem: RowLayout {
        id: row
        spacing: 14

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 10
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.10)
            NavIcon { anchors.centerIn: parent; name: root.iconName; color: root.accent; size: 20 }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: root.objectName !== "" ? root.objectName + ".title" : ""
                Layout.fillWidth: true
                text: root.title
                font: MyApp.theme.titleMedium
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
            Label {
                objectName: root.objectName !== "" ? root.objectName + ".subtitle" : ""
                Layout.fillWidth: true
                visible: text !== ""
                text: root.subtitle
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
                wrapMode: Text.WordWrap
            }
        }
        BusyIndicator {
            objectName: root.objectName !== "" ? root.objectName + ".spinner" : ""
            visible: root.busy
            running: root.busy
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
        }
        Loader {
            visible: !root.busy && root.trailing !== null
            active: root.trailing !== null
            sourceComponent: root.trailing
        }
        NavIcon {
            visible: !root.busy && root.trailing === null && root.actionable
            name: "chevron_right"
            color: MyApp.theme.textMuted
            size: 20
        }
    }
}
