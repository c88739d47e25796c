import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Today, Weekly or Monthly: the segment of the current period is drawn selected.
Rectangle {
    id: root
    objectName: "home.period"

    required property HomeDashboard dashboard

    implicitWidth: row.implicitWidth + 8
    implicitHeight: 40
    radius: 20
    color: Qt.rgba(1, 1, 1, 0.12)

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 2
        Repeater {
            model: [
                {key: "Today", label: qsTranslate("AppTranslations", "Today")},
                {key: "Weekly", label: qsTranslate("AppTranslations", "Weekly")},
                {key: "Monthly", label: qsTranslate("AppTranslations", "Monthly")}
            ]
            delegate: AbstractButton {
                id: segment
                required property var modelData
                readonly property bool selected: root.dashboard.period === modelData.key
                objectName: "home.period." + modelData.key
                implicitWidth: label.implicitWidth + 28
                implicitHeight: 32
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.label
                Accessible.checked: selected
                onClicked: root.dashboard.changePeriod(modelData.key)
                background: Rectangle {
                    radius: 16
                    color: segment.selected ? "white" : "transparent"
                    Behavior on color { ColorAnimation { duration: 150 } }
                }
                contentItem: Label {
                    id: label
                    text: segment.modelData.label
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 13
                    font.weight: segment.selected ? Font.DemiBold : Font.Normal
                    color: segment.selected ? "#F06A32" : "#E2E8F0"
                }
            }
        }
    }
}
