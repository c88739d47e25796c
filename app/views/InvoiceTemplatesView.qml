import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The template gallery: the offered invoice layouts to choose and preview, the brand colour and the
// logo, saved together into the company profile. Desktop shows the grid beside a settings pane; tablet
// and mobile show one of three tabs at a time above "Save Preferences".
NavScreen {
    id: root

    screenName: "InvoiceTemplatesView"
    currentKey: "templates"
    title: qsTranslate("AppTranslations", "Invoice Templates")

    readonly property alias controller: ctl
    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property bool desktop: ResponsiveLayout.desktop
    readonly property int columns: ctl.gridColumns(width, mobile, desktop)
    readonly property color _accent: ctl.selectedColor

    InvoiceTemplatesController {
        id: ctl
        objectName: "templates.controller"
    }

    function showPreview(templateId) {
        const component = Qt.createComponent("qrc:/Tarvellon/views/templates/TemplatePreviewDialog.qml")
        if (component.status !== Component.Ready) {
            console.warn("Template preview unavailable:", component.errorString())
            return
        }
        const dialog = component.createObject(root, {sample: ctl.sampleInvoiceForQml(templateId)})
        dialog.finished.connect(() => dialog.destroy())
        dialog.open()
    }

    // Desktop: the grid and the settings side by side.
    RowLayout {
        visible: root.desktop
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.leftMargin: 28 * Sizing.widthFactor
                Layout.rightMargin: 28 * Sizing.widthFactor
                Layout.topMargin: 24
                spacing: 4
                Label {
                    objectName: "templates.heading"
                    text: qsTranslate("AppTranslations", "Invoice Templates")
                    font: MyApp.theme.headlineSmall
                    color: "#0F172A"
                }
                Label {
                    objectName: "templates.subtitle"
                    Layout.fillWidth: true
                    text: qsTranslate("AppTranslations", "Browse and personalize the design, color, and branding for your invoices.")
                    font: MyApp.theme.bodyMedium
                    color: "#64748B"
                    elide: Text.ElideRight
                }
            }
            TemplatesSection {
                Layout.fillWidth: true
                Layout.fillHeight: true
                controller: ctl
                underHeading: true
                columns: root.columns
                onPreview: (id) => root.showPreview(id)
            }
        }

        Rectangle {
            objectName: "templates.settingsPane"
            Layout.preferredWidth: 350
            Layout.fillHeight: true
            color: "#FFFFFF"
            Rectangle { width: 1; height: parent.height; color: "#E2E8F0" }

            ColumnLayout {
                anchors.fill: parent
                anchors.leftMargin: 1
                spacing: 0
                Label {
                    Layout.margins: 20
                    Layout.bottomMargin: 8
                    text: qsTranslate("AppTranslations", "Template Settings")
                    font: MyApp.theme.titleLarge
                    color: "#0F172A"
                }
                ScrollView {
                    id: settingsScroll
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: availableWidth
                    clip: true
                    ColumnLayout {
                        width: settingsScroll.availableWidth - 40
                        x: 20
                        spacing: 20
                        AppearanceSection { Layout.fillWidth: true; Layout.topMargin: 8; controller: ctl }
                        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: "#E2E8F0" }
                        LogoSection { Layout.fillWidth: true; Layout.bottomMargin: 20; controller: ctl }
                    }
                }
                SavePreferencesButton {
                    Layout.fillWidth: true
                    Layout.margins: 20
                    controller: ctl
                }
            }
        }
    }

    // Tablet and mobile: three tabs, one section at a time, "Save Preferences" always at the bottom.
    ColumnLayout {
        visible: !root.desktop
        anchors.fill: parent
        spacing: 0

        Label {
            visible: !root.mobile
            Layout.leftMargin: 20
            Layout.topMargin: 16
            text: qsTranslate("AppTranslations", "Invoice Templates")
            font: MyApp.theme.titleLarge
            color: "#0F172A"
        }

        TabBar {
            id: tabs
            objectName: "templates.tabs"
            Layout.fillWidth: true
            background: Rectangle {
                color: "#FFFFFF"
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#E2E8F0" }
            }
            Repeater {
                model: [
                    {key: "templates", icon: "grid", label: qsTranslate("AppTranslations", "Templates")},
                    {key: "appearance", icon: "palette", label: qsTranslate("AppTranslations", "Appearance")},
                    {key: "logo", icon: "image", label: qsTranslate("AppTranslations", "Logo")}
                ]
                TabButton {
                    id: tab
                    required property var modelData
                    required property int index
                    objectName: "templates.tab." + modelData.key
                    text: modelData.label
                    Accessible.name: modelData.label
                    readonly property color _ink: tabs.currentIndex === index ? root._accent : "#64748B"
                    contentItem: RowLayout {
                        spacing: 6
                        Item { Layout.fillWidth: true }
                        TemplateIcon { name: tab.modelData.icon; size: 18; color: tab._ink }
                        Label {
                            text: tab.text
                            font: MyApp.theme.labelLarge
                            color: tab._ink
                            elide: Text.ElideRight
                        }
                        Item { Layout.fillWidth: true }
                    }
                    background: Rectangle {
                        color: "transparent"
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 3
                            color: root._accent
                            visible: tabs.currentIndex === tab.index
                        }
                    }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            TemplatesSection {
                controller: ctl
                compact: true
                columns: root.columns
                onPreview: (id) => root.showPreview(id)
            }
            ScrollView {
                id: appearanceScroll
                contentWidth: availableWidth
                clip: true
                AppearanceSection {
                    x: 20
                    y: 20
                    width: appearanceScroll.availableWidth - 40
                    controller: ctl
                }
            }
            ScrollView {
                id: logoScroll
                contentWidth: availableWidth
                clip: true
                LogoSection {
                    x: 20
                    y: 20
                    width: logoScroll.availableWidth - 40
                    controller: ctl
                }
            }
        }

        SavePreferencesButton {
            Layout.fillWidth: true
            Layout.margins: 12
            controller: ctl
        }
    }
}
