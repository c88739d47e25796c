import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One month of days with its navigation, drawn from a controller that decides everything:
// gridYear, gridMonth (from 0), monthTitle, canShowPrevious, canShowNext, showPrevious(), showNext(),
// isSelectable(y, m, d), dayMark(y, m, d) (0 plain, 1 selected, 2 today, 3 inside a range) and
// revision, a number that grows whenever those two may answer differently.
// DatePickerController is one such controller; range pickers bring their own.
ColumnLayout {
    id: root

    required property var controller
    // Prefix of the objectNames of the navigation buttons and the days ("<name>.day.<d>").
    property string namePrefix: "dateGrid"

    signal dayClicked(int year, int month, int day)

    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        Label {
            objectName: root.namePrefix + ".monthTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            text: root.controller.monthTitle
            font: MyApp.theme.titleSmall
            color: MyApp.theme.onSurface
        }
        ToolButton {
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

    DayOfWeekRow {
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
