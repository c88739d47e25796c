import QtQuick
import QtQuick.Shapes

// A line icon of the New Invoice screen on a 24-unit grid, in one colour.
Item {
    id: root

    property string name: ""
    property color color: "#0F172A"
    property real size: 20
    property real strokeWidth: 2

    implicitWidth: size
    implicitHeight: size

    readonly property string _person: "M16 21v-2a4 4 0 0 0-4-4H5a4 4 0 0 0-4 4v2 M12.5 7a4 4 0 1 1-8 0a4 4 0 1 1 8 0"
    readonly property var _paths: ({
        "person_pin": "M12 2a7 7 0 0 0-7 7c0 5.2 7 13 7 13s7-7.8 7-13a7 7 0 0 0-7-7z M14.5 8.5a2.5 2.5 0 1 1-5 0a2.5 2.5 0 1 1 5 0",
        "local_shipping": "M1 3h15v13H1z M16 8h4l3 3v5h-7z M8 18.5a2.5 2.5 0 1 1-5 0a2.5 2.5 0 1 1 5 0 M21 18.5a2.5 2.5 0 1 1-5 0a2.5 2.5 0 1 1 5 0",
        "search": "M19 11a8 8 0 1 1-16 0a8 8 0 1 1 16 0 M21 21l-4.35-4.35",
        "chevron_down": "M6 9l6 6 6-6",
        "edit": "M12 20h9 M16.5 3.5a2.12 2.12 0 0 1 3 3L7 19l-4 1 1-4z",
        "inventory": "M21 16V8a2 2 0 0 0-1-1.73l-7-4a2 2 0 0 0-2 0l-7 4A2 2 0 0 0 3 8v8a2 2 0 0 0 1 1.73l7 4a2 2 0 0 0 2 0l7-4A2 2 0 0 0 21 16z M3.27 6.96L12 12.01l8.73-5.05 M12 22.08V12",
        "boxes": "M2 13h9v8H2z M13 13h9v8h-9z M7.5 4h9v8h-9z",
        "money": "M2 6h20v12H2z M14.5 12a2.5 2.5 0 1 1-5 0a2.5 2.5 0 1 1 5 0 M6 12h.01 M18 12h.01",
        "refresh": "M23 4v6h-6 M1 20v-6h6 M3.51 9a9 9 0 0 1 14.85-3.36L23 10 M1 14l4.64 4.36A9 9 0 0 0 20.49 15",
        "receipt": "M5 3v18l2.5-1.5L10 21l2-1.5 2 1.5 2.5-1.5L19 21V3l-2.5 1.5L14 3l-2 1.5L10 3 7.5 4.5z M9 9h6 M9 13h6",
        "checklist": "M10 6h11 M10 12h11 M10 18h11 M3 6l1.5 1.5L7 5 M3 12l1.5 1.5L7 11 M3 18l1.5 1.5L7 17",
        "eye": "M1 12s4-8 11-8 11 8 11 8-4 8-11 8-11-8-11-8z M15 12a3 3 0 1 1-6 0a3 3 0 1 1 6 0",
        "calendar": "M3 5h18v17H3z M16 2v5 M8 2v5 M3 10h18",
        "plus": "M12 5v14 M5 12h14",
        "delete": "M3 6h18 M19 6l-1 14a2 2 0 0 1-2 2H8a2 2 0 0 1-2-2L5 6 M10 11v6 M14 11v6 M9 6V4a1 1 0 0 1 1-1h4a1 1 0 0 1 1 1v2",
        "basket": "M4 10h16l-1.6 10.2a1 1 0 0 1-1 .8H6.6a1 1 0 0 1-1-.8z M2 10h20 M8 10l4-7 4 7 M10 14v3 M14 14v3",
        "warning": "M10.29 3.86L1.82 18a2 2 0 0 0 1.71 3h16.94a2 2 0 0 0 1.71-3L13.71 3.86a2 2 0 0 0-3.42 0z M12 9v4 M12 17h.01",
        "location": "M21 10c0 7-9 13-9 13s-9-6-9-13a9 9 0 0 1 18 0z M15 10a3 3 0 1 1-6 0a3 3 0 1 1 6 0",
        "flight_takeoff": "M2 21h20 M3 14.5l3.5 2.5 14.2-6.4a1.8 1.8 0 0 0-1.5-3.3L14 9.5 7 6.5l-2 1 5 4.2-3.5 1.6-2.3-1.3-1.7.8z",
        "info": "M22 12a10 10 0 1 1-20 0a10 10 0 1 1 20 0 M12 16v-4 M12 8h.01",
        "person_add": _person + " M20 8v6 M23 11h-6",
        "person_search": _person + " M22.5 20.5l-1.6-1.6 M21.5 16.5a2.5 2.5 0 1 1-5 0a2.5 2.5 0 1 1 5 0",
        "review": "M9 11l3 3L22 4 M21 12v7a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h11",
        "check": "M20 6L9 17l-5-5",
        "tag": "M20.59 13.41l-7.17 7.17a2 2 0 0 1-2.83 0L2 12V2h10l8.59 8.59a2 2 0 0 1 0 2.82z M7 7h.01",
        "close": "M18 6L6 18 M6 6l12 12",
        "phone": "M22 16.92v3a2 2 0 0 1-2.18 2 19.79 19.79 0 0 1-8.63-3.07 19.5 19.5 0 0 1-6-6 19.79 19.79 0 0 1-3.07-8.67A2 2 0 0 1 4.11 2h3a2 2 0 0 1 2 1.72c.13.96.36 1.9.7 2.81a2 2 0 0 1-.45 2.11L8.09 9.91a16 16 0 0 0 6 6l1.27-1.27a2 2 0 0 1 2.11-.45c.91.34 1.85.57 2.81.7A2 2 0 0 1 22 16.92z",
        "mail": "M4 4h16a2 2 0 0 1 2 2v12a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2z M22 6l-10 7L2 6"
    })

    Shape {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4
        layer.smooth: true
        visible: root._paths[root.name] !== undefined

        ShapePath {
            scale: Qt.size(root.size / 24, root.size / 24)
            strokeColor: root.color
            strokeWidth: root.strokeWidth * root.size / 24
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root._paths[root.name] !== undefined ? root._paths[root.name] : "" }
        }
    }
}
