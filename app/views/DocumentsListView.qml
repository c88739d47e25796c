import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The documents of one type, newest first, narrowed by a date range and a search: each opens its
// review, its PDF or the form; estimates and pro-forma invoices convert, any of them can be deleted.
// The sales hub shows it as a tab, embedded, for pro-forma invoices and challans.
NavScreen {
    id: root

    property int documentType: DocumentType.ESTIMATE
    // The hub's tab label for its empty text; the type's title otherwise.
    property string emptyLabel: ""
    property color accent: InvoiceColors.navy
    // Dense wide cards, as the sales hub's display options ask.
    property bool compactRows: false

    screenName: "DocumentsListView"
    currentKey: SidebarController.documentListKey(documentType)
    title: SalesFormat.listTitle(documentType)

    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property alias documents: filter
    readonly property string prefix: "documentsList"

    DocumentFilterModel {
        id: filter
        objectName: "documentsList.model"
        source: BillingController.invoices
        documentType: root.documentType
    }
    DocumentActions {
        id: docActions
        afterCopy: "none"
        toastConverted: true
    }
    DocumentDialogs {
        id: dialogs
        prefix: root.prefix
        actions: docActions
        deleteTitle: function(doc) { return docActions.deleteTitle(doc) }
        deleteMentionsStock: function(doc) { return false }
    }

    function choose(value, doc) {
        if (value === "delete")
            dialogs.askDelete(doc)
        else if (value === "convert")
            dialogs.askConvert(doc)
        else if (value === "edit")
            docActions.edit(doc)
        else if (value === "pdf")
            docActions.openPdf(doc)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: root.embedded ? 8 : 16
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        SalesHeader {
            objectName: "documentsList.header"
            visible: !root.embedded
            Layout.fillWidth: true
            title: root.title
            subtitle: root.mobile ? "" : SalesFormat.listSubtitle(root.documentType)
            AccentButton {
                objectName: "documentsList.new"
                visible: !root.mobile
                accent: root.accent
                text: SalesFormat.newButtonText(root.documentType)
                onClicked: docActions.create(root.documentType)
            }
        }
        AccentButton {
            objectName: "documentsList.newWide"
            visible: root.mobile && !root.embedded
            Layout.fillWidth: true
            accent: root.accent
            text: SalesFormat.newButtonText(root.documentType)
            onClicked: docActions.create(root.documentType)
        }

        SalesSearchBox {
            objectName: "documentsList.search"
            Layout.fillWidth: true
            placeholderText: qsTranslate("AppTranslations", "Search by number or customer...")
            applied: filter.query
            onApply: (query) => filter.query = query
        }

        DateRangeChip {
            objectName: "documentsList.range"
            model: filter
            accent: root.accent
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SalesEmptyState {
                objectName: "documentsList.empty"
                anchors.centerIn: parent
                width: Math.min(parent.width, 420)
                visible: list.count === 0
                busy: !BillingController.isReady && BillingController.loadError === ""
                icon: SalesFormat.listIcon(root.documentType)
                iconColor: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.2)
                text: BillingController.loadError !== "" && !BillingController.isReady ? BillingController.loadError
                    : SalesFormat.noneFound(root.emptyLabel !== "" ? root.emptyLabel : root.title)
            }

            ListView {
                id: list
                objectName: "documentsList.list"
                anchors.fill: parent
                clip: true
                spacing: root.mobile ? 8 : root.compactRows ? 6 : 10
                model: filter
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: DocumentCard {
                    width: ListView.view.width
                    actions: docActions
                    prefix: root.prefix
                    accent: root.accent
                    dense: root.compactRows
                    iconName: SalesFormat.listIcon(root.documentType)
                    showsTotal: root.documentType !== DocumentType.DELIVERY_CHALLAN
                    offersConvert: root.documentType === DocumentType.ESTIMATE || root.documentType === DocumentType.PROFORMA
                    onMenuChosen: (value, doc) => root.choose(value, doc)
                }
            }
        }
    }
}
