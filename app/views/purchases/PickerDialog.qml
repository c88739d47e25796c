import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A search picker over a search model: the rows whose name holds the query, filtered as it is typed;
// a tap picks one and closes. `picked(row)` gives the row of the model.
AppDialog {
    id: dialog

    property var model: null
    property string nameRole: "name"
    property string detailRole: ""
    property string icon: "local_shipping"
    property string hint: ""
    property string emptyText: ""
    // Answers whether the row could be taken.
    property var choose: function(row) { return true }

    fullScreen: true
    preferredWidth: 400 * Sizing.widthFactor

    function start() {
        query.text = ""
        if (model)
            model.query = ""
        open()
    }

    onOpened: query.field.forceActiveFocus()

    Item {
        implicitHeight: dialog.form === "page" ? 0 : 400 * Sizing.heightFactor
        height: parent ? parent.height : implicitHeight

        ColumnLayout {
            anchors.fill: parent
            spacing: 12

            PurchaseSearchField {
                id: query
                objectName: dialog.objectName + ".query"
                Layout.fillWidth: true
                placeholderText: dialog.hint
                onEdited: (text) => { if (dialog.model) dialog.model.query = text }
            }

            ListView {
                id: list
                objectName: dialog.objectName + ".list"
                visible: count > 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: dialog.model
                spacing: 2
                ScrollBar.vertical: ScrollBar {}

                delegate: ItemDelegate {
                    id: row
                    required property int index
                    required property var model

                    objectName: dialog.objectName + ".row" + index
                    width: list.width
                    padding: 10
                    Accessible.name: row.model[dialog.nameRole]
                    onClicked: if (dialog.choose(index)) dialog.done(true)
                    background: Rectangle {
                        radius: 10
                        color: row.hovered ? PurchaseColors.fill : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        LeadingTile {
                            implicitWidth: 36
                            implicitHeight: 36
                            icon: dialog.icon
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                Layout.fillWidth: true
                                text: row.model[dialog.nameRole]
                                font: MyApp.theme.titleSmall
                                color: PurchaseColors.ink
                                elide: Text.ElideRight
                            }
                            Label {
                                visible: dialog.detailRole !== ""
                                Layout.fillWidth: true
                                text: dialog.detailRole !== "" ? row.model[dialog.detailRole] : ""
                                font: MyApp.theme.bodySmall
                                color: PurchaseColors.muted
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            Label {
                objectName: dialog.objectName + ".empty"
                visible: list.count === 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: dialog.emptyText
                font: MyApp.theme.bodyLarge
                color: PurchaseColors.muted
            }
        }
    }

    actions: [
        AppButton {
            objectName: dialog.objectName + ".cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        }
    ]
}
