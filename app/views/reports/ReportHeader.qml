import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The top of a report: the title (with its subtitle on wide windows) at the left and the screen's
// controls at the right; on mobile the controls go below the title.
GridLayout {
    id: root

    property string title: ""
    property string subtitle: ""
    default property alias controls: controlRow.data
    readonly property bool _mobile: ResponsiveLayout.mobile

    columns: _mobile ? 1 : 2
    rowSpacing: 12
    columnSpacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            Layout.fillWidth: true
            text: root.title
            font: MyApp.theme.headlineSmall
            color: MyApp.theme.onSurface
            elide: Text.ElideRight
        }
        Label {
            visible: !root._mobile && root.subtitle !== ""
            Layout.fillWidth: true
            text: root.subtitle
            font: MyApp.theme.bodyMedium
            color: MyApp.theme.textMuted
            elide: Text.ElideRight
        }
    }
    RowLayout {
        id: controlRow
        Layout.alignment: root._mobile ? Qt.AlignLeft : (Qt.AlignRight | Qt.AlignVCenter)
        spacing: 8
    }
}
