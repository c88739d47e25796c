import QtQuick
import QtQuick.Controls
import Tarvellon

// A search field with its icon; `edited` carries every change of the text.
AppTextField {
    id: root

    signal edited(string text)

    field.leftPadding: 40
    onTextEdited: root.edited(text)

    NavIcon {
        parent: root.field
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        color: PurchaseColors.muted
        size: 18
    }
}
