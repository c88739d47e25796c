import QtQuick
import QtQuick.Controls
import Tarvellon

// A screen with one overflow menu as an invoice row would attach it.
Page {
    id: root
    objectName: "menuHarness"

    property var chosen: []
    property bool whatsappEnabled: false

    AppMenuButton {
        id: button
        objectName: "menuHarness.button"
        anchors.centerIn: parent
        tooltip: "More actions"
        sheetTitle: "INV-0007"
        sheetSubtitle: "Sharma Traders · Balance Due ₹1,180.00"
        quickActions: [
            {value: "collect", label: "Collect Payment", icon: "payment"},
            {value: "pdf", label: "View PDF", icon: "pdf_file"},
            {value: "whatsapp", label: "WhatsApp", icon: "whatsapp", enabled: root.whatsappEnabled}
        ]
        itemBuilder: function() {
            return [
                {value: "collect", label: "Collect Payment", icon: "payment"},
                {value: "pdf", label: "View PDF", icon: "pdf_file"},
                {value: "whatsapp", label: "WhatsApp", icon: "whatsapp", enabled: root.whatsappEnabled},
                {value: "edit", label: "Edit", icon: "edit"},
                {value: "delete", label: "Delete", icon: "delete", color: "#DC2626", dividerBefore: true}
            ]
        }
        onSelected: (value) => root.chosen = root.chosen.concat([value])
    }
}
