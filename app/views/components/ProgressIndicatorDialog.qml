import QtQuick
import QtQuick.Controls
import Tarvellon

// A centred spinner over everything while a long step runs. Modal, and neither a tap outside nor
// Escape closes it: the screen that opened it closes it by its own handle once the step is over.
Popup {
    id: root

    parent: Overlay.overlay
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 24

    background: Rectangle {
        radius: MyApp.theme.dialogRadius
        color: "#FFFFFF"
    }

    contentItem: BusyIndicator {
        objectName: root.objectName !== "" ? root.objectName + ".spinner" : ""
        running: root.visible
        implicitWidth: 48
        implicitHeight: 48
        Accessible.name: qsTranslate("AppTranslations", "Please wait")
    }
}
