import QtQuick
import QtQuick.Layouts

// A white page sketch of a layout: bars and blocks in the accent colour and in translucent black.
// "thermal" is a narrow receipt, "structured" a ruled invoice with a party block, "standard" the rest.
Item {
    id: root

    property string kind: "standard"
    property color accent: "#94A3B8"

    readonly property bool _thermal: kind === "thermal"
    readonly property bool _structured: kind === "structured"
    readonly property real _shape: _thermal ? 0.6 : 0.707
    // The page fits the room given, keeping its shape; sizes below are on an 80-wide page.
    readonly property real _pageWidth: Math.min(width, height * _shape)
    readonly property real _u: _pageWidth / 80

    function tinted(alpha) { return Qt.rgba(accent.r, accent.g, accent.b, alpha) }

    Rectangle {
        id: page
        anchors.centerIn: parent
        width: root._pageWidth
        height: width / root._shape
        color: "#FFFFFF"
        radius: 3
        border.color: Qt.rgba(0, 0, 0, 0.06)

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 7 * root._u
            spacing: 4 * root._u

            // Header.
            Item {
                Layout.fillWidth: true
                implicitHeight: (root._thermal ? 8 : root._structured ? 20 : 12) * root._u
                Column {
                    visible: root._thermal
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 2 * root._u
                    SketchBar { unit: root._u; w: 20; h: 4; color: root.accent; anchors.horizontalCenter: parent.horizontalCenter }
                    SketchBar { unit: root._u; w: 30; h: 2; anchors.horizontalCenter: parent.horizontalCenter }
                }
                Rectangle {
                    visible: root._structured
                    width: 20 * root._u; height: 20 * root._u; radius: 4 * root._u
                    color: root.accent
                }
                SketchBar { unit: root._u;
                    visible: root._structured
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    w: 30; h: 4
                    color: root.tinted(0.6)
                }
                SketchBar { unit: root._u;
                    visible: !root._thermal && !root._structured
                    anchors.verticalCenter: parent.verticalCenter
                    w: 24; h: 6
                    color: root.accent
                }
                Rectangle {
                    visible: !root._thermal && !root._structured
                    anchors.right: parent.right
                    width: 16 * root._u; height: 12 * root._u; radius: 4 * root._u
                    color: root.tinted(0.2)
                }
            }

            // Parties.
            RowLayout {
                visible: !root._thermal
                Layout.fillWidth: true
                spacing: 4 * root._u
                Column {
                    Layout.preferredWidth: (root._structured ? 1 / 3 : 1 / 2) * (page.width - 14 * root._u)
                    spacing: 2 * root._u
                    SketchBar { unit: root._u; w: 30 }
                    SketchBar { unit: root._u; w: 20 }
                    SketchBar { unit: root._u; w: 24 }
                    SketchBar { unit: root._u; visible: root._structured; w: 26; h: 3; color: root.tinted(0.4) }
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 2 * root._u
                    SketchBar { unit: root._u; w: 20; anchors.right: parent.right }
                    SketchBar { unit: root._u; w: 26; anchors.right: parent.right }
                }
            }

            // Item table: a thin frame over the remaining height.
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "transparent"
                border.color: Qt.rgba(0, 0, 0, 0.12)
                border.width: 1
                radius: 2
                Column {
                    anchors.fill: parent
                    anchors.margins: 3 * root._u
                    spacing: 3 * root._u
                    Repeater {
                        model: root._thermal ? 5 : 4
                        Item {
                            required property int index
                            width: parent.width
                            height: 2 * root._u
                            SketchBar { unit: root._u; w: index % 2 === 0 ? 24 : 16 }
                            SketchBar { unit: root._u; w: 10; anchors.right: parent.right }
                        }
                    }
                }
            }

            // Total.
            Item {
                Layout.fillWidth: true
                implicitHeight: 5 * root._u
                SketchBar { unit: root._u;
                    anchors.horizontalCenter: root._thermal ? parent.horizontalCenter : undefined
                    anchors.right: root._thermal ? undefined : parent.right
                    w: root._thermal ? 24 : 32
                    h: root._thermal ? 3 : 5
                    color: root.accent
                }
            }
        }
    }
}
