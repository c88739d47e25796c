import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The business setup wizard: business details, then payment details. First run has no way back;
// edit mode (from Settings) has an app bar and returns there after saving.
Page {
    id: root
    objectName: "accountSetupView"

    property bool firstRun: true
    readonly property AccountSetupController controller: ctl
    readonly property bool mobile: ResponsiveLayout.isMobile(width)
    readonly property var v: ctl.values
    readonly property var e: ctl.errors
    // Paired fields share a row equally on wide screens.
    readonly property real halfWidth: root.mobile ? body.width : (body.width - 16) / 2

    AccountSetupController {
        id: ctl
        firstRun: root.firstRun
    }

    Component.onCompleted: {
        ctl.start()
        if (root.firstRun)
            businessName.focusInput()
    }

    Connections {
        target: ctl
        function onClearFocusRequested() { root.forceActiveFocus() }
        function onStepChanged() { stepFade.restart() }
    }

    background: Rectangle { color: MyApp.theme.background }

    header: ToolBar {
        visible: !root.firstRun
        height: visible ? implicitHeight : 0
        background: Rectangle {
            color: MyApp.theme.surface
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: MyApp.theme.outline }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "accountSetupView.appBarBack"
                Accessible.name: qsTranslate("AppTranslations", "Back")
                contentItem: LineIcon { name: "back"; color: MyApp.theme.onSurface; width: 22; height: 22 }
                onClicked: Navigator.pop()
            }
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "Business Profile")
                color: MyApp.theme.onSurface
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: root.mobile ? mobileBar.height : 0
        contentWidth: width
        contentHeight: Math.max(height, frame.height + (root.mobile ? 0 : 64))
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Rectangle {
            id: frame
            objectName: "accountSetupView.card"
            width: root.mobile ? scroller.width : Math.min(980, scroller.width - 48)
            height: Math.max(cardRow.implicitHeight, root.mobile ? scroller.height : 0)
            x: (scroller.width - width) / 2
            y: root.mobile ? 0 : Math.max(32, (scroller.height - height) / 2)
            radius: root.mobile ? 0 : 20
            color: MyApp.theme.surface
            border.width: root.mobile ? 0 : 1
            border.color: MyApp.theme.outline
            clip: true

            RowLayout {
                id: cardRow
                width: parent.width
                spacing: 0

                // Side panel (wide layout only).
                Rectangle {
                    id: side
                    visible: !root.mobile
                    Layout.preferredWidth: 320
                    Layout.fillHeight: true
                    Layout.minimumHeight: 560
                    radius: 20
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#F06A32" }
                        GradientStop { position: 1.0; color: "#C2410C" }
                    }
                    // Square off the inner edge of the rounded panel.
                    Rectangle { anchors.right: parent.right; width: 20; height: parent.height; color: "#D9531E"; opacity: 0 }

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 28
                        spacing: 0

                        Rectangle {
                            implicitWidth: 48
                            implicitHeight: 48
                            radius: 14
                            color: Qt.rgba(1, 1, 1, 0.18)
                            LineIcon { anchors.centerIn: parent; name: "shop"; width: 26; height: 26; color: "white" }
                        }
                        Label {
                            Layout.topMargin: 24
                            Layout.fillWidth: true
                            objectName: "accountSetupView.sideTitle"
                            readonly property string plain: root.firstRun ? qsTranslate("AppTranslations", "Welcome! 👋") : qsTranslate("AppTranslations", "Your business")
                            Accessible.name: plain
                            // Drawn as a picture: the screen fonts carry no emoji.
                            textFormat: Text.StyledText
                            text: plain.replace("👋", "<img src=\"qrc:/Tarvellon/assets/wave.png\" width=\"30\" height=\"30\" align=\"middle\">")
                            color: "white"
                            wrapMode: Text.WordWrap
                            font.pixelSize: 26
                            font.weight: Font.Bold
                        }
                        Label {
                            Layout.topMargin: 8
                            Layout.fillWidth: true
                            text: root.firstRun ? qsTranslate("AppTranslations", "Two quick steps and you can make your first invoice.")
                                                : qsTranslate("AppTranslations", "These details print on every invoice you make.")
                            color: Qt.rgba(1, 1, 1, 0.85)
                            wrapMode: Text.WordWrap
                            font.pixelSize: 14
                            lineHeight: 1.25
                        }
                        SideStep {
                            objectName: "accountSetupView.sideBusiness"
                            Layout.topMargin: 32
                            Layout.fillWidth: true
                            number: 1
                            title: qsTranslate("AppTranslations", "Business details")
                            subtitle: qsTranslate("AppTranslations", "Name, GSTIN, address")
                            current: ctl.step === 0
                            done: ctl.step > 0
                            onClicked: if (!current) ctl.goToBusiness()
                        }
                        SideStep {
                            objectName: "accountSetupView.sidePayment"
                            Layout.topMargin: 6
                            Layout.fillWidth: true
                            number: 2
                            title: qsTranslate("AppTranslations", "Payment details")
                            subtitle: qsTranslate("AppTranslations", "UPI & bank · optional")
                            current: ctl.step === 1
                            done: false
                            onClicked: if (!current) ctl.goToPayment()
                        }
                        Item { Layout.fillHeight: true }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 10
                            LineIcon { Layout.alignment: Qt.AlignTop; name: "lock"; width: 18; height: 18; color: "white" }
                            Label {
                                Layout.fillWidth: true
                                text: qsTranslate("AppTranslations", "Saved on this computer. You can change it anytime in Settings.")
                                color: Qt.rgba(1, 1, 1, 0.85)
                                wrapMode: Text.WordWrap
                                font.pixelSize: 12
                            }
                        }
                    }
                }

                ColumnLayout {
                    id: main
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.margins: root.mobile ? 20 : 36
                    spacing: 0

                    // Mobile progress: one bar per step.
                    RowLayout {
                        visible: root.mobile
                        Layout.fillWidth: true
                        Layout.bottomMargin: 20
                        spacing: 8
                        Repeater {
                            model: 2
                            Rectangle {
                                required property int index
                                Layout.fillWidth: true
                                implicitHeight: 5
                                radius: 3
                                color: index <= ctl.step ? MyApp.theme.primary : "#E2E8F0"
                            }
                        }
                    }

                    Label {
                        objectName: "accountSetupView.stepLabel"
                        text: Tr.fill(qsTranslate("AppTranslations", "STEP @value OF 2"), { value: ctl.step + 1 })
                        color: MyApp.theme.primary
                        font.pixelSize: 12
                        font.weight: Font.Bold
                        font.letterSpacing: 1.2
                    }
                    Label {
                        Layout.topMargin: 6
                        Layout.fillWidth: true
                        text: ctl.step === 0 ? qsTranslate("AppTranslations", "Tell us about your business") : qsTranslate("AppTranslations", "How do customers pay you?")
                        color: MyApp.theme.onSurface
                        wrapMode: Text.WordWrap
                        font.pixelSize: root.mobile ? 22 : 26
                        font.weight: Font.Bold
                    }
                    Label {
                        Layout.topMargin: 6
                        Layout.fillWidth: true
                        text: ctl.step === 0 ? qsTranslate("AppTranslations", "This appears at the top of your invoices.")
                                             : qsTranslate("AppTranslations", "Optional. Printed on invoices so customers can pay you easily. Leave blank to add later.")
                        color: MyApp.theme.textMuted
                        wrapMode: Text.WordWrap
                        font.pixelSize: 14
                    }

                    Item {
                        id: body
                        Layout.fillWidth: true
                        Layout.topMargin: 24
                        implicitHeight: ctl.step === 0 ? businessStep.implicitHeight : paymentStep.implicitHeight

                        ParallelAnimation {
                            id: stepFade
                            NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic }
                            NumberAnimation { target: slide; property: "x"; from: 24; to: 0; duration: 220; easing.type: Easing.OutCubic }
                        }
                        transform: Translate { id: slide }

                        // Step 1: business details.
                        GridLayout {
                            id: businessStep
                            objectName: "accountSetupView.businessStep"
                            visible: ctl.step === 0
                            width: parent.width
                            columns: root.mobile ? 1 : 2
                            columnSpacing: 16
                            rowSpacing: 16

                            SetupField {
                                id: businessName
                                Layout.columnSpan: root.mobile ? 1 : 2
                                Layout.fillWidth: true
                                name: "businessName"
                                label: qsTranslate("AppTranslations", "Business name")
                                icon: "shop"
                                hint: qsTranslate("AppTranslations", "e.g. Sharma Traders")
                                required: true
                                text: root.v.businessName
                                errorText: root.e.businessName || ""
                                nextField: gstin
                                onEdited: t => ctl.setField("businessName", t)
                            }
                            SetupField {
                                id: gstin
                                Layout.fillWidth: true
                                Layout.preferredWidth: root.halfWidth
                                Layout.alignment: Qt.AlignTop
                                name: "gstin"
                                label: qsTranslate("AppTranslations", "GSTIN (optional)")
                                icon: "receipt"
                                hint: qsTranslate("AppTranslations", "Leave blank if not GST registered")
                                maximumLength: 15
                                validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9]{0,15}/ }
                                inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                                text: root.v.gstin
                                errorText: root.e.gstin || ""
                                nextField: phone
                                onEdited: t => ctl.setField("gstin", t)
                            }
                            StateField {
                                Layout.fillWidth: true
                                Layout.preferredWidth: root.halfWidth
                                Layout.alignment: Qt.AlignTop
                                controller: ctl
                            }
                            SetupField {
                                id: phone
                                Layout.fillWidth: true
                                Layout.preferredWidth: root.halfWidth
                                Layout.alignment: Qt.AlignTop
                                name: "phone"
                                label: qsTranslate("AppTranslations", "Phone")
                                icon: "phone"
                                maximumLength: 15
                                validator: RegularExpressionValidator { regularExpression: /[0-9+ ]{0,15}/ }
                                inputMethodHints: Qt.ImhDialableCharactersOnly
                                text: root.v.phone
                                errorText: root.e.phone || ""
                                nextField: email
                                onEdited: t => ctl.setField("phone", t)
                            }
                            SetupField {
                                id: email
                                Layout.fillWidth: true
                                Layout.preferredWidth: root.halfWidth
                                Layout.alignment: Qt.AlignTop
                                name: "email"
                                label: qsTranslate("AppTranslations", "Email")
                                icon: "mail"
                                inputMethodHints: Qt.ImhEmailCharactersOnly
                                text: root.v.email
                                errorText: root.e.email || ""
                                nextField: address
                                onEdited: t => ctl.setField("email", t)
                            }
                            SetupField {
                                id: address
                                Layout.columnSpan: root.mobile ? 1 : 2
                                Layout.fillWidth: true
                                name: "address"
                                label: qsTranslate("AppTranslations", "Address")
                                icon: "pin"
                                hint: qsTranslate("AppTranslations", "Shop / building, street, area")
                                multiline: true
                                text: root.v.address
                                errorText: root.e.address || ""
                                onEdited: t => ctl.setField("address", t)
                            }
                            SetupField {
                                id: city
                                Layout.fillWidth: true
                                Layout.preferredWidth: root.halfWidth
                                Layout.alignment: Qt.AlignTop
                                name: "city"
                                label: qsTranslate("AppTranslations", "City")
                                icon: "pin"
                                text: root.v.city
                                errorText: root.e.city || ""
                                nextField: pincode
                                onEdited: t => ctl.setField("city", t)
                            }
                            SetupField {
                                id: pincode
                                Layout.fillWidth: true
                                Layout.preferredWidth: root.halfWidth
                                Layout.alignment: Qt.AlignTop
                                name: "pincode"
                                label: qsTranslate("AppTranslations", "Pincode")
                                icon: "hash"
                                maximumLength: 6
                                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
                                inputMethodHints: Qt.ImhDigitsOnly
                                text: root.v.pincode
                                errorText: root.e.pincode || ""
                                onEdited: t => ctl.setField("pincode", t)
                            }
                        }

                        // Step 2: payment details.
                        GridLayout {
                            id: paymentStep
                            objectName: "accountSetupView.paymentStep"
                            visible: ctl.step === 1
                            width: parent.width
                            columns: root.mobile ? 1 : 2
                            columnSpacing: 16
                            rowSpacing: 16

                            Label {
                                Layout.columnSpan: root.mobile ? 1 : 2
                                text: qsTranslate("AppTranslations", "UPI")
                                color: MyApp.theme.textMuted
                                font.pixelSize: 12
                                font.weight: Font.Bold
                                font.letterSpacing: 1
                            }
                            SetupField {
                                id: upiId
                                Layout.columnSpan: root.mobile ? 1 : 2
                                Layout.fillWidth: true
                                name: "upiId"
                                label: qsTranslate("AppTranslations", "UPI ID")
                                icon: "wallet"
                                hint: qsTranslate("AppTranslations", "e.g. ") + "sharmatraders@okhdfc"
                                inputMethodHints: Qt.ImhEmailCharactersOnly
                                text: root.v.upiId
                                errorText: root.e.upiId || ""
                                nextField: bankName
                                onEdited: t => ctl.setField("upiId", t)
                            }
                            Label {
                                Layout.columnSpan: root.mobile ? 1 : 2
                                Layout.topMargin: 8
                                text: qsTranslate("AppTranslations", "Bank account")
                                color: MyApp.theme.textMuted
                                font.pixelSize: 12
                                font.weight: Font.Bold
                                font.letterSpacing: 1
                            }
                            SetupField {
                                id: bankName
                                Layout.fillWidth: true
                                Layout.preferredWidth: root.halfWidth
                                Layout.alignment: Qt.AlignTop
                                name: "bankName"
                                label: qsTranslate("AppTranslations", "Bank name")
                                icon: "bank"
                                text: root.v.bankName
                                errorText: root.e.bankName || ""
                                nextField: accountNumber
                                onEdited: t => ctl.setField("bankName", t)
                            }
                            SetupField {
                                id: accountNumber
                                Layout.fillWidth: true
                                Layout.preferredWidth: root.halfWidth
                                Layout.alignment: Qt.AlignTop
                                name: "accountNumber"
                                label: qsTranslate("AppTranslations", "Account number")
                                icon: "wallet"
                                maximumLength: 20
                                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,20}/ }
                                inputMethodHints: Qt.ImhDigitsOnly
                                text: root.v.accountNumber
                                errorText: root.e.accountNumber || ""
                                nextField: ifscCode
                                onEdited: t => ctl.setField("accountNumber", t)
                            }
                            SetupField {
                                id: ifscCode
                                Layout.fillWidth: true
                                Layout.preferredWidth: root.halfWidth
                                Layout.alignment: Qt.AlignTop
                                name: "ifscCode"
                                label: qsTranslate("AppTranslations", "IFSC code")
                                icon: "hash"
                                hint: qsTranslate("AppTranslations", "e.g. ") + "HDFC0001234"
                                maximumLength: 11
                                validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9]{0,11}/ }
                                inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                                text: root.v.ifscCode
                                errorText: root.e.ifscCode || ""
                                nextField: branch
                                onEdited: t => ctl.setField("ifscCode", t)
                            }
                            SetupField {
                                id: branch
                                Layout.fillWidth: true
                                Layout.preferredWidth: root.halfWidth
                                Layout.alignment: Qt.AlignTop
                                name: "branch"
                                label: qsTranslate("AppTranslations", "Branch")
                                icon: "bank"
                                text: root.v.branch
                                errorText: root.e.branch || ""
                                onEdited: t => ctl.setField("branch", t)
                            }
                        }
                    }

                    Item {
                        id: actionRowHolder
                        visible: !root.mobile
                        Layout.fillWidth: true
                        Layout.topMargin: 32
                        implicitHeight: root.mobile ? 0 : actions.implicitHeight
                    }
                }
            }
        }
    }

    // Mobile: a fixed action bar at the bottom.
    Rectangle {
        id: mobileBar
        visible: root.mobile
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.mobile ? 76 : 0
        color: MyApp.theme.surface
        Rectangle { width: parent.width; height: 1; color: MyApp.theme.outline }
    }

    SetupActions {
        id: actions
        controller: ctl
        mobile: root.mobile
        parent: root.mobile ? mobileBar : actionRowHolder
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: root.mobile ? 16 : 0
        anchors.rightMargin: root.mobile ? 16 : 0
    }
}
