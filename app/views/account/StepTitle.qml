import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A step's marker and title: a white check on green when done, the number on a dark circle while
// active, on a grey one before.
RowLayout {
    id: root

    property int number: 1
    property string title: ""
    property bool done: false
    property bool active: true

    spacing: 10
    Rectangle {
        Layout.preferredWidth: 26
        Layout.preferredHeight: 26
        radius: 13
        color: root.done ? "#16A34A" : root.active ? "#0F172A" : "#CBD5E1"
        NavIcon {
            anchors.centerIn: parent
            visible: root.done
            name: "check"
            color: "#FFFFFF"
            size: 14
            strokeWidth: 3
        }
        Label {
            anchors.centerIn: parent
            visible: !root.done
            text: root.number
            font: MyApp.theme.labelLarge
            color: "#FFFFFF"
        }
    }
    Label {
        Layout.fillWidth: true
        text: root.title
        font: MyApp.theme.titleMedium
        color: root.active ? MyApp.theme.onSurface : MyApp.theme.textHint
        wrapMode: Text.WordWrap
    }
}
