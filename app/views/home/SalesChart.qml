import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Tarvellon

// A line over a list of values (index i at x = i), 4 wide, with a fade of its colour below it from
// 30 % to nothing; y runs from 0 to 1.2 times the largest value. Hovering within 10 px of a point
// shows its value. Changes of the values move the line over 150 ms.
Item {
    id: root

    property var values: []
    property color lineColor: "#F06A32"
    // The tooltip's text of a value.
    property var formatValue: (v) => String(v)

    readonly property int count: values ? values.length : 0
    readonly property real ceiling: {
        let m = 0
        for (let i = 0; i < count; ++i)
            m = Math.max(m, values[i])
        return m > 0 ? m * 1.2 : 1
    }
    // The plotted values, each animated towards its target.
    property var shown: []
    property real progress: 1
    property var _from: []

    onValuesChanged: {
        _from = shown.length === count ? shown.slice() : Array(count).fill(0)
        progress = 0
        moving.restart()
    }
    NumberAnimation on progress { id: moving; from: 0; to: 1; duration: 150; easing.type: Easing.Linear; running: false }
    onProgressChanged: {
        const next = []
        for (let i = 0; i < count; ++i)
            next.push(_from[i] + (values[i] - _from[i]) * progress)
        shown = next
    }

    function xAt(i) { return count > 1 ? i * width / (count - 1) : width / 2 }
    function yAt(v) { return height - 2 - (v / ceiling) * (height - 4) }
    // The point within 10 px of x, or -1.
    function pointNear(x) {
        for (let i = 0; i < count; ++i) {
            if (Math.abs(xAt(i) - x) <= 10)
                return i
        }
        return -1
    }

    Label {
        objectName: "home.chart.empty"
        anchors.centerIn: parent
        visible: root.count === 0
        text: qsTranslate("AppTranslations", "No data available")
        color: MyApp.theme.textMuted
    }

    Shape {
        anchors.fill: parent
        visible: root.count > 0
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4

        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 0; y2: root.height
                GradientStop { position: 0; color: Qt.rgba(root.lineColor.r, root.lineColor.g, root.lineColor.b, 0.3) }
                GradientStop { position: 1; color: Qt.rgba(root.lineColor.r, root.lineColor.g, root.lineColor.b, 0) }
            }
            startX: root.xAt(0); startY: root.height
            PathPolyline {
                path: {
                    const pts = [Qt.point(root.xAt(0), root.height)]
                    for (let i = 0; i < root.shown.length; ++i)
                        pts.push(Qt.point(root.xAt(i), root.yAt(root.shown[i])))
                    pts.push(Qt.point(root.xAt(Math.max(0, root.shown.length - 1)), root.height))
                    return pts
                }
            }
        }
        ShapePath {
            strokeColor: root.lineColor
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathPolyline {
                path: {
                    const pts = []
                    for (let i = 0; i < root.shown.length; ++i)
                        pts.push(Qt.point(root.xAt(i), root.yAt(root.shown[i])))
                    return pts
                }
            }
        }
    }

    HoverHandler { id: hover }
    TapHandler { id: tap }

    readonly property point _probe: hover.hovered ? hover.point.position : tap.point.position
    readonly property int hoveredPoint: (hover.hovered || tap.pressed) ? pointNear(_probe.x) : -1

    Rectangle {
        objectName: "home.chart.tooltip"
        visible: root.hoveredPoint >= 0
        readonly property real px: visible ? root.xAt(root.hoveredPoint) : 0
        readonly property real py: visible ? root.yAt(root.values[root.hoveredPoint]) : 0
        width: Math.min(120, tipText.implicitWidth + 16)
        height: tipText.implicitHeight + 10
        x: Math.max(0, Math.min(root.width - width, px - width / 2))
        y: Math.max(0, py - height - 10)
        radius: 6
        color: Qt.rgba(root.lineColor.r, root.lineColor.g, root.lineColor.b, 0.8)
        Label {
            id: tipText
            objectName: "home.chart.tooltipText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 104)
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            text: root.hoveredPoint >= 0 ? root.formatValue(root.values[root.hoveredPoint]) : ""
            font.weight: Font.Bold
            color: "white"
        }
    }
}
