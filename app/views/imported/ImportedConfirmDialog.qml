import QtQuick
import QtQuick.Controls
import Tarvellon

// "Delete …?" with Cancel and a red Delete; only Delete confirms.
AppDialog {
    id: root

    property string message: ""

    signal confirmed()

    mobile: "sheet"
    preferredWidth: 440

    Label {
        objectName: root.objectName + ".message"
        text: root.message
        font: MyApp.theme.bodyMedium
        color: MyApp.theme.onSurface
        wrapMode: Text.Wrap
    }

    actions: [
        AppButton {
            objectName: root.objectName + ".cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: root.close()
        },
        IconTextButton {
            objectName: root.objectName + ".confirm"
            variant: "text"
            iconName: "delete"
            tint: MyApp.theme.error
            text: qsTranslate("AppTranslations", "Delete")
            onClicked: {
                root.done(true)
                root.confirmed()
            }
        }
    ]
}
