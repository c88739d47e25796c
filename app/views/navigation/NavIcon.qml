import QtQuick
import QtQuick.Shapes

// A line icon on a 24-unit grid, drawn in one colour. Names are the navigation table's and the menus'.
Item {
    id: root

    property string name: ""
    property color color: "#0F172A"
    property real size: 20
    property real strokeWidth: 2

    implicitWidth: size
    implicitHeight: size

    readonly property string _file: "M14 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8z M14 2v6h6"
    readonly property var _paths: ({
        "house": "M3 9l9-7 9 7v11a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z M9 22V12h6v10",
        "receipt_long": "M4 2v20l2-1 2 1 2-1 2 1 2-1 2 1 2-1 2 1V2l-2 1-2-1-2 1-2-1-2 1-2-1-2 1z M8 7h8 M8 11h8 M8 15h5",
        "receipt": "M5 3v18l2.5-1.5L10 21l2-1.5 2 1.5 2.5-1.5L19 21V3l-2.5 1.5L14 3l-2 1.5L10 3 7.5 4.5z M9 9h6 M9 13h6",
        "request_quote": _file + " M16 13H8 M16 17H8 M10 9H8",
        "document_return": _file + " M10 19l-3-3 3-3 M7 16h6a2 2 0 0 0 0-4h-1",
        "document_add": _file + " M12 18v-6 M9 15h6",
        "pdf_file": _file + " M8 19v-6h2a2 2 0 0 1 0 4H8",
        "file_download": _file + " M12 11v7 M9 15l3 3 3-3",
        "cloud_download": "M8 17l4 4 4-4 M12 12v9 M20.88 18.09A5 5 0 0 0 18 9h-1.26A8 8 0 1 0 3 16.29",
        "people": "M17 21v-2a4 4 0 0 0-4-4H5a4 4 0 0 0-4 4v2 M13 7a4 4 0 1 1-8 0a4 4 0 1 1 8 0 M23 21v-2a4 4 0 0 0-3-3.87 M16 3.13a4 4 0 0 1 0 7.75",
        "inventory": "M21 16V8a2 2 0 0 0-1-1.73l-7-4a2 2 0 0 0-2 0l-7 4A2 2 0 0 0 3 8v8a2 2 0 0 0 1 1.73l7 4a2 2 0 0 0 2 0l7-4A2 2 0 0 0 21 16z M3.27 6.96L12 12.01l8.73-5.05 M12 22.08V12 M7.5 4.21l9 5.19",
        "local_shipping": "M1 3h15v13H1z M16 8h4l3 3v5h-7z M8 18.5a2.5 2.5 0 1 1-5 0a2.5 2.5 0 1 1 5 0 M21 18.5a2.5 2.5 0 1 1-5 0a2.5 2.5 0 1 1 5 0",
        "storefront": "M3 9l1.5-5h15L21 9 M3 9a3 3 0 0 0 6 0a3 3 0 0 0 6 0a3 3 0 0 0 6 0 M5 12v9h14v-9 M10 21v-5h4v5",
        "shopping_bag": "M6 2L3 6v14a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2V6l-3-4z M3 6h18 M16 10a4 4 0 0 1-8 0",
        "wallet": "M20 12V8H6a2 2 0 0 1-2-2c0-1.1.9-2 2-2h12v4 M4 6v12a2 2 0 0 0 2 2h14v-4 M18 12a2 2 0 0 0 0 4h4v-4z",
        "wifi_off": "M1 1l22 22 M16.72 11.06A10.94 10.94 0 0 1 19 12.55 M5 12.55a10.94 10.94 0 0 1 5.17-2.39 M10.71 5.05A16 16 0 0 1 22.58 9 M1.42 9a15.91 15.91 0 0 1 4.7-2.88 M8.53 16.11a6 6 0 0 1 6.95 0 M12 20h.01",
        "money_off": "M2 6h20v12H2z M14 12a2 2 0 1 1-4 0a2 2 0 1 1 4 0 M3 3l18 18",
        "payments": "M2 7h17v10H2z M13 12a2.5 2.5 0 1 1-5 0a2.5 2.5 0 1 1 5 0 M5 20h17V10",
        "bar_chart": "M18 20V10 M12 20V4 M6 20v-6 M3 20h18",
        "account_balance": "M3 21h18 M3 10h18 M12 3l9 5H3z M5 10v11 M9.5 10v11 M14.5 10v11 M19 10v11",
        "history": "M3 12a9 9 0 1 0 3-6.7L3 8 M3 3v5h5 M12 7v5l4 2",
        "chat": "M21 11.5a8.38 8.38 0 0 1-.9 3.8 8.5 8.5 0 0 1-7.6 4.7 8.38 8.38 0 0 1-3.8-.9L3 21l1.9-5.7a8.38 8.38 0 0 1-.9-3.8 8.5 8.5 0 0 1 4.7-7.6 8.38 8.38 0 0 1 3.8-.9h.5a8.48 8.48 0 0 1 8 8z",
        "settings": "M15 12a3 3 0 1 1-6 0a3 3 0 1 1 6 0 M19.4 15a1.65 1.65 0 0 0 .33 1.82l.06.06a2 2 0 0 1-2.83 2.83l-.06-.06a1.65 1.65 0 0 0-1.82-.33 1.65 1.65 0 0 0-1 1.51V21a2 2 0 0 1-4 0v-.09A1.65 1.65 0 0 0 9 19.4a1.65 1.65 0 0 0-1.82.33l-.06.06a2 2 0 0 1-2.83-2.83l.06-.06a1.65 1.65 0 0 0 .33-1.82 1.65 1.65 0 0 0-1.51-1H3a2 2 0 0 1 0-4h.09A1.65 1.65 0 0 0 4.6 9a1.65 1.65 0 0 0-.33-1.82l-.06-.06a2 2 0 0 1 2.83-2.83l.06.06a1.65 1.65 0 0 0 1.82.33H9a1.65 1.65 0 0 0 1-1.51V3a2 2 0 0 1 4 0v.09a1.65 1.65 0 0 0 1 1.51 1.65 1.65 0 0 0 1.82-.33l.06-.06a2 2 0 0 1 2.83 2.83l-.06.06a1.65 1.65 0 0 0-.33 1.82V9a1.65 1.65 0 0 0 1.51 1H21a2 2 0 0 1 0 4h-.09a1.65 1.65 0 0 0-1.51 1z",
        "style": "M12 2L2 7l10 5 10-5z M2 17l10 5 10-5 M2 12l10 5 10-5",
        "more_vert": "M12 5h.01 M12 12h.01 M12 19h.01",
        "chevron_right": "M9 18l6-6-6-6",
        "chevron_left": "M15 18l-6-6 6-6",
        "logout": "M9 21H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h4 M16 17l5-5-5-5 M21 12H9",
        "arrow_back": "M19 12H5 M12 19l-7-7 7-7",
        "menu": "M3 6h18 M3 12h18 M3 18h18",
        "edit": "M12 20h9 M16.5 3.5a2.12 2.12 0 0 1 3 3L7 19l-4 1 1-4z",
        "delete": "M3 6h18 M19 6l-1 14a2 2 0 0 1-2 2H8a2 2 0 0 1-2-2L5 6 M10 11v6 M14 11v6 M9 6V4a1 1 0 0 1 1-1h4a1 1 0 0 1 1 1v2",
        "close": "M18 6L6 18 M6 6l12 12",
        "whatsapp": "M21 11.5a8.38 8.38 0 0 1-.9 3.8 8.5 8.5 0 0 1-7.6 4.7 8.38 8.38 0 0 1-3.8-.9L3 21l1.9-5.7a8.38 8.38 0 0 1-.9-3.8 8.5 8.5 0 0 1 4.7-7.6 8.38 8.38 0 0 1 3.8-.9h.5a8.48 8.48 0 0 1 8 8z M9 9.5c0 3 2.5 5.5 5.5 5.5",
        "payment": "M2 5h20v14H2z M2 10h20 M6 15h4",
        "language": "M22 12a10 10 0 1 1-20 0a10 10 0 1 1 20 0 M2 12h20 M12 2a15.3 15.3 0 0 1 4 10 15.3 15.3 0 0 1-4 10 15.3 15.3 0 0 1-4-10 15.3 15.3 0 0 1 4-10z",
        "inbox": "M22 12h-6l-2 3h-4l-2-3H2 M5.45 5.11L2 12v6a2 2 0 0 0 2 2h16a2 2 0 0 0 2-2v-6l-3.45-6.89A2 2 0 0 0 16.76 4H7.24a2 2 0 0 0-1.79 1.11z",
        "upload": "M21 15v4a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-4 M17 8l-5-5-5 5 M12 3v12",
        "refresh": "M23 4v6h-6 M1 20v-6h6 M3.51 9a9 9 0 0 1 14.85-3.36L23 10 M1 14l4.64 4.36A9 9 0 0 0 20.49 15",
        "search": "M19 11a8 8 0 1 1-16 0a8 8 0 1 1 16 0 M21 21l-4.35-4.35",
        "person": "M20 21v-2a4 4 0 0 0-4-4H8a4 4 0 0 0-4 4v2 M16 7a4 4 0 1 1-8 0a4 4 0 1 1 8 0",
        "add": "M12 5v14 M5 12h14",
        "warning": "M10.29 3.86L1.82 18a2 2 0 0 0 1.71 3h16.94a2 2 0 0 0 1.71-3L13.71 3.86a2 2 0 0 0-3.42 0z M12 9v4 M12 17h.01",
        "open_in_new": "M18 13v6a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V8a2 2 0 0 1 2-2h6 M15 3h6v6 M10 14L21 3",
        "visibility_off": "M17.94 17.94A10.07 10.07 0 0 1 12 20c-7 0-11-8-11-8a18.45 18.45 0 0 1 5.06-5.94 M9.9 4.24A9.12 9.12 0 0 1 12 4c7 0 11 8 11 8a18.5 18.5 0 0 1-2.16 3.19 M14.12 14.12a3 3 0 1 1-4.24-4.24 M1 1l22 22",
        "label": "M20.59 13.41l-7.17 7.17a2 2 0 0 1-2.83 0L2 12V2h10l8.59 8.59a2 2 0 0 1 0 2.82z M7 7h.01",
        "numbers": "M4 9h16 M4 15h16 M10 3L8 21 M16 3l-2 18",
        "notes": _file + " M16 13H8 M16 17H8 M10 9H8",
        "save": "M19 21H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h11l5 5v11a2 2 0 0 1-2 2z M17 21v-8H7v8 M7 3v5h8",
        "view_week": "M3 4h18v16H3z M9 4v16 M15 4v16",
        "calendar_month": "M3 5h18v16H3z M16 3v4 M8 3v4 M3 10h18 M8 14h.01 M12 14h.01 M16 14h.01 M8 17h.01 M12 17h.01 M16 17h.01",
        "date_range": "M3 5h18v16H3z M16 3v4 M8 3v4 M3 10h18 M7 15h10",
        "download": "M21 15v4a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-4 M7 10l5 5 5-5 M12 15V3",
        "send": "M22 2L11 13 M22 2l-7 20-4-9-9-4z",
        "check_circle": "M22 11.08V12a10 10 0 1 1-5.93-9.14 M22 4L12 14.01l-3-3",
        "cancel": "M22 12a10 10 0 1 1-20 0a10 10 0 1 1 20 0 M15 9l-6 6 M9 9l6 6",
        "add_circle": "M22 12a10 10 0 1 1-20 0a10 10 0 1 1 20 0 M12 8v8 M8 12h8",
        "tag": "M4 9h16 M4 15h16 M10 3L8 21 M16 3l-2 18",
        "transform": "M17 1l4 4-4 4 M3 11V9a4 4 0 0 1 4-4h14 M7 23l-4-4 4-4 M21 13v2a4 4 0 0 1-4 4H3",
        "person_add": "M16 21v-2a4 4 0 0 0-4-4H5a4 4 0 0 0-4 4v2 M12.5 7a4 4 0 1 1-8 0a4 4 0 1 1 8 0 M20 8v6 M23 11h-6",
        "add_card": "M2 5h16v12H2z M2 9h16 M21 15v6 M18 18h6",
        "verified": "M22 11.08V12a10 10 0 1 1-5.93-9.14 M22 4L12 14.01l-3-3",
        "badge": "M3 5h18v14H3z M10 10a2 2 0 1 1-4 0a2 2 0 1 1 4 0 M5 16c.6-1.5 1.7-2.3 3-2.3s2.4.8 3 2.3 M14 10h4 M14 14h4",
        "visibility": "M1 12s4-8 11-8 11 8 11 8-4 8-11 8-11-8-11-8z M15 12a3 3 0 1 1-6 0a3 3 0 1 1 6 0",
        "content_copy": "M9 9h13v13H9z M5 15H4a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2h9a2 2 0 0 1 2 2v1",
        "block": "M22 12a10 10 0 1 1-20 0a10 10 0 1 1 20 0 M4.93 4.93l14.14 14.14",
        "plus": "M12 5v14 M5 12h14",
        "check": "M20 6L9 17l-5-5",
        "print": "M6 9V2h12v7 M6 18H4a2 2 0 0 1-2-2v-5a2 2 0 0 1 2-2h16a2 2 0 0 1 2 2v5a2 2 0 0 1-2 2h-2 M6 14h12v8H6z",
        "tune": "M4 21v-7 M4 10V3 M12 21v-9 M12 8V3 M20 21v-5 M20 12V3 M1 14h6 M9 8h6 M17 16h6",
        "sort_alpha": "M3 17l3-10 3 10 M4 14h4 M14 7h6l-6 10h6",
        "rupee": "M6 3h12 M6 8h12 M6 13l8.5 8 M6 13h3a5 5 0 0 0 0-10",
        "arrow_up": "M12 19V5 M5 12l7-7 7 7",
        "arrow_down": "M12 5v14 M19 12l-7 7-7-7",
        "description": "M14 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8z M14 2v6h6 M16 13H8 M16 17H8",
        "smartphone": "M5 2h14v20H5z M12 18h.01",
        "credit_card": "M1 4h22v16H1z M1 10h22",
        "banknote": "M2 6h20v12H2z M14 12a2 2 0 1 1-4 0a2 2 0 1 1 4 0 M6 12h.01 M18 12h.01",
        "login": "M15 3h4a2 2 0 0 1 2 2v14a2 2 0 0 1-2 2h-4 M10 17l5-5-5-5 M15 12H3",
        "trending_up": "M23 6l-9.5 9.5-5-5L1 18 M17 6h6v6",
        "trending_down": "M23 18l-9.5-9.5-5 5L1 6 M17 18h6v-6",
        "shopping_cart": "M9 21a1 1 0 1 1 0-2a1 1 0 1 1 0 2 M20 21a1 1 0 1 1 0-2a1 1 0 1 1 0 2 M1 1h4l2.68 13.39a2 2 0 0 0 2 1.61h9.72a2 2 0 0 0 2-1.61L23 6H6",
        "remove_shopping_cart": "M9 21a1 1 0 1 1 0-2a1 1 0 1 1 0 2 M20 21a1 1 0 1 1 0-2a1 1 0 1 1 0 2 M1 1h4l2.68 13.39a2 2 0 0 0 2 1.61h9.72a2 2 0 0 0 2-1.61L23 6H6 M2 2l20 20",
        "currency_rupee": "M6 3h12 M6 8h12 M6 13l8.5 8 M6 13h3 M9 13c6.67 0 6.67-10 0-10",
        "notifications": "M18 8A6 6 0 0 0 6 8c0 7-3 9-3 9h18s-3-2-3-9 M13.73 21a2 2 0 0 1-3.46 0",
        "schedule": "M22 12a10 10 0 1 1-20 0a10 10 0 1 1 20 0 M12 6v6l4 2",
        "category": "M3 3h7v7H3z M14 3h7v7h-7z M14 14h7v7h-7z M3 14h7v7H3z",
        "show_chart": "M3 3v18h18 M7 15l4-4 3 3 6-6",
        "eye": "M1 12s4-8 11-8 11 8 11 8-4 8-11 8-11-8-11-8z M15 12a3 3 0 1 1-6 0a3 3 0 1 1 6 0",
        "eye_off": "M9.9 4.24A9 9 0 0 1 12 4c7 0 11 8 11 8a18.5 18.5 0 0 1-2.16 3.19 M6.6 6.6A18 18 0 0 0 1 12s4 8 11 8a10.9 10.9 0 0 0 5.4-1.4 M14.1 14.1a3 3 0 0 1-4.2-4.2 M1 1l22 22",
        "cloud_upload": "M16 16l-4-4-4 4 M12 12v9 M20.4 18.4A5 5 0 0 0 18 9h-1.3A8 8 0 1 0 3 16.3",
        "restore": "M3 12a9 9 0 1 0 2.64-6.36L3 8.3 M3 3v5.3h5.3 M12 8v5h4",
        "info": "M22 12a10 10 0 1 1-20 0a10 10 0 1 1 20 0 M12 16v-4 M12 8h.01",
        "account_circle": "M22 12a10 10 0 1 1-20 0a10 10 0 1 1 20 0 M15 10a3 3 0 1 1-6 0a3 3 0 1 1 6 0 M6.2 18.4a7 7 0 0 1 11.6 0",
        "business": "M3 21h18 M5 21V5a2 2 0 0 1 2-2h6a2 2 0 0 1 2 2v16 M15 9h4a2 2 0 0 1 2 2v10 M9 7h2 M9 11h2 M9 15h2",
        "storage": "M21 5c0 1.66-4 3-9 3S3 6.66 3 5s4-3 9-3 9 1.34 9 3z M21 12c0 1.66-4 3-9 3s-9-1.34-9-3 M3 5v14c0 1.66 4 3 9 3s9-1.34 9-3V5",
        "pause_circle": "M22 12a10 10 0 1 1-20 0a10 10 0 1 1 20 0 M10 15V9 M14 15V9",
        "arrow_down_left": "M17 7L7 17 M17 17H7V7",
        "arrow_up_right": "M7 17L17 7 M7 7h10v10",
        "sms": "M21 15a2 2 0 0 1-2 2H7l-4 4V5a2 2 0 0 1 2-2h14a2 2 0 0 1 2 2z M8 10h.01 M12 10h.01 M16 10h.01",
        "mail": "M4 4h16a2 2 0 0 1 2 2v12a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2z M22 6l-10 7L2 6"
    })
    readonly property bool _dots: name === "more_vert"

    // Drawn at `size` in the middle of whatever room a control gives it.
    Shape {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        // Smooth edges on the hardware renderer; the software one antialiases on its own.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4
        layer.smooth: true
        visible: root.name !== "" && root._paths[root.name] !== undefined

        ShapePath {
            scale: Qt.size(root.size / 24, root.size / 24)
            strokeColor: root.color
            strokeWidth: (root._dots ? 3.2 : root.strokeWidth) * root.size / 24
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root._paths[root.name] !== undefined ? root._paths[root.name] : "" }
        }
    }
}
