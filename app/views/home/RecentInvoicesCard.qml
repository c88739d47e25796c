import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Recent Invoices": the six newest documents of every type and status.
AppCard {
    id: root

    HomeNav { id: nav }
    objectName: "home.recentCard"

    required property HomeDashboard dashboard

    padding: 20

    ColumnLayout {
        width: root.availableWidth
        spacing: 12
        CardHeading {
            Layout.fillWidth: true
            iconName: "receipt"
            title: qsTranslate("AppTranslations", "Recent Invoices")
            Button {
                objectName: "home.viewAll"
                flat: true
                text: qsTranslate("AppTranslations", "View All")
                onClicked: nav.allInvoices()
            }
        }
        Repeater {
            model: root.dashboard.recentRows
            delegate: RowLayout {
                required property var modelData
                required property int index
                objectName: "home.recent" + index
                Layout.fillWidth: true
                spacing: 10
                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 10
                    color: "#FFF7ED"
                    NavIcon { anchors.centerIn: parent; name: "receipt"; color: "#F06A32"; size: 18 }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        objectName: "home.recent" + parent.parent.index + ".number"
                        Layout.fillWidth: true
                        text: parent.parent.modelData.number
                        font.weight: Font.Bold
                        color: MyApp.theme.onSurface
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "home.recent" + parent.parent.index + ".customer"
                        Layout.fillWidth: true
                        text: parent.parent.modelData.customer === "Unknown" ? qsTranslate("AppTranslations", "Unknown")
                                                                            : parent.parent.modelData.customer
                        font: MyApp.theme.bodySmall
                        color: MyApp.theme.textMuted
                        elide: Text.ElideRight
                    }
                }
                ColumnLayout {
                    spacing: 2
                    Label {
                        Layout.alignment: Qt.AlignRight
                        text: parent.parent.modelData.amount
                        font.weight: Font.DemiBold
                        color: MyApp.theme.onSurface
                    }
                    StatusPill {
                        objectName: "home.recent" + parent.parent.index + ".status"
                        Layout.alignment: Qt.AlignRight
                        text: parent.parent.modelData.paid ? qsTranslate("AppTranslations", "Paid")
                                                           : qsTranslate("AppTranslations", "Unpaid")
                        tone: parent.parent.modelData.paid ? "#16A34A" : "#EB5C10"
                        tint: parent.parent.modelData.paid ? "#F0FDF4" : "#FFF7ED"
                    }
                }
            }
        }
        ColumnLayout {
            objectName: "home.recentEmpty"
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            visible: root.dashboard.recentRows.length === 0
            spacing: 6
            NavIcon { Layout.alignment: Qt.AlignHCenter; name: "receipt"; size: 40; color: MyApp.theme.outline }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("AppTranslations", "No invoices yet")
                font.weight: Font.DemiBold
                color: MyApp.theme.onSurface
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("AppTranslations", "Create your first invoice to get started")
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
                wrapMode: Text.WordWrap
            }
        }
    }
}
