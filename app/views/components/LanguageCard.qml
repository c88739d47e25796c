import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The settings card that shows the interface language and opens the language picker.
AbstractButton {
    id: root
    objectName: "languageCard"

    readonly property var _current: LanguageService.languageEntries()[LanguageService.currentIndex]

    implicitHeight: row.implicitHeight + 32
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTranslate("AppTranslations", "Language")
    onClicked: picker.open()

    background: Rectangle {
        color: root.hovered ? MyApp.theme.tableRowHover : MyApp.theme.surface
        radius: MyApp.theme.cardRadius
        border.width: 1
        border.color: MyApp.theme.outline
    }

    contentItem: RowLayout {
        id: row
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        spacing: 16
        NavIcon { name: "language"; color: MyApp.theme.textButtonText; size: 22 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "Language")
                font: MyApp.theme.titleMedium
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
            Label {
                objectName: "languageCard.subtitle"
                Layout.fillWidth: true
                text: LanguageService.currentIndex === 0
                      ? Tr.fill(qsTranslate("AppTranslations", "App language: @language"),
                                {language: root._current.englishName})
                      : Tr.fill(qsTranslate("AppTranslations", "App language: @language (@english)"),
                                {language: root._current.nativeName, english: root._current.englishName})
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
                wrapMode: Text.WordWrap
            }
        }
        NavIcon { name: "chevron_right"; color: MyApp.theme.textMuted; size: 20 }
    }

    LanguagePicker { id: picker }
}
