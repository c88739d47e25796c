import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A white rounded card with its title in bold above rows of {label, value, bold}. Labels are English
// keys looked up here, so a change of language redraws them.
AppCard {
    id: root

    property string title: ""
    property var rows: []
    // The net-tax labels stay as they are in every language.
    property bool translateLabels: true

    padding: 16

    ColumnLayout {
        width: root.availableWidth
        spacing: 10

        Label {
            Layout.fillWidth: true
            text: root.title
            font.pixelSize: 16
            font.weight: Font.Bold
            color: MyApp.theme.onSurface
            wrapMode: Text.WordWrap
        }
        Repeater {
            model: root.rows
            delegate: RowLayout {
                required property var modelData
                required property int index
                objectName: root.objectName + ".row" + index
                Layout.fillWidth: true
                spacing: 12
                Label {
                    objectName: root.objectName + ".label" + parent.index
                    Layout.fillWidth: true
                    text: root.translateLabels ? qsTranslate("AppTranslations", parent.modelData.label) : parent.modelData.label
                    font: MyApp.theme.bodyMedium
                    color: MyApp.theme.textMuted
                    wrapMode: Text.WordWrap
                }
                Label {
                    objectName: root.objectName + ".value" + parent.index
                    text: parent.modelData.value
                    font.pixelSize: 14
                    font.weight: parent.modelData.bold ? Font.Bold : Font.DemiBold
                    color: MyApp.theme.onSurface
                }
            }
        }
    }
}
