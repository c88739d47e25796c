import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One month of days with its navigation, drawn from a controller that decides everything:
// gridYear, gridMonth (from 0), monthTitle, canShowPrevious, canShowNext, showPrevious(), showNext(),
// isSelectable(y, m, d), dayMark(y, m, d) (0 plain, 1 selected, 2 today, 3 inside a range) and
// revision, a number that grows whenever those two may answer differently.
// DatePickerController is one such controller; range pickers bring their own. A controller with
// yearView, years and showYear(y) also gets the year view: the title switches to it.
ColumnLayout {
    id: root

    required property var controller
    // Prefix of the objectNames of the navigation buttons and the days ("<name>.day.<d>").
    property string namePrefix: "dateGrid"

    signal dayClicked(int year, int month, int day)

    readonly property bool _hasYears: root.controller.yearView !== undefined
    readonly property bool _yearView: _hasYears && root.controller.yearView === true

    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        ToolButton {
            objectName: root.namePrefix + ".yearToggle"
            Layout.fillWidth: true
            enabled: root._hasYears
            flat: true
            leftPadding: 12
            Accessible.name: qsTranslate("AppTranslations", "Choose year")
            onClicked: root.controller.yearView = !root._yearView
            contentItem: Row {
                spacing: 6
                Label {
                    objectName: root.namePrefix + ".monthTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.controller.monthTitle
                    font: MyApp.theme.titleSmall
                    color: MyApp.theme.onSurface
                }
                Label {
                    visible: root._hasYears
                    anchors.verticalCenter: parent.verticalCenter
                    text: root._yearView ? "▴" : "▾"
                    font: MyApp.theme.titleSmall
                    color: MyApp.theme.textMuted
                }
            }
        }
        ToolButton {
            visible: !root._yearView
            objectName: root.namePrefix + ".previous"
            text: "‹"
            font.pixelSize: 24
            enabled: root.controller.canShowPrevious
            Accessible.name: qsTranslate("AppTranslations", "Previous month")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            onClicked: root.controller.showPrevious()
        }
        ToolButton {
            visible: !root._yearView
            objectName: root.namePrefix + ".next"
            text: "›"
            font.pixelSize: 24
            enabled: root.controller.canShowNext
            Accessible.name: qsTranslate("AppTranslations", "Next month")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            onClicked: root.controller.showNext()
        }
    }

    // The years, in the place of the days and as tall, so the dialog keeps its size.
    GridView {
        id: yearGrid
        objectName: root.namePrefix + ".years"
        visible: root._yearView
        Layout.fillWidth: true
        Layout.preferredHeight: 6 * 44 + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: width / 3
        cellHeight: 52
        model: root._hasYears ? root.controller.years : []
        onVisibleChanged: if (visible) positionViewAtIndex(Math.max(0, root.controller.gridYear - (model.length ? model[0] : 0)), GridView.Center)
        delegate: Item {
            required property int modelData
            width: yearGrid.cellWidth
            height: yearGrid.cellHeight
            readonly property bool current: modelData === root.controller.gridYear
            Rectangle {
                anchors.centerIn: parent
                width: 72
                height: 36
                radius: 18
                color: parent.current ? MyApp.theme.primary : yearArea.containsMouse ? "#F1F5F9" : "transparent"
                Label {
                    anchors.centerIn: parent
                    text: modelData
                    font: MyApp.theme.bodyLarge
                    color: parent.parent.current ? "#FFFFFF" : MyApp.theme.onSurface
                }
            }
            MouseArea {
                id: yearArea
                objectName: root.namePrefix + ".year." + modelData
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.controller.showYear(modelData)
            }
        }
    }

    DayOfWeekRow {
        visible: !root._yearView
        Layout.fillWidth: true
        locale: grid.locale
        // The grid's own spacing, so each letter stands over its column.
        spacing: grid.spacing
        leftPadding: grid.leftPadding
        rightPadding: grid.rightPadding
        delegate: Label {
            required property string shortName
            required property int index
            objectName: root.namePrefix + ".weekday." + index
            text: shortName.charAt(0)
            font: MyApp.theme.labelMedium
            color: MyApp.theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    MonthGrid {
        id: grid
        visible: !root._yearView
        Layout.fillWidth: true
        Layout.preferredHeight: 6 * 44
        year: root.controller.gridYear
        month: root.controller.gridMonth
        locale: Qt.locale("en_IN")
        spacing: 0

        delegate: DateGridDay {
            gridController: root.controller
            shownMonth: grid.month
            namePrefix: root.namePrefix
            onActivated: (y, m, d) => root.dayClicked(y, m, d)
        }
    }
}
