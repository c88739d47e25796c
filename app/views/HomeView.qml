import QtQuick
import Tarvellon

PlaceholderPage {
    screenName: "/home"
}
