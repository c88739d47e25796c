import QtQuick
import QtQuick.Controls
import Tarvellon

// White text on red: the confirming button of a deletion.
AppButton {
    id: root

    contentItem: Label {
        text: root.text
        font: root.font
        color: "#FFFFFF"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 44
        radius: MyApp.theme.buttonRadius
        color: root.down ? Qt.darker(PurchaseColors.danger, 1.1) : PurchaseColors.danger
    }
}
