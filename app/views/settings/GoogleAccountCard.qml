import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The linked Google account: who it is, and the change to another one. It cannot be tapped while a
// change or a link runs; a link that did not complete leaves its reason here.
SettingCard {
    id: card
    objectName: "settings.googleAccount"

    readonly property var settings: SettingsController
    readonly property var link: GoogleLinkController
    readonly property bool working: settings.isChangingGoogleAccount || link.isLinking

    title: qsTranslate("AppTranslations", "Google Account")
    subtitle: link.errorMessage !== "" ? settings.googleAccountSubtitle + "\n" + link.errorMessage
                                       : settings.googleAccountSubtitle
    iconName: "account_circle"
    busy: working
    actionable: !working
    enabled: !working
    onClicked: settings.changeGoogleAccount()
}
