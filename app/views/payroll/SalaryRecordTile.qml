import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One salary record: the employee, the month, pay date and code, the net salary, the slip's PDF and
// the row's menu.
ItemDelegate {
    id: root

    required property int index
    required property var record
    required property string employeeName
    required property string subtitle
    required property string netText
    required property string monthTitle

    signal openSlip(var record)
    signal edit(var record)
    signal remove(var record)

    objectName: "salaryRecordTile." + index
    hoverEnabled: true
    padding: 12
    Accessible.name: employeeName + " " + monthTitle

    background: Rectangle {
        color: root.hovered ? MyApp.theme.tableRowHover : MyApp.theme.surface
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: MyApp.theme.outline
        }
    }

    contentItem: RowLayout {
        spacing: 12

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 10
            color: "#ECFDF3"
            NavIcon {
                anchors.centerIn: parent
                name: "receipt"
                color: "#16A34A"
                size: 20
            }
        }
        ColumnLayout {
            // Takes what the badge and the trailing parts leave, however long the texts.
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    objectName: root.objectName + ".name"
                    Layout.fillWidth: true
                    text: root.employeeName
                    font.pixelSize: MyApp.theme.titleMedium.pixelSize
                    font.bold: true
                    color: MyApp.theme.onSurface
                    elide: Text.ElideRight
                }
                Label {
                    objectName: root.objectName + ".net"
                    text: root.netText
                    font.pixelSize: MyApp.theme.titleSmall.pixelSize
                    font.bold: true
                    color: "#16A34A"
                }
            }
            Label {
                objectName: root.objectName + ".subtitle"
                Layout.fillWidth: true
                text: root.subtitle
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        ToolButton {
            objectName: root.objectName + ".pdf"
            Accessible.name: qsTranslate("AppTranslations", "View Salary Slip PDF")
            // The preview opens over the list under a still pointer: the tip goes with the hidden list.
            ToolTip.visible: hovered && visible
            ToolTip.delay: 300
            ToolTip.text: Accessible.name
            contentItem: NavIcon { name: "pdf_file"; color: "#DC2626"; size: 20 }
            onClicked: root.openSlip(root.record)
        }
        AppMenuButton {
            objectName: root.objectName + ".menu"
            sheetTitle: root.employeeName
            sheetSubtitle: root.monthTitle
            itemBuilder: function() {
                return [
                    {value: "edit", label: qsTranslate("AppTranslations", "Edit"), icon: "edit"},
                    {value: "delete", label: qsTranslate("AppTranslations", "Delete"), icon: "delete",
                     color: "#DC2626", dividerBefore: true}
                ]
            }
            onSelected: (value) => {
                if (value === "edit")
                    root.edit(root.record)
                else if (value === "delete")
                    root.remove(root.record)
            }
        }
    }
}
