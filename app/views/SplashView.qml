import QtQuick
import Tarvellon

PlaceholderPage {
    screenName: "/splash"
}
