import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Shown when the program cannot start (SQLite missing, the database cannot be opened).
Rectangle {
    id: root
    objectName: "startupError"
    color: "#F8F6F1"
    implicitWidth: 640
    implicitHeight: 360

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 600)
        height: column.implicitHeight + 56
        radius: 12
        color: "#FFFFFF"
        border.color: "#E8E3DA"
        border.width: 1

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 28
        spacing: 16

        Label {
            text: "Tarvellon could not start"
            font.pixelSize: 22
            font.weight: Font.Bold
            color: "#0F172A"
        }
        Label {
            objectName: "startupErrorMessage"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: typeof startupErrorMessage === "undefined" ? "" : startupErrorMessage
            color: "#DC2626"
            font.pixelSize: 14
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WrapAnywhere
            visible: text.length > 0
            text: typeof startupErrorPath === "undefined" ? "" : "Database file: " + startupErrorPath
            color: "#64748B"
            font.pixelSize: 13
        }
        Button {
            objectName: "startupErrorClose"
            Layout.alignment: Qt.AlignRight
            text: "Close"
            highlighted: true
            onClicked: Qt.exit(1)
        }
    }
    }
}
