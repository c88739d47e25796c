import QtQuick
import QtQuick.Controls
import Tarvellon

// One day of DateGrid. Days of the neighbouring months keep their cells, blank, so every day stays in
// the column of its weekday (a hidden cell would let the grid close up).
AbstractButton {
    id: root

    required property var model
    required property var gridController
    required property int shownMonth
    required property string namePrefix

    signal activated(int year, int month, int day)

    readonly property bool _inMonth: model.month === shownMonth
    // The revision ties both answers to the controller's changes.
    readonly property bool _selectable: gridController.revision >= 0 && _inMonth
                                        && gridController.isSelectable(model.year, model.month, model.day)
    readonly property int _mark: gridController.revision >= 0 && _inMonth
                                 ? gridController.dayMark(model.year, model.month, model.day) : 0

    objectName: _inMonth ? namePrefix + ".day." + model.day : ""
    enabled: _selectable
    Accessible.ignored: !_inMonth
    implicitHeight: 44
    text: model.day
    Accessible.name: model.day
    onClicked: activated(model.year, model.month, model.day)

    contentItem: Label {
        visible: root._inMonth
        text: root.text
        font: MyApp.theme.bodyMedium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root._mark === 1 ? "#FFFFFF"
             : !root._selectable ? MyApp.theme.textHint
             : root._mark === 2 ? MyApp.theme.primary : MyApp.theme.onSurface
    }

    background: Item {
        visible: root._inMonth
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) - 4
            height: width
            radius: width / 2
            color: root._mark === 1 ? MyApp.theme.primary
                 : root._mark === 3 ? MyApp.theme.primaryContainer
                 : root.hovered && root._selectable ? Qt.rgba(0, 0, 0, 0.05) : "transparent"
            border.width: root._mark === 2 ? 1 : 0
            border.color: MyApp.theme.primary
        }
    }
}
