import QtQuick
import QtQuick.Controls
import Tarvellon

// The overflow menu of a row, card or toolbar. Wide windows get a pop-up menu of every entry the
// builder returns, quick actions included; mobile gets a bottom sheet with the quick actions as
// large tiles and the other entries as rows.
//
//     AppMenuButton {
//         itemBuilder: function() { return [{value: "edit", label: qsTranslate("AppTranslations", "Edit"), icon: "edit"},
//                                           {value: "delete", label: ..., color: "#DC2626", dividerBefore: true}] }
//         sheetTitle: invoice.invoiceNumber
//         onSelected: (value) => ...
//     }
ToolButton {
    id: root

    // () -> list of entries {value, label, icon, color, enabled, subtitle, dividerBefore}; called on opening.
    property var itemBuilder: function() { return [] }
    property var quickActions: []
    // Replaces the default three-dot icon.
    property Component menuIcon: null
    property color iconColor: "#94A3B8"
    property string tooltip: ""
    property string sheetTitle: ""
    property string sheetSubtitle: ""

    signal selected(var value)

    readonly property bool mobile: ResponsiveLayout.mobile
    // The menu on show, if any (tests look at it).
    property var openMenu: null

    padding: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: tooltip !== "" ? tooltip : qsTranslate("AppTranslations", "More actions")
    // Not over its own open menu: the tip would cover the first entry.
    readonly property bool tipShown: tooltip !== "" && hovered && !openMenu
    ToolTip.visible: tipShown
    ToolTip.delay: 300
    ToolTip.text: tooltip

    contentItem: Loader {
        sourceComponent: root.menuIcon ? root.menuIcon : defaultIcon
    }

    Component {
        id: defaultIcon
        NavIcon { name: "more_vert"; color: root.iconColor; size: 20 }
    }

    onClicked: mobile ? _openSheet() : _openPopup()

    function _openPopup() {
        const entries = AppMenuRules.popupEntries(itemBuilder())
        const menu = popupComponent.createObject(root, { entries: entries })
        menu.chosen.connect(function(value) { root.selected(value) })
        menu.closed.connect(function() {
            if (root && root.openMenu === menu)
                root.openMenu = null
            // A screen that closes while its menu fades (a deletion that leaves the screen) has taken
            // the menu with it.
            if (typeof menu.destroy === "function")
                menu.destroy()
        })
        openMenu = menu
        menu.popup(root, 0, root.height)
    }

    function _openSheet() {
        const items = itemBuilder()
        const sheet = sheetComponent.createObject(root, {
            rows: AppMenuRules.sheetRows(items, root.quickActions),
            tiles: AppMenuRules.quickTiles(root.quickActions),
            title: root.sheetTitle,
            subtitle: root.sheetSubtitle
        })
        sheet.finished.connect(function(value, wasChosen) {
            if (root.openMenu === sheet)
                root.openMenu = null
            sheet.destroy()
            // Once the sheet has let go of the window: a dialog the choice opens must get the input.
            if (wasChosen)
                Qt.callLater(function() { if (root) root.selected(value) })
        })
        openMenu = sheet
        sheet.open()
    }

    Component {
        id: popupComponent
        AppMenuPopup {}
    }
    Component {
        id: sheetComponent
        AppMenuSheet {}
    }
}
