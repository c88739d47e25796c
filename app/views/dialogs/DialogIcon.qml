import QtQuick
import QtQuick.Shapes

// The line icons of these dialogs, on a 24-unit grid in one colour.
Item {
    id: root

    property string name: ""
    property color color: "#0F172A"
    property real size: 20

    implicitWidth: size
    implicitHeight: size

    readonly property var _paths: ({
        "edit": "M12 20h9 M16.5 3.5a2.12 2.12 0 0 1 3 3L7 19l-4 1 1-4z",
        "person_add": "M16 21v-2a4 4 0 0 0-4-4H5a4 4 0 0 0-4 4v2 M12.5 7a4 4 0 1 1-8 0a4 4 0 1 1 8 0 M20 8v6 M23 11h-6",
        "check_circle": "M22 11.08V12a10 10 0 1 1-5.93-9.14 M22 4L12 14.01l-3-3",
        "system_update": "M23 4v6h-6 M1 20v-6h6 M3.51 9a9 9 0 0 1 14.85-3.36L23 10 M1 14l4.64 4.36A9 9 0 0 0 20.49 15",
        "download": "M21 15v4a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-4 M7 10l5 5 5-5 M12 15V3"
    })

    Shape {
        anchors.fill: parent
        scale: root.size / 24
        transformOrigin: Item.TopLeft
        width: 24
        height: 24
        ShapePath {
            strokeColor: root.color
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root._paths[root.name] || "" }
        }
    }
}
