import QtQuick
import QtQuick.Controls
import Tarvellon

// The wide-window form of AppMenuButton: a dense pop-up menu of every entry, in order.
ThemedMenu {
    id: root
    objectName: "appMenuPopup"

    property var entries: []

    signal chosen(var value)

    Instantiator {
        model: root.entries
        delegate: AppMenuPopupItem {
            required property var modelData
            entry: modelData
            onTriggered: root.chosen(modelData.value)
        }
        onObjectAdded: (index, object) => root.insertItem(index, object)
        onObjectRemoved: (index, object) => root.removeItem(object)
    }
}
