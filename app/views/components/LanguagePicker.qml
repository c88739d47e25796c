import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Lets the user choose the UI language: a centred dialog on windows 700 wide or more, a bottom sheet
// below, re-chosen when the window crosses 700. Tapping a row closes the picker, then applies the language,
// which redraws every open text.
AppDialog {
    id: picker
    objectName: "languagePicker"

    readonly property bool wide: windowWidth >= 700
    readonly property var entries: LanguageService.languageEntries()

    title: qsTranslate("AppTranslations", "Language")
    showCloseButton: false
    preferredWidth: 360 + 2 * contentPadding
    contentPadding: 8
    // Follows the width while open: crossing 700 swaps the dialog and the sheet.
    forcedForm: wide ? "alert" : "sheet"

    function choose(index) {
        close()
        LanguageService.chooseLanguage(index)
    }

    // Only the centred dialog has a Close button; the sheet closes by a tap above it.
    property AppButton closeButton: AppButton {
        objectName: "languagePicker.close"
        variant: "text"
        text: qsTranslate("AppTranslations", "Close")
        onClicked: picker.close()
    }
    actions: form === "alert" ? [closeButton] : []

    Column {
        objectName: "languagePicker.list"
        width: parent ? parent.width : 360

        Repeater {
            model: picker.entries
            delegate: ItemDelegate {
                id: row
                required property var modelData
                readonly property bool current: LanguageService.currentIndex === modelData.index
                objectName: "languagePicker.row." + modelData.code
                width: parent ? parent.width : 360
                Accessible.name: modelData.nativeName
                onClicked: picker.choose(modelData.index)

                contentItem: RowLayout {
                    spacing: 16
                    Rectangle {
                        objectName: "languagePicker.mark." + row.modelData.code
                        readonly property bool filled: row.current
                        implicitWidth: 20
                        implicitHeight: 20
                        radius: 10
                        color: "transparent"
                        border.width: 2
                        border.color: row.current ? "#F06A32" : "#94A3B8"
                        Rectangle {
                            anchors.centerIn: parent
                            width: 10
                            height: 10
                            radius: 5
                            color: "#F06A32"
                            visible: row.current
                        }
                    }
                    Column {
                        Layout.fillWidth: true
                        Label {
                            text: row.modelData.nativeName
                            font: row.modelData.font
                            color: MyApp.theme.onSurface
                        }
                        Label {
                            objectName: "languagePicker.subtitle." + row.modelData.code
                            visible: row.modelData.index !== 0
                            text: row.modelData.englishName
                            font: MyApp.theme.bodySmall
                            color: MyApp.theme.textMuted
                        }
                    }
                }
            }
        }
    }
}
