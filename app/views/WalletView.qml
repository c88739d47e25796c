import QtQuick
import Tarvellon

PlaceholderPage {
    screenName: "/wallet"
}
