import QtQuick
import QtQuick.Shapes

// A small line-drawn icon on a 24 × 24 grid, stroked in one colour.
Item {
    id: root

    property string name: ""
    property color color: "white"
    property real lineWidth: 2

    implicitWidth: 20
    implicitHeight: 20

    readonly property var _paths: ({
        "receipt": "M6 3 H18 V21 L15.5 19.5 L13 21 L10.5 19.5 L8 21 L6 19.5 Z M9 8 H15 M9 12 H15 M9 16 H12",
        "box": "M12 3 L20 7.5 V16.5 L12 21 L4 16.5 V7.5 Z M4 7.5 L12 12 L20 7.5 M12 12 V21",
        "wallet": "M4 7 H18 A2 2 0 0 1 20 9 V18 A2 2 0 0 1 18 20 H6 A2 2 0 0 1 4 18 Z M4 7 L15 4 V7 M15 12.5 H20 V15.5 H15 Z",
        "shop": "M3 9 L5 4 H19 L21 9 Z M5 9 V20 H19 V9 M10 20 V14 H14 V20",
        "lock": "M6 11 H18 V20 H6 Z M8.5 11 V8 A3.5 3.5 0 0 1 15.5 8 V11 M12 14.5 V16.5",
        "check": "M5 12.5 L10 17.5 L19 7",
        "forward": "M4 12 H19 M13 6 L19 12 L13 18",
        "back": "M20 12 H5 M11 6 L5 12 L11 18",
        "sparkle": "M12 3 L13.8 10.2 L21 12 L13.8 13.8 L12 21 L10.2 13.8 L3 12 L10.2 10.2 Z",
        "phone": "M8.5 3 H15.5 A1.5 1.5 0 0 1 17 4.5 V19.5 A1.5 1.5 0 0 1 15.5 21 H8.5 A1.5 1.5 0 0 1 7 19.5 V4.5 A1.5 1.5 0 0 1 8.5 3 Z M11 18 H13",
        "mail": "M3.5 6 H20.5 V18 H3.5 Z M3.5 6 L12 12.5 L20.5 6",
        "pin": "M12 21 C8.5 16.5 6 13.5 6 10 A6 6 0 0 1 18 10 C18 13.5 15.5 16.5 12 21 Z M12 8 A2 2 0 1 1 12 12 A2 2 0 1 1 12 8",
        "bank": "M3 9.5 L12 4 L21 9.5 Z M5.5 10 V17.5 M10 10 V17.5 M14 10 V17.5 M18.5 10 V17.5 M3 20 H21",
        "hash": "M10 4 L8 20 M16 4 L14 20 M4.5 9 H20 M4 15 H19.5",
        "shield": "M12 3 L19 6 V11 C19 15.5 16 19 12 21 C8 19 5 15.5 5 11 V6 Z M9 12 L11 14 L15 10"
    })

    Shape {
        anchors.centerIn: parent
        width: 24
        height: 24
        scale: Math.min(root.width, root.height) / 24
        antialiasing: true

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root._paths[root.name] || "" }
        }
    }
}
