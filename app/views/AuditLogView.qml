import QtQuick
import Tarvellon

// Stands in for the Audit Log screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "AuditLogView"
    currentKey: "audit"
    title: qsTranslate("AppTranslations", "Audit Log")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
