import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The wizard's buttons: Continue on step 1; Back and the main button on step 2.
RowLayout {
    id: root

    required property AccountSetupController controller
    property bool mobile: false

    spacing: 12

    AppButton {
        id: back
        objectName: "accountSetupView.back"
        visible: root.controller.step === 1
        variant: "text"
        mobileStyle: root.mobile
        enabled: !root.controller.saving
        text: "←  " + qsTranslate("AppTranslations", "Back")
        Accessible.name: qsTranslate("AppTranslations", "Back")
        onClicked: root.controller.goToBusiness()
    }

    Item {
        visible: !root.mobile
        Layout.fillWidth: true
    }

    AppButton {
        id: next
        objectName: "accountSetupView.continue"
        visible: root.controller.step === 0
        Layout.fillWidth: root.mobile
        mobileStyle: root.mobile
        text: qsTranslate("AppTranslations", "Continue") + "  →"
        Accessible.name: qsTranslate("AppTranslations", "Continue")
        onClicked: root.controller.goToPayment()
    }

    AppButton {
        id: finish
        objectName: "accountSetupView.finish"
        visible: root.controller.step === 1
        Layout.fillWidth: root.mobile
        mobileStyle: root.mobile
        enabled: !root.controller.saving
        readonly property string label: root.controller.firstRun ? qsTranslate("AppTranslations", "Finish setup")
                                                                  : qsTranslate("AppTranslations", "Save changes")
        text: root.controller.saving ? "" : "✓  " + label
        Accessible.name: label
        onClicked: root.controller.finish()

        BusyIndicator {
            anchors.centerIn: parent
            visible: root.controller.saving
            running: visible
            implicitWidth: 24
            implicitHeight: 24
        }
    }
}
