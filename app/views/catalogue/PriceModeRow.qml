import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One price of the item form: its caption with the Excl./Incl. GST chips, the price field and the
// read-only companion that shows the price the other way.
ColumnLayout {
    id: root

    property string caption: ""
    property bool inclusive: false
    property alias text: field.text
    property string fieldLabel: ""
    property string fieldHint: ""
    property string companionLabel: ""
    property string companionText: ""

    signal modeChosen(bool inclusive)
    signal edited(string text)

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: root.caption
            font: MyApp.theme.titleSmall
            color: PurchaseColors.ink
        }
        FilterChip {
            objectName: root.objectName + ".excl"
            text: qsTranslate("AppTranslations", "Excl. GST")
            selected: !root.inclusive
            onClicked: root.modeChosen(false)
        }
        FilterChip {
            objectName: root.objectName + ".incl"
            text: qsTranslate("AppTranslations", "Incl. GST")
            selected: root.inclusive
            onClicked: root.modeChosen(true)
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        AppTextField {
            id: field
            objectName: root.objectName + ".field"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: root.fieldLabel
            placeholderText: root.fieldHint
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onTextEdited: root.edited(text)
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignBottom
            implicitHeight: 48
            radius: 8
            color: PurchaseColors.fill
            border.width: 1
            border.color: PurchaseColors.border
            RowLayout {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8
                NavIcon { name: "tag"; color: PurchaseColors.muted; size: 16 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label { text: root.companionLabel; font: MyApp.theme.bodySmall; color: PurchaseColors.muted; elide: Text.ElideRight; Layout.fillWidth: true }
                    Label {
                        objectName: root.objectName + ".companion"
                        text: root.companionText
                        font: MyApp.theme.titleSmall
                        color: root.companionText === "—" ? PurchaseColors.muted : PurchaseColors.ink
                    }
                }
            }
        }
    }
}
