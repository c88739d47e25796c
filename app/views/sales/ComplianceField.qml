import QtQuick
import QtQuick.Controls
import Tarvellon

// One text field of the compliance dialog, bound to a property of its form.
AppTextField {
    id: root

    property var form: null
    property string key: ""

    width: parent ? parent.width : implicitWidth
    text: form && form.revision >= 0 ? form.field(key) : ""
    onTextEdited: form.setField(key, text)
}
