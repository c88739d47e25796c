import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The Drive backups to choose from, newest first; finished(index) for the row tapped, undefined for Cancel.
AppDialog {
    id: dialog
    objectName: "driveBackupList"

    property var rows: []

    title: qsTranslate("AppTranslations", "Select Backup to Restore")
    mobile: "page"
    preferredWidth: 460

    ListView {
        id: list
        objectName: "driveBackupList.rows"
        implicitHeight: Math.min(contentHeight, 420)
        clip: true
        model: dialog.rows
        boundsBehavior: Flickable.StopAtBounds
        delegate: ItemDelegate {
            id: row
            required property var modelData
            required property int index
            objectName: "driveBackupList.row" + index
            width: ListView.view.width
            padding: 12
            Accessible.name: modelData.title
            onClicked: dialog.done(index)
            contentItem: RowLayout {
                spacing: 12
                NavIcon {
                    name: row.modelData.auto ? "refresh" : "verified"
                    color: "#EB5C10"
                    size: 20
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.title
                        // Names come from Drive: never read as markup.
                        textFormat: Text.PlainText
                        font: MyApp.theme.titleSmall
                        color: MyApp.theme.onSurface
                        elide: Text.ElideMiddle
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.subtitle
                        textFormat: Text.PlainText
                        font: MyApp.theme.bodySmall
                        color: MyApp.theme.textMuted
                    }
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: MyApp.theme.outline
                visible: row.index < list.count - 1
            }
        }
    }

    actions: [
        AppButton {
            objectName: "driveBackupList.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        }
    ]
}
