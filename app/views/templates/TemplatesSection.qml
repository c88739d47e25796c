import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The templates part of the gallery: the active design, the search and format filters, the count and
// the grid of cards (or the empty state when nothing matches).
Item {
    id: root

    required property InvoiceTemplatesController controller
    property bool compact: false
    property int columns: 3
    // Less room above when a heading sits right over the section.
    property bool underHeading: false

    signal preview(int templateId)

    readonly property color _accent: controller.selectedColor
    readonly property real _margin: compact ? 14 : 28 * Sizing.widthFactor

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: root._margin
        anchors.topMargin: root.underHeading ? 12 : root._margin
        spacing: 12

        // Active design.
        Rectangle {
            objectName: "templates.activeBanner"
            Layout.fillWidth: true
            implicitHeight: 48
            radius: 12
            color: Qt.rgba(root._accent.r, root._accent.g, root._accent.b, 0.08)
            border.color: Qt.rgba(root._accent.r, root._accent.g, root._accent.b, 0.3)
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 10
                TemplateIcon { name: "check_circle"; size: 20; color: root._accent }
                Label {
                    objectName: "templates.activeName"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    textFormat: Text.StyledText
                    text: qsTranslate("AppTranslations", "Active Design: ") + "<b>" + root.controller.selectedName + "</b>"
                    font: MyApp.theme.bodyMedium
                    color: "#0F172A"
                }
                Rectangle {
                    implicitWidth: formatLabel.implicitWidth + 16
                    implicitHeight: 24
                    radius: 12
                    color: root._accent
                    Label {
                        id: formatLabel
                        anchors.centerIn: parent
                        text: root.controller.selectedTemplateFormat
                        color: "#FFFFFF"
                        font.pixelSize: 11
                        font.weight: Font.Bold
                    }
                }
            }
        }

        // Search.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 44
            radius: 10
            color: "#FFFFFF"
            border.width: search.activeFocus ? 2 : 1
            border.color: search.activeFocus ? root._accent : "#CBD5E1"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 4
                spacing: 8
                TemplateIcon { name: "search"; size: 18; color: "#64748B" }
                TextField {
                    id: search
                    objectName: "templates.search"
                    Layout.fillWidth: true
                    placeholderText: qsTranslate("AppTranslations", "Search templates...")
                    Accessible.name: placeholderText
                    text: root.controller.searchQuery
                    background: null
                    leftPadding: 0
                    font: MyApp.theme.bodyMedium
                    onTextEdited: root.controller.searchQuery = text
                }
                ToolButton {
                    objectName: "templates.searchClear"
                    visible: root.controller.searchQuery !== ""
                    implicitWidth: 36
                    Accessible.name: qsTranslate("AppTranslations", "Clear search")
                    contentItem: TemplateIcon { name: "close"; size: 16; color: "#64748B" }
                    onClicked: root.controller.clearSearch()
                }
            }
        }

        // Format chips.
        Flickable {
            Layout.fillWidth: true
            implicitHeight: chips.implicitHeight
            contentWidth: chips.implicitWidth
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            Row {
                id: chips
                spacing: 8
                Repeater {
                    model: root.controller.formats
                    FormatChip {
                        required property string modelData
                        objectName: "templates.format." + modelData
                        text: qsTranslate("AppTranslations", modelData)
                        selected: root.controller.formatFilter === modelData
                        accent: root._accent
                        onClicked: root.controller.formatFilter = modelData
                    }
                }
            }
        }

        // Count.
        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "templates.count"
                Layout.fillWidth: true
                text: root.controller.countText
                font: MyApp.theme.labelLarge
                color: "#64748B"
            }
            AppButton {
                objectName: "templates.clearFilters"
                visible: root.controller.filtersActive
                variant: "text"
                implicitHeight: 32
                text: qsTranslate("AppTranslations", "Clear filters")
                onClicked: root.controller.clearFilters()
            }
        }

        GridView {
            id: grid
            objectName: "templates.grid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.visibleCount > 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.controller.visibleTemplates
            readonly property real _spacing: root.compact ? 12 : 20
            cellWidth: width / Math.max(1, root.columns)
            cellHeight: (cellWidth - _spacing) / (root.compact ? 0.65 : 0.75) + _spacing
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            delegate: Item {
                id: cell
                required property int templateId
                required property string name
                required property string desc
                required property string format
                required property string family
                required property string iconName
                required property string badge
                required property string sketch
                width: grid.cellWidth
                height: grid.cellHeight

                TemplateCard {
                    anchors.fill: parent
                    anchors.rightMargin: grid._spacing
                    anchors.bottomMargin: grid._spacing
                    anchors.topMargin: 4
                    anchors.leftMargin: 4
                    templateId: cell.templateId
                    name: cell.name
                    desc: cell.desc
                    format: cell.format
                    family: cell.family
                    iconName: cell.iconName
                    badge: cell.badge
                    sketch: cell.sketch
                    compact: root.compact
                    accent: root._accent
                    chosen: root.controller.selectedTemplateId === cell.templateId
                    onChoose: (id) => root.controller.chooseTemplate(id)
                    onPreview: (id) => root.preview(id)
                }
            }
        }

        // Nothing matches.
        Rectangle {
            objectName: "templates.empty"
            visible: root.controller.visibleCount === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 14
            color: "#F8FAFC"
            border.color: "#E2E8F0"
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 8
                TemplateIcon { Layout.alignment: Qt.AlignHCenter; name: "search_off"; size: 40; color: "#94A3B8" }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTranslate("AppTranslations", "No templates found")
                    font: MyApp.theme.titleMedium
                    color: "#0F172A"
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTranslate("AppTranslations", "Try adjusting your search criteria or formatting filters.")
                    font: MyApp.theme.bodyMedium
                    color: "#64748B"
                }
            }
        }
    }
}
