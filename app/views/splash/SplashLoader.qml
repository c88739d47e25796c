import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tarvellon

// The progress card: a pulsing ring, the current status, and Retry when the opening failed.
Rectangle {
    id: root

    property string status: ""
    property bool failed: false
    property bool opening: false
    property real pulse: 0

    signal retryClicked()


    implicitWidth: 360
    implicitHeight: column.implicitHeight + 56
    height: implicitHeight
    radius: 24
    color: Qt.rgba(1, 1, 1, 0.07)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.12)

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 28
        spacing: 0

        BusyIndicator {
            objectName: "splashView.progress"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 56
            implicitHeight: 56
            running: !root.failed
            visible: !root.failed
            Material.accent: "#F06A32"
            scale: 0.92 + 0.08 * root.pulse
        }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            visible: root.failed
            implicitWidth: 56
            implicitHeight: 56
            radius: 28
            color: Qt.rgba(0.86, 0.15, 0.15, 0.18)
            Label {
                anchors.centerIn: parent
                text: "!"
                color: "#FCA5A5"
                font.pixelSize: 28
                font.weight: Font.Bold
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 20
            text: qsTranslate("AppTranslations", "Opening your workspace")
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }

        Label {
            id: statusLabel
            objectName: "splashView.status"
            Accessible.name: text
            Layout.fillWidth: true
            Layout.topMargin: 8
            color: root.failed ? "#FCA5A5" : "#B6C2CF"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            text: root.status

            // Each new text fades in over the old one.
            onTextChanged: swap.restart()
            SequentialAnimation {
                id: swap
                NumberAnimation { target: statusLabel; property: "opacity"; from: 0.15; to: 1; duration: 220; easing.type: Easing.OutQuad }
            }
        }

        AppButton {
            id: retry
            objectName: "splashView.retry"
            Accessible.name: text
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            visible: root.failed
            enabled: !root.opening
            text: qsTranslate("AppTranslations", "Retry")
            onClicked: root.retryClicked()
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 22
            implicitHeight: 1
            color: Qt.rgba(1, 1, 1, 0.12)
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            spacing: 8
            LineIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "shield"
                width: 16
                height: 16
                lineWidth: 1.8
                color: "#7DD3C0"
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("AppTranslations", "Your business data stays on this device.")
                color: "#94A3B8"
                font.pixelSize: 12
            }
        }
    }
}
