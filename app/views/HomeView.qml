import QtQuick
import Tarvellon

PlaceholderPage {
    screenName: "/home"

    // The first home screen builds the update controller, which checks for a newer release.
    Component.onCompleted: AppServices.updateController()
}
