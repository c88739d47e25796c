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

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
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
            text: typeof startupErrorPath === "undefined" ? "" : "Database: " + startupErrorPath
            color: "#64748B"
            font.pixelSize: 13
        }
        Button {
            objectName: "startupErrorClose"
            text: "Close"
            onClicked: Qt.exit(1)
        }
    }
}
