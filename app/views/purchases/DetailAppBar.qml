import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The flat white bar of a purchase detail screen: back, the document's number in bold, and what the
// screen puts at the right.
ToolBar {
    id: root

    property string title: ""
    default property alias trailing: trailingRow.data

    implicitHeight: 56
    background: Rectangle {
        color: MyApp.theme.surface
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: MyApp.theme.outline
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 8
        spacing: 4

        ToolButton {
            objectName: root.objectName + ".back"
            Accessible.name: qsTranslate("AppTranslations", "Back")
            contentItem: NavIcon { name: "arrow_back"; color: MyApp.theme.onSurface; size: 22 }
            onClicked: Navigator.pop()
        }
        Label {
            objectName: root.objectName + ".title"
            Layout.fillWidth: true
            Layout.leftMargin: 4
            text: root.title
            font.family: MyApp.theme.titleLarge.family
            font.pixelSize: MyApp.theme.titleLarge.pixelSize
            font.weight: Font.Bold
            color: MyApp.theme.onSurface
            elide: Text.ElideRight
        }
        RowLayout {
            id: trailingRow
            spacing: 4
        }
    }
}
