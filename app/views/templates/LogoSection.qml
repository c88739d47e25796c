import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarvellon

// The company logo: the switch, the picture with "Change" and "Remove", or the upload area.
ColumnLayout {
    id: root

    required property InvoiceTemplatesController controller
    readonly property color _accent: controller.selectedColor

    spacing: 16

    // The file on disk may come or go while the screen is open.
    Component.onCompleted: controller.refreshLogo()

    SettingsHeader {
        Layout.fillWidth: true
        icon: "image"
        accent: root._accent
        title: qsTranslate("AppTranslations", "Company Logo")
        subtitle: qsTranslate("AppTranslations", "Upload your logo to appear in documents.")
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 56
        radius: 12
        color: root.controller.showLogo ? Qt.rgba(root._accent.r, root._accent.g, root._accent.b, 0.08) : "#F8FAFC"
        border.color: "#E2E8F0"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 8
            Label {
                Layout.fillWidth: true
                text: root.controller.showLogo ? qsTranslate("AppTranslations", "Include logo on prints")
                                               : qsTranslate("AppTranslations", "Text-only header")
                font: MyApp.theme.bodyMedium
                color: "#0F172A"
                elide: Text.ElideRight
            }
            Switch {
                objectName: "templates.showLogo"
                Accessible.name: qsTranslate("AppTranslations", "Include logo on prints")
                checked: root.controller.showLogo
                onToggled: root.controller.showLogo = checked
            }
        }
    }

    // The picture, when its file is there.
    ColumnLayout {
        visible: root.controller.logoExists
        Layout.fillWidth: true
        spacing: 10
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 92
            radius: 12
            color: "#F8FAFC"
            border.color: "#E2E8F0"
            Image {
                id: picture
                objectName: "templates.logoImage"
                anchors.centerIn: parent
                height: 60
                width: parent.width - 32
                fillMode: Image.PreserveAspectFit
                // Read afresh: a new picture saved under the same name must not show the old one.
                cache: false
                asynchronous: true
                sourceSize.height: 60 * Screen.devicePixelRatio
                source: root.controller.logoExists ? root.controller.logoUrl : ""
            }
            TemplateIcon {
                anchors.centerIn: parent
                visible: picture.status === Image.Error
                name: "broken_image"
                size: 32
                color: "#94A3B8"
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppButton {
                objectName: "templates.changeLogo"
                Layout.fillWidth: true
                variant: "outlined"
                text: qsTranslate("AppTranslations", "Change")
                onClicked: picker.open()
            }
            AppButton {
                objectName: "templates.removeLogo"
                Layout.fillWidth: true
                variant: "outlined"
                text: qsTranslate("AppTranslations", "Remove")
                contentItem: Label {
                    text: parent.text
                    font: parent.font
                    color: "#DC2626"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: root.controller.removeLogo()
            }
        }
    }

    // Otherwise the upload area.
    Rectangle {
        objectName: "templates.uploadArea"
        visible: !root.controller.logoExists
        Layout.fillWidth: true
        implicitHeight: 140
        radius: 12
        color: uploadArea.containsMouse ? "#F1F5F9" : "#F8FAFC"
        border.color: "#CBD5E1"
        border.width: 1
        Accessible.role: Accessible.Button
        Accessible.name: qsTranslate("AppTranslations", "Upload your logo image")
        ColumnLayout {
            anchors.centerIn: parent
            spacing: 6
            TemplateIcon { Layout.alignment: Qt.AlignHCenter; name: "cloud_upload"; size: 32; color: root._accent }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("AppTranslations", "Upload your logo image")
                font: MyApp.theme.bodyMedium
                color: "#0F172A"
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("AppTranslations", "Square or 200x80px PNG")
                font: MyApp.theme.bodySmall
                color: "#64748B"
            }
        }
        MouseArea {
            id: uploadArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: picker.open()
        }
    }

    FileDialog {
        id: picker
        objectName: "templates.logoPicker"
        title: qsTranslate("AppTranslations", "Choose a logo")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTranslate("AppTranslations", "Images") + " (*.bmp *.gif *.jpeg *.jpg *.png *.webp)"]
        onAccepted: root.controller.pickLogo(selectedFile)
    }
}
