import QtQuick
import QtQuick.Shapes

// A soft coloured circle that fades out towards its edge.
Item {
    id: root

    property real diameter: 400
    property color color: "#F06A32"

    width: diameter
    height: diameter

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: root.diameter / 2
                centerY: root.diameter / 2
                centerRadius: root.diameter / 2
                focalX: centerX
                focalY: centerY
                GradientStop { position: 0.0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.42) }
                GradientStop { position: 0.55; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.14) }
                GradientStop { position: 1.0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.0) }
            }
            PathAngleArc {
                centerX: root.diameter / 2
                centerY: root.diameter / 2
                radiusX: root.diameter / 2
                radiusY: root.diameter / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
}
