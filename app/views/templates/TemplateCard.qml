import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One layout of the gallery: its sketch, name, description and tags, a preview button, and the badge
// ribbon. Tapping the card chooses it; the preview button only previews.
Item {
    id: root

    required property int templateId
    required property string name
    required property string desc
    required property string format
    required property string family
    required property string iconName
    required property string badge
    required property string sketch

    property bool chosen: false
    property color accent: "#EB5C10"
    property bool compact: false

    signal choose(int templateId)
    signal preview(int templateId)

    readonly property color _ink: chosen ? accent : "#0F172A"

    objectName: "templates.card." + templateId
    Accessible.role: Accessible.Button
    Accessible.name: name

    Rectangle {
        id: glow
        anchors.fill: card
        anchors.margins: -4
        radius: card.radius + 4
        color: "transparent"
        border.width: 4
        border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, root.chosen ? 0.18 : 0)
        Behavior on border.color { ColorAnimation { duration: 250 } }
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 14
        color: "#FFFFFF"
        clip: true
        border.width: root.chosen ? 2.5 : 1
        border.color: root.chosen ? root.accent : "#E2E8F0"
        Behavior on border.width { NumberAnimation { duration: 250 } }
        Behavior on border.color { ColorAnimation { duration: 250 } }

        MouseArea {
            objectName: "templates.card." + root.templateId + ".area"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.choose(root.templateId)
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: card.border.width
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "#F1F5F9"
                TemplateSketch {
                    anchors.fill: parent
                    anchors.margins: root.compact ? 10 : 16
                    kind: root.sketch
                    accent: root.chosen ? root.accent : "#94A3B8"
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.margins: root.compact ? 10 : 14
                spacing: root.compact ? 4 : 6

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    TemplateIcon { name: root.iconName; size: 16; color: root._ink }
                    Label {
                        Layout.fillWidth: true
                        text: root.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: root.compact ? 13 : 14
                        font.weight: Font.DemiBold
                        color: root._ink
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: root.desc
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: root.compact ? 11 : 12
                    color: "#64748B"
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    TemplateTag { text: root.format; accent: root.accent; active: root.chosen }
                    TemplateTag { text: root.family; accent: root.accent; active: root.chosen }
                    Item { Layout.fillWidth: true }
                    ToolButton {
                        objectName: "templates.card." + root.templateId + ".preview"
                        implicitWidth: 32
                        implicitHeight: 32
                        padding: 0
                        Accessible.name: qsTranslate("AppTranslations", "Preview")
                        ToolTip.visible: hovered
                        ToolTip.text: Accessible.name
                        contentItem: TemplateIcon { name: "zoom"; size: 18; color: "#475569" }
                        onClicked: root.preview(root.templateId)
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "templates.card." + root.templateId + ".badge"
        visible: root.badge !== ""
        x: 0
        y: 12
        height: 20
        width: badgeText.implicitWidth + 16
        color: root.accent
        radius: 4
        Rectangle { width: 4; height: parent.height; color: parent.color } // square against the card's edge
        Label {
            id: badgeText
            anchors.centerIn: parent
            text: root.badge
            color: "#FFFFFF"
            font.pixelSize: 10
            font.weight: Font.Bold
        }
    }

    Rectangle {
        visible: root.chosen
        anchors { top: parent.top; right: parent.right; margins: 10 }
        width: 24
        height: 24
        radius: 12
        color: root.accent
        TemplateIcon { anchors.centerIn: parent; name: "check"; size: 14; color: "#FFFFFF"; strokeWidth: 3 }
    }
}
