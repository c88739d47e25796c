import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One server-side switch of the messaging card. It always shows the held status: a move asks for the
// change and the switch snaps back to what the server last said until its answer arrives.
RowLayout {
    id: root

    property string title: ""
    property string subtitle: ""
    property bool on: false
    property bool movable: true

    signal moved(bool wanted)

    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            objectName: root.objectName + ".title"
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            font: MyApp.theme.titleMedium
            color: MyApp.theme.onSurface
            wrapMode: Text.WordWrap
        }
        Label {
            objectName: root.objectName + ".subtitle"
            Layout.fillWidth: true
            text: root.subtitle
            textFormat: Text.PlainText
            font: MyApp.theme.bodySmall
            color: MyApp.theme.textMuted
            wrapMode: Text.WordWrap
        }
    }
    Switch {
        id: toggle
        objectName: root.objectName + ".switch"
        Accessible.name: root.title
        checked: root.on
        enabled: root.movable
        onToggled: {
            const wanted = checked
            checked = Qt.binding(() => root.on)
            root.moved(wanted)
        }
    }
}
