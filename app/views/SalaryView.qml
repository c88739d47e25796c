import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The payroll: three figures, then the employees and the salary records in two tabs, each with its
// search; records also by month. Every write goes through SalaryController, which tells the outcome.
NavScreen {
    id: root

    screenName: "SalaryView"
    currentKey: "salary"
    title: qsTranslate("AppTranslations", "Payroll")

    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property alias view: view
    readonly property bool _failed: SalaryController.loadError !== ""

    SalaryViewController {
        id: view
        objectName: "salaryView.controller"
    }

    // ---- Dialogs, each made afresh so it opens with its initial values ----

    function _make(file, properties) {
        const component = Qt.createComponent("qrc:/Tarvellon/views/" + file)
        if (component.status !== Component.Ready) {
            console.warn(file, "unavailable:", component.errorString())
            return null
        }
        const dialog = component.createObject(root, properties)
        dialog.finished.connect(() => dialog.destroy())
        return dialog
    }

    function openEmployeeDialog(employee) {
        const dialog = _make("payroll/EmployeeDialog.qml", employee ? {existing: employee} : {})
        if (dialog)
            dialog.open()
    }

    function openRecordDialog(employee, record) {
        if (!view.mayAddSalaryRecord())
            return
        const properties = record ? {existing: record} : (employee ? {employee: employee} : {})
        const dialog = _make("payroll/SalaryRecordDialog.qml", properties)
        if (dialog)
            dialog.open()
    }

    function _confirm(title, message, onYes) {
        const dialog = _make("components/ConfirmDialog.qml",
                             {objectName: "confirmDeleteDialog", title: title, message: message, preferredWidth: 420})
        if (!dialog)
            return
        dialog.finished.connect((yes) => { if (yes === true) onYes() })
        dialog.open()
    }

    function confirmDeleteEmployee(employee) {
        _confirm(qsTranslate("AppTranslations", "Delete Employee"),
                 Tr.fill(qsTranslate("AppTranslations", "Delete @employee?"), {employee: employee.name}),
                 () => SalaryController.removeEmployee(employee.id))
    }

    function confirmDeleteRecord(record) {
        _confirm(qsTranslate("AppTranslations", "Delete Salary Record"),
                 Tr.fill(qsTranslate("AppTranslations", "Delete salary record for @formattedSalaryMonth?"),
                         {formattedSalaryMonth: record.formattedSalaryMonth}),
                 () => SalaryController.removeSalaryRecord(record.id))
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: root.mobile ? 12 : 24
        spacing: root.mobile ? 12 : 16

        // ---- Header ----
        GridLayout {
            Layout.fillWidth: true
            columns: root.mobile ? 1 : 2
            rowSpacing: 12
            columnSpacing: 16

            ColumnLayout {
                visible: !root.mobile
                Layout.fillWidth: true
                spacing: 4
                Label {
                    objectName: "salaryView.title"
                    text: qsTranslate("AppTranslations", "Payroll")
                    font: MyApp.theme.headlineSmall
                    color: MyApp.theme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTranslate("AppTranslations", "Manage employees, salary records, and salary slip PDFs")
                    font: MyApp.theme.bodyMedium
                    color: MyApp.theme.textMuted
                    wrapMode: Text.Wrap
                }
            }
            RowLayout {
                Layout.fillWidth: root.mobile
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                spacing: 12
                AppButton {
                    objectName: "salaryView.addEmployee"
                    Layout.fillWidth: root.mobile
                    Layout.preferredWidth: root.mobile ? 1 : -1
                    variant: "outlined"
                    iconName: "person_add"
                    text: root.mobile ? qsTranslate("AppTranslations", "Employee")
                                      : qsTranslate("AppTranslations", "Add Employee")
                    onClicked: root.openEmployeeDialog(null)
                }
                AppButton {
                    objectName: "salaryView.addRecord"
                    Layout.fillWidth: root.mobile
                    Layout.preferredWidth: root.mobile ? 1 : -1
                    variant: "filled"
                    iconName: "add_card"
                    text: root.mobile ? qsTranslate("AppTranslations", "Salary")
                                      : qsTranslate("AppTranslations", "Add Salary Record")
                    onClicked: root.openRecordDialog(null, null)
                }
            }
        }

        // ---- Summary ----
        GridLayout {
            Layout.fillWidth: true
            columns: root.mobile ? 1 : 3
            rowSpacing: 8
            columnSpacing: 12
            PayrollSummaryTile {
                objectName: "salaryView.employeesTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("AppTranslations", "Employees")
                value: SalaryController.activeEmployeeCount
                iconName: "people"
                accent: "#1E3A8A"
            }
            PayrollSummaryTile {
                objectName: "salaryView.payrollTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("AppTranslations", "Monthly Payroll")
                value: SalaryController.activeMonthlyPayrollText
                iconName: "wallet"
                accent: "#1E3A8A"
            }
            PayrollSummaryTile {
                objectName: "salaryView.paidTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("AppTranslations", "Paid This Month")
                value: SalaryController.paidThisMonthText
                iconName: "verified"
                accent: "#16A34A"
            }
        }

        // ---- Tabs ----
        TabBar {
            id: tabs
            objectName: "salaryView.tabs"
            Layout.fillWidth: true
            background: Rectangle {
                color: "transparent"
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: MyApp.theme.outline
                }
            }
            Repeater {
                model: [
                    {key: "employees", icon: "people", text: qsTranslate("AppTranslations", "Employees")},
                    {key: "records", icon: "receipt", text: qsTranslate("AppTranslations", "Salary Records")}
                ]
                TabButton {
                    id: tab
                    required property var modelData
                    objectName: "salaryView.tab." + modelData.key
                    Accessible.name: modelData.text
                    contentItem: Row {
                        spacing: 8
                        NavIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: tab.modelData.icon
                            color: tab.checked ? MyApp.theme.primary : MyApp.theme.textMuted
                            size: 18
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: tab.modelData.text
                            font: MyApp.theme.labelLarge
                            color: tab.checked ? MyApp.theme.primary : MyApp.theme.textMuted
                        }
                    }
                }
            }
        }

        // A first load that failed: said here, not taken for an empty payroll.
        AppCard {
            objectName: "salaryView.loadError"
            visible: root._failed
            Layout.fillWidth: true
            Layout.fillHeight: true
            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width, 460)
                spacing: 10
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTranslate("AppTranslations", "Payroll data could not be loaded")
                    font: MyApp.theme.titleMedium
                    color: MyApp.theme.onSurface
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "salaryView.loadErrorText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: SalaryController.loadError
                    font: MyApp.theme.bodyMedium
                    color: MyApp.theme.textMuted
                    wrapMode: Text.Wrap
                }
                AppButton {
                    objectName: "salaryView.retry"
                    Layout.alignment: Qt.AlignHCenter
                    variant: "outlined"
                    text: qsTranslate("AppTranslations", "Try again")
                    enabled: !SalaryController.isLoading
                    onClicked: SalaryController.reload()
                }
            }
        }

        Item {
            visible: !root._failed
            Layout.fillWidth: true
            Layout.fillHeight: true

            // ---- Employees ----
            ColumnLayout {
                anchors.fill: parent
                visible: tabs.currentIndex === 0
                spacing: 12
                AppTextField {
                    objectName: "salaryView.employeeSearch"
                    Layout.fillWidth: true
                    placeholderText: qsTranslate("AppTranslations", "Search employees...")
                    text: view.employeeQuery
                    onTextEdited: view.employeeQuery = text
                }
                AppCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    padding: 0
                    clip: true
                    ListView {
                        id: employeeList
                        objectName: "salaryView.employeeList"
                        anchors.fill: parent
                        anchors.margins: 1
                        visible: count > 0
                        model: view.employees
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {}
                        delegate: EmployeeTile {
                            width: employeeList.width
                            onAddSalary: (employee) => root.openRecordDialog(employee, null)
                            onEdit: (employee) => root.openEmployeeDialog(employee)
                            onRemove: (employee) => root.confirmDeleteEmployee(employee)
                        }
                    }
                    BusyIndicator {
                        anchors.centerIn: parent
                        visible: SalaryController.isLoading && employeeList.count === 0
                        running: visible
                    }
                    PayrollEmptyState {
                        objectName: "salaryView.employeesEmpty"
                        anchors.centerIn: parent
                        visible: employeeList.count === 0 && !SalaryController.isLoading
                        iconName: "badge"
                        text: qsTranslate("AppTranslations", "No employees found")
                        actionText: qsTranslate("AppTranslations", "Add Employee")
                        onAction: root.openEmployeeDialog(null)
                    }
                }
            }

            // ---- Salary records ----
            ColumnLayout {
                anchors.fill: parent
                visible: tabs.currentIndex === 1
                spacing: 12
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    AppTextField {
                        objectName: "salaryView.recordSearch"
                        Layout.fillWidth: true
                        placeholderText: qsTranslate("AppTranslations", "Search salary records...")
                        text: view.recordQuery
                        onTextEdited: view.recordQuery = text
                    }
                    AppButton {
                        objectName: "salaryView.recordButton"
                        variant: "outlined"
                        iconName: "add"
                        text: qsTranslate("AppTranslations", "Record")
                        onClicked: root.openRecordDialog(null, null)
                    }
                }
                Flickable {
                    objectName: "salaryView.months"
                    Layout.fillWidth: true
                    implicitHeight: chips.implicitHeight
                    contentWidth: chips.implicitWidth
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Row {
                        id: chips
                        spacing: 8
                        ChoiceChip {
                            objectName: "salaryView.chip.all"
                            text: qsTranslate("AppTranslations", "All")
                            selected: view.selectedMonth === ""
                            onClicked: view.selectedMonth = ""
                        }
                        Repeater {
                            model: view.months
                            ChoiceChip {
                                required property string month
                                required property string label
                                objectName: "salaryView.chip." + month
                                text: label
                                selected: view.selectedMonth === month
                                onClicked: view.selectedMonth = month
                            }
                        }
                    }
                }
                AppCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    padding: 0
                    clip: true
                    ListView {
                        id: recordList
                        objectName: "salaryView.recordList"
                        anchors.fill: parent
                        anchors.margins: 1
                        visible: count > 0
                        model: view.records
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {}
                        delegate: SalaryRecordTile {
                            width: recordList.width
                            onOpenSlip: (record) => view.openSalarySlip(record)
                            onEdit: (record) => root.openRecordDialog(null, record)
                            onRemove: (record) => root.confirmDeleteRecord(record)
                        }
                    }
                    PayrollEmptyState {
                        objectName: "salaryView.recordsEmpty"
                        anchors.centerIn: parent
                        visible: recordList.count === 0 && !SalaryController.isLoading
                        iconName: "payments"
                        text: qsTranslate("AppTranslations", "No salary records found")
                        actionText: qsTranslate("AppTranslations", "Add Salary Record")
                        onAction: root.openRecordDialog(null, null)
                    }
                }
            }
        }
    }
}
