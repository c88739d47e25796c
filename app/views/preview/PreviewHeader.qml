import QtQuick
import QtQuick.Controls
import Tarvellon

// The bar above a PDF preview: back to the screen that opened it, and the document's title centred.
ToolBar {
    id: root

    property string title: ""
    property string namePrefix: "invoicePreview"

    readonly property var _theme: MyApp.theme

    objectName: namePrefix + ".appBar"
    implicitHeight: 56
    background: Rectangle {
        color: root._theme.surface
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: root._theme.outline
        }
    }

    ToolButton {
        id: backButton
        objectName: root.namePrefix + ".back"
        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
        Accessible.name: qsTranslate("AppTranslations", "Back")
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        contentItem: NavIcon { name: "arrow_back"; color: root._theme.onSurface; size: 22 }
        onClicked: Navigator.pop()
    }

    Label {
        objectName: root.namePrefix + ".title"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * (backButton.width + 16))
        text: root.title
        font.pixelSize: root._theme.titleLarge.pixelSize
        font.weight: Font.Bold
        color: root._theme.onSurface
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
