import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The brand: logo and name, then the promise of the program and three chips.
ColumnLayout {
    id: root

    property bool narrow: false
    property real logoOpacity: 1
    property real logoScale: 1
    property real contentOpacity: 1
    property real contentSlide: 0

    readonly property int _align: narrow ? Qt.AlignHCenter : Qt.AlignLeft

    spacing: 0

    Row {
        id: logoRow
        objectName: "splashView.logo"
        Layout.alignment: root._align
        spacing: 12
        opacity: root.logoOpacity
        scale: root.logoScale
        transformOrigin: root.narrow ? Item.Center : Item.Left

        Rectangle {
            width: 48
            height: 48
            radius: 14
            color: "white"
            Image {
                anchors.fill: parent
                anchors.margins: 6
                source: "qrc:/Tarvellon/assets/tarvellon.png"
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                sourceSize: Qt.size(72, 72)
            }
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: "Ledgrove"
            color: "white"
            font.pixelSize: 24
            font.weight: Font.Bold
        }
    }

    ColumnLayout {
        id: copy
        Layout.fillWidth: true
        Layout.topMargin: 28
        spacing: 0
        opacity: root.contentOpacity
        transform: Translate { y: root.contentSlide * copy.height }

        Rectangle {
            Layout.alignment: root._align
            implicitWidth: chipRow.implicitWidth + 24
            implicitHeight: 28
            radius: 14
            color: Qt.rgba(0.94, 0.42, 0.2, 0.16)
            border.width: 1
            border.color: Qt.rgba(0.94, 0.42, 0.2, 0.45)
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 6
                LineIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "sparkle"
                    width: 12
                    height: 12
                    lineWidth: 2
                    color: "#FDBA8C"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("AppTranslations", "BUILT FOR GROWING BUSINESSES")
                    color: "#FDBA8C"
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1.2
                }
            }
        }

        Label {
            objectName: "splashView.headline"
            Layout.fillWidth: true
            Layout.topMargin: 20
            text: qsTranslate("AppTranslations", "A clearer way to\nrun your business.")
            color: "white"
            wrapMode: Text.WordWrap
            horizontalAlignment: root.narrow ? Text.AlignHCenter : Text.AlignLeft
            font.pixelSize: root.narrow ? 34 : 44
            font.weight: Font.Bold
            lineHeight: 1.1
        }

        Label {
            Layout.alignment: root._align
            Layout.topMargin: 16
            Layout.preferredWidth: Math.min(460, root.width)
            text: qsTranslate("AppTranslations", "Keep sales, stock, payments and reports in one simple place — so you can focus on your customers.")
            color: "#B6C2CF"
            wrapMode: Text.WordWrap
            horizontalAlignment: root.narrow ? Text.AlignHCenter : Text.AlignLeft
            font.pixelSize: 16
            lineHeight: 1.3
        }

        Flow {
            Layout.alignment: root._align
            Layout.topMargin: 24
            Layout.preferredWidth: Math.min(implicitPillsWidth, root.width)
            readonly property real implicitPillsWidth: sales.implicitWidth + stock.implicitWidth + cash.implicitWidth + 2 * spacing
            spacing: 10
            BrandPill { id: sales; icon: "receipt"; label: qsTranslate("AppTranslations", "Sales") }
            BrandPill { id: stock; icon: "box"; label: qsTranslate("AppTranslations", "Stock") }
            BrandPill { id: cash; icon: "wallet"; label: qsTranslate("AppTranslations", "Cash flow") }
        }
    }
}
