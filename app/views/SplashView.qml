import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Tarvellon

// The splash route "/splash": the brand while the first sales data loads, then the workspace opens.
Item {
    id: root
    objectName: "splashView"

    readonly property SplashController controller: session.controller
    readonly property real contentWidth: content.width
    readonly property bool narrow: content.width < 700

    // Entrance progress 0 → 1 and the loader's pulse 0 ↔ 1.
    property real _entrance: 0
    property real _pulse: 0

    readonly property real _logoOpacity: _ease(Math.min(1, _entrance / 0.55))
    readonly property real _logoScale: 0.86 + 0.14 * _overshoot(Math.min(1, _entrance / 0.65))
    readonly property real _contentProgress: Math.max(0, Math.min(1, (_entrance - 0.25) / 0.75))
    readonly property real _contentOpacity: _contentProgress
    readonly property real _contentSlide: 0.12 * (1 - _ease(_contentProgress))

    function _ease(t) { return 1 - Math.pow(1 - t, 3) }
    function _overshoot(t) {
        const s = 1.4
        const u = t - 1
        return u * u * ((s + 1) * u + s) + 1
    }

    SplashSession {
        id: session
        view: root
    }

    StackView.onRemoved: session.release()

    NumberAnimation on _entrance { from: 0; to: 1; duration: 1100; running: true }
    SequentialAnimation on _pulse {
        loops: Animation.Infinite
        running: true
        NumberAnimation { from: 0; to: 1; duration: 900; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: 0; duration: 900; easing.type: Easing.InOutSine }
    }

    // A diagonal dark blue-green backdrop.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: root.width; y2: root.height
                GradientStop { position: 0.0; color: "#0B1F2E" }
                GradientStop { position: 0.55; color: "#0D2A33" }
                GradientStop { position: 1.0; color: "#0A3B36" }
            }
            startX: 0; startY: 0
            PathLine { x: root.width; y: 0 }
            PathLine { x: root.width; y: root.height }
            PathLine { x: 0; y: root.height }
            PathLine { x: 0; y: 0 }
        }
    }

    GlowOrb {
        diameter: Math.max(420, root.width * 0.5)
        color: "#F06A32"
        x: root.width - diameter * 0.62
        y: -diameter * 0.42
    }
    GlowOrb {
        diameter: Math.max(380, root.width * 0.42)
        color: "#14B8A6"
        x: -diameter * 0.4
        y: root.height - diameter * 0.6
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: 44
        contentWidth: width
        contentHeight: Math.max(height, layout.implicitHeight + 64)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Item {
            id: content
            width: Math.min(980, scroller.width - 48)
            height: scroller.contentHeight
            anchors.horizontalCenter: parent.horizontalCenter

            // Narrow: the brand above the loader, both centred. Wide: side by side, 6 to 4.
            Item {
                id: layout
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                implicitHeight: root.narrow ? brand.height + 40 + loader.height : Math.max(brand.height, loader.height)
                height: implicitHeight

                SplashBrand {
                    id: brand
                    objectName: "splashView.brand"
                    narrow: root.narrow
                    width: root.narrow ? content.width : (content.width - 48) * 0.6
                    height: implicitHeight
                    x: 0
                    y: root.narrow ? 0 : (layout.height - height) / 2
                    logoOpacity: root._logoOpacity
                    logoScale: root._logoScale
                    contentOpacity: root._contentOpacity
                    contentSlide: root._contentSlide
                }

                SplashLoader {
                    id: loader
                    objectName: "splashView.loader"
                    width: root.narrow ? Math.min(420, content.width) : (content.width - 48) * 0.4
                    x: root.narrow ? (content.width - width) / 2 : brand.width + 48
                    y: root.narrow ? brand.height + 40 : (layout.height - height) / 2
                    status: root.controller ? root.controller.status : ""
                    failed: root.controller ? root.controller.failed : false
                    opening: root.controller ? root.controller.opening : false
                    pulse: root._pulse
                    onRetryClicked: if (root.controller) root.controller.retry()
                }
            }
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        text: qsTranslate("AppTranslations", "LEDGROVE  •  BUSINESS MADE SIMPLE")
        color: Qt.rgba(1, 1, 1, 0.38)
        font.pixelSize: 11
        font.letterSpacing: 1.6
    }
}
