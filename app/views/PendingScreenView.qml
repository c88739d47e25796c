import QtQuick
import Tarvellon

// A screen that the home screen opens before its own subsystem has built it: its title and its name.
NavScreen {
    id: root

    property string screenTitle: ""
    property string pendingName: ""
    // What the screen was opened with (a document, an item); kept for when it is built.
    property var subject: undefined

    screenName: pendingName
    title: screenTitle

    NavPlaceholderBody {
        title: root.screenTitle
        screenName: root.pendingName
    }
}
