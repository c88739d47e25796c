import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The home screen of the route "/home". Wide windows get the sidebar beside the body; mobile gets a
// header bar with the slide-in drawer and a bottom bar with the Home and More tabs. The body is a
// component of its own so the dashboard can take its place.
NavScreen {
    id: root

    screenName: "HomeView"
    currentKey: "home"
    title: tab === 1 ? qsTranslate("AppTranslations", "More") : qsTranslate("AppTranslations", "Home")

    // The first home screen builds the update controller, which checks for a newer release.
    Component.onCompleted: AppServices.updateController()

    // 0 the home body, 1 the More tab; the tabs exist on mobile only.
    property int tab: 0
    readonly property bool _moreShown: narrow && tab === 1

    footer: HomeTabBar {
        visible: root.narrow
        height: visible ? implicitHeight : 0
        currentTab: root.tab
        onTabSelected: (index) => root.tab = index
    }

    HomeBody {
        anchors.fill: parent
        visible: !root._moreShown
    }

    Loader {
        anchors.fill: parent
        active: root._moreShown
        visible: active
        sourceComponent: MoreMenuView { showsHeader: false }
    }
}
