import QtQuick
import QtQuick.Shapes

// A line icon on a 24-unit grid in one colour, for the template gallery and the invoice PDF screen.
Item {
    id: root

    property string name: ""
    property color color: "#0F172A"
    property real size: 20
    property real strokeWidth: 2

    implicitWidth: size
    implicitHeight: size

    readonly property string _page: "M14 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8z M14 2v6h6"
    readonly property var _paths: ({
        "document": _page + " M16 13H8 M16 17H8 M10 9H8",
        "sparkles": "M12 3l1.8 5.2L19 10l-5.2 1.8L12 17l-1.8-5.2L5 10l5.2-1.8z M19 15l.8 2.2L22 18l-2.2.8L19 21l-.8-2.2L16 18l2.2-.8z",
        "sidebar": "M3 3h18v18H3z M9 3v18",
        "receipt": "M6 2v20l2-1.5L10 22l2-1.5 2 1.5 2-1.5 2 1.5V2l-2 1.5L14 2l-2 1.5L10 2 8 3.5z M9 8h6 M9 12h6 M9 16h3",
        "truck": "M1 3h15v13H1z M16 8h4l3 3v5h-7z M8 18.5a2.5 2.5 0 1 1-5 0a2.5 2.5 0 1 1 5 0 M21 18.5a2.5 2.5 0 1 1-5 0a2.5 2.5 0 1 1 5 0",
        "qr": "M3 3h7v7H3z M14 3h7v7h-7z M3 14h7v7H3z M14 14h3v3h-3z M18 18h3v3h-3z M18 14h3 M14 18v3",
        "checklist": "M9 6h12 M9 12h12 M9 18h12 M3 6l1.5 1.5L7 5 M3 12l1.5 1.5L7 11 M3 18l1.5 1.5L7 17",
        "copies": "M8 8h12v14H8z M4 16V2h12",
        "form": _page + " M8 13l2 2 4-4 M8 18h8",
        "search": "M19 11a8 8 0 1 1-16 0a8 8 0 1 1 16 0 M21 21l-4.35-4.35",
        "search_off": "M19 11a8 8 0 1 1-16 0a8 8 0 1 1 16 0 M21 21l-4.35-4.35 M8 8l6 6 M14 8l-6 6",
        "close": "M18 6L6 18 M6 6l12 12",
        "check": "M5 12.5l5 5 9-10",
        "check_circle": "M22 12a10 10 0 1 1-20 0a10 10 0 1 1 20 0 M7.5 12.5l3 3 6-6",
        "palette": "M12 2a10 10 0 0 0 0 20c1.1 0 2-.9 2-2 0-.5-.2-1-.5-1.3-.3-.4-.5-.8-.5-1.3 0-1.1.9-2 2-2h2.4A5.6 5.6 0 0 0 22 10c0-4.4-4.5-8-10-8z M7.5 11a1 1 0 1 1 0 .01 M10.5 7a1 1 0 1 1 0 .01 M15.5 7.5a1 1 0 1 1 0 .01",
        "brush": "M9.06 11.9l8.07-8.06a2.85 2.85 0 1 1 4.03 4.03l-8.06 8.08 M7.07 14.94c-1.66 0-3 1.35-3 3.02 0 1.33-2.5 1.52-2 2.02 1.08 1.1 2.49 2.02 4 2.02 2.2 0 4-1.8 4-4.04a3.01 3.01 0 0 0-3-3.02z",
        "image": "M3 3h18v18H3z M10 8.5a1.5 1.5 0 1 1-3 0a1.5 1.5 0 1 1 3 0 M21 15l-5-5L5 21",
        "broken_image": "M3 3h18v8 M21 15v6H3V3 M3 15l5-5 4 4 M14 12l3-3 4 4 M21 11l-4 4",
        "cloud_upload": "M16 16l-4-4-4 4 M12 12v9 M20.39 18.39A5 5 0 0 0 18 9h-1.26A8 8 0 1 0 3 16.3",
        "preview": "M1 12s4-8 11-8 11 8 11 8-4 8-11 8-11-8-11-8z M15 12a3 3 0 1 1-6 0a3 3 0 1 1 6 0",
        "zoom": "M19 11a8 8 0 1 1-16 0a8 8 0 1 1 16 0 M21 21l-4.35-4.35 M11 8v6 M8 11h6",
        "save": "M19 21H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h11l5 5v11a2 2 0 0 1-2 2z M17 21v-8H7v8 M7 3v5h8",
        "grid": "M3 3h7v7H3z M14 3h7v7h-7z M14 14h7v7h-7z M3 14h7v7H3z",
        "calendar": "M3 4h18v18H3z M16 2v4 M8 2v4 M3 10h18",
        "edit_calendar": "M3 4h18v8 M16 2v4 M8 2v4 M3 10h18 M3 4v18h8 M19.5 14.5a1.5 1.5 0 0 1 2 2L16 22l-3 1 1-3z",
        "pdf": _page + " M8 19v-6h2a2 2 0 0 1 0 4H8",
        "folder": "M22 19a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h5l2 3h9a2 2 0 0 1 2 2z"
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
