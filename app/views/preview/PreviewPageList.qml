import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The preview area's pages on grey, one below the other, or in their place what keeps them from
// showing: a rendering under way or a rendering that failed.
Rectangle {
    id: root

    required property PdfPreviewController controller
    // Names the parts for tests and for reading the screen: "<prefix>.pages", "<prefix>.page0", …
    property string namePrefix: "invoicePreview"

    readonly property var _theme: MyApp.theme
    readonly property bool _failed: controller.status === PdfPreviewController.Failed

    color: "#E2E8F0"
    clip: true

    ListView {
        id: pages
        objectName: root.namePrefix + ".pages"
        anchors.fill: parent
        visible: !root._failed && root.controller.hasPdf
        model: root.controller.pageCount
        spacing: 20
        topMargin: 24
        bottomMargin: 24
        boundsBehavior: Flickable.StopAtBounds
        Accessible.name: qsTranslate("AppTranslations", "PDF pages")
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        // Pages fill the width up to a comfortable reading size; a narrow roll is not blown up.
        readonly property real _available: width - 48

        delegate: Item {
            id: pageSlot
            required property int index

            // Read again after every rendering: a new layout may bring another page size.
            readonly property size _points: {
                root.controller.renderCount
                return root.controller.pageSize(index)
            }
            readonly property real _scale: _points.width > 0
                ? Math.min(pages._available / _points.width, 900 / 595.28, 2.2) : 0

            width: pages.width
            height: _points.height * _scale

            Rectangle {
                // A soft shadow under the sheet.
                x: page.x + 1
                y: page.y + 3
                width: page.width
                height: page.height
                color: "#1A0F172A"
                radius: 2
            }

            PdfPageItem {
                id: page
                objectName: root.namePrefix + ".page" + pageSlot.index
                controller: root.controller
                page: pageSlot.index
                anchors.horizontalCenter: parent.horizontalCenter
                width: pageSlot._points.width * pageSlot._scale
                height: pageSlot.height
                Accessible.role: Accessible.Graphic
                Accessible.name: Tr.fill(qsTranslate("AppTranslations", "Page @page of @count"),
                                         {page: pageSlot.index + 1, count: root.controller.pageCount})
            }
        }
    }

    ColumnLayout {
        objectName: root.namePrefix + ".rendering"
        anchors.centerIn: parent
        visible: root.controller.status === PdfPreviewController.Rendering && !root.controller.hasPdf
        spacing: 12
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("AppTranslations", "Preparing PDF…")
            font: root._theme.bodyMedium
            color: root._theme.textMuted
        }
    }

    AppCard {
        id: failure
        objectName: root.namePrefix + ".error"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 460)
        visible: root._failed
        padding: 24

        ColumnLayout {
            width: parent.width
            spacing: 10

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 44
                height: 44
                radius: 22
                color: "#FEE2E2"
                Label {
                    anchors.centerIn: parent
                    text: "!"
                    font.pixelSize: 24
                    font.bold: true
                    color: "#DC2626"
                }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("AppTranslations", "The PDF could not be created")
                font: root._theme.titleMedium
                color: root._theme.onSurface
                wrapMode: Text.Wrap
            }
            Label {
                objectName: root.namePrefix + ".errorText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.controller.errorText
                font: root._theme.bodyMedium
                color: root._theme.textMuted
                wrapMode: Text.Wrap
            }
            AppButton {
                objectName: root.namePrefix + ".retry"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 6
                variant: "outlined"
                text: qsTranslate("AppTranslations", "Try again")
                onClicked: root.controller.retry()
            }
        }
    }
}
