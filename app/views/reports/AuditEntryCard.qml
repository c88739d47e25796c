import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One audit entry: a bar and icon in its action's colour, the action and entity, the values, and when
// and by whom.
AppCard {
    id: root

    required property var modelData
    required property int index
    readonly property color accent: modelData.color

    objectName: "audit.card" + index
    padding: 0

    RowLayout {
        width: root.availableWidth
        spacing: 12

        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 4
            color: root.accent
        }
        NavIcon {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 14
            objectName: root.objectName + ".icon"
            name: root.modelData.icon
            color: root.accent
            size: 22
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            spacing: 6
            RowLayout {
                spacing: 8
                Rectangle {
                    implicitWidth: actionText.implicitWidth + 16
                    implicitHeight: actionText.implicitHeight + 6
                    radius: 6
                    color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.12)
                    Label {
                        id: actionText
                        objectName: root.objectName + ".action"
                        anchors.centerIn: parent
                        text: root.modelData.action
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: root.accent
                    }
                }
                Label {
                    objectName: root.objectName + ".entity"
                    text: root.modelData.entityType
                    font: MyApp.theme.bodyMedium
                    color: MyApp.theme.onSurface
                }
            }
            Label {
                objectName: root.objectName + ".values"
                Layout.fillWidth: true
                visible: root.modelData.hasValues
                text: root.modelData.values
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 4
                elide: Text.ElideRight
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 12
            Layout.rightMargin: 14
            spacing: 2
            Label {
                Layout.alignment: Qt.AlignRight
                text: root.modelData.dateText
                font: MyApp.theme.bodySmall
                color: MyApp.theme.onSurface
            }
            Label {
                Layout.alignment: Qt.AlignRight
                text: root.modelData.timeText
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
            }
            Label {
                objectName: root.objectName + ".user"
                Layout.alignment: Qt.AlignRight
                visible: root.modelData.userId !== undefined && root.modelData.userId !== null
                text: visible ? Tr.fill(qsTranslate("AppTranslations", "User #@userId"), {userId: root.modelData.userId}) : ""
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
            }
        }
    }
}
