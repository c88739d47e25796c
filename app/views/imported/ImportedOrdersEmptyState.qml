import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// What the list shows when no order passes: also when filter or search hide them all.
ColumnLayout {
    spacing: 12

    NavIcon {
        Layout.alignment: Qt.AlignHCenter
        name: "inbox"
        size: 56
        strokeWidth: 1.5
        color: MyApp.theme.textHint
    }
    Label {
        objectName: "importedOrders.emptyTitle"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("AppTranslations", "No imported sales orders yet")
        font: MyApp.theme.titleMedium
        color: MyApp.theme.onSurface
        wrapMode: Text.WordWrap
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: 460
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("AppTranslations", "Use Import file to load a JSON, Excel or CSV file exported from zub_sales.")
        font: MyApp.theme.bodyMedium
        color: MyApp.theme.textMuted
        wrapMode: Text.WordWrap
    }
}
