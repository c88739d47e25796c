import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One employee of the list: the initial in a badge, the name (greyed with "INACTIVE" when not active),
// the code, designation and department, the monthly salary and the row's menu.
ItemDelegate {
    id: root

    required property int index
    required property var employee
    required property string name
    required property string initial
    required property string subtitle
    required property string salaryText
    required property bool isActive

    signal addSalary(var employee)
    signal edit(var employee)
    signal remove(var employee)

    objectName: "employeeTile." + index
    hoverEnabled: true
    padding: 12
    Accessible.name: name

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
            radius: 20
            color: root.isActive ? MyApp.theme.primaryContainer : "#E5E7EB"
            Label {
                anchors.centerIn: parent
                text: root.initial
                font: MyApp.theme.titleMedium
                color: root.isActive ? MyApp.theme.primary : "#6B7280"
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
                    // As wide as the name, less when the row is short of room.
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                    text: root.name
                    font.pixelSize: MyApp.theme.titleMedium.pixelSize
                    font.bold: true
                    color: root.isActive ? MyApp.theme.onSurface : MyApp.theme.textMuted
                    elide: Text.ElideRight
                }
                Rectangle {
                    objectName: root.objectName + ".inactive"
                    visible: !root.isActive
                    implicitWidth: inactiveText.implicitWidth + 12
                    implicitHeight: inactiveText.implicitHeight + 4
                    radius: 4
                    color: "#E5E7EB"
                    Label {
                        id: inactiveText
                        anchors.centerIn: parent
                        text: "INACTIVE"
                        font: MyApp.theme.labelSmall
                        color: "#6B7280"
                    }
                }
                Label {
                    objectName: root.objectName + ".salary"
                    // Whatever room is left, the amount kept whole at its right end.
                    Layout.fillWidth: true
                    Layout.minimumWidth: implicitWidth
                    horizontalAlignment: Text.AlignRight
                    text: root.salaryText
                    font.pixelSize: MyApp.theme.titleSmall.pixelSize
                    font.bold: true
                    color: root.isActive ? MyApp.theme.onSurface : MyApp.theme.textMuted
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
        AppMenuButton {
            objectName: root.objectName + ".menu"
            sheetTitle: root.name
            sheetSubtitle: root.salaryText
            itemBuilder: function() {
                return [
                    {value: "salary", label: qsTranslate("AppTranslations", "Add Salary"), icon: "add_card"},
                    {value: "edit", label: qsTranslate("AppTranslations", "Edit"), icon: "edit"},
                    {value: "delete", label: qsTranslate("AppTranslations", "Delete"), icon: "delete",
                     color: "#DC2626", dividerBefore: true}
                ]
            }
            onSelected: (value) => {
                if (value === "salary")
                    root.addSalary(root.employee)
                else if (value === "edit")
                    root.edit(root.employee)
                else if (value === "delete")
                    root.remove(root.employee)
            }
        }
    }
}
