import QtQuick 2.8
import TornavellGui 1.2

// An editable text value: edit, apply and undo buttons.
Item {
    id: control

    property string value: ""
    property bool editable: true
    property bool editing: false

    signal applied(string theValue)

    implicitHeight: Math.max(4 * contextMargin, label.visible ? label.implicitHeight : 0)

    TornavellGui_Label {
        id: label
        anchors.left: parent.left
        anchors.right: editButton.left
        anchors.verticalCenter: parent.verticalCenter
        visible: !control.editing
        text: control.value
        // A long value wraps in a narrow panel: cut short, a box corner lost
        // its last coordinate.
        wrapMode: Text.Wrap
    }
    TornavellGui_TextField {
        id: field
        anchors.left: parent.left
        anchors.right: applyButton.left
        anchors.verticalCenter: parent.verticalCenter
        visible: control.editing
        onAccepted: applyButton.clicked()
    }
    TornavellGui_LabeledIconButton {
        id: editButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: control.editable && !control.editing
        iconSource: Theme.iconPropertyEditable
        onClicked: {
            field.text = control.value
            control.editing = true
            field.forceActiveFocus()
        }
    }
    TornavellGui_LabeledIconButton {
        id: applyButton
        anchors.right: undoButton.left
        anchors.verticalCenter: parent.verticalCenter
        visible: control.editing
        iconSource: Theme.iconTick + "/" + Theme.iconColorGreen
        onClicked: {
            control.editing = false
            control.applied(field.text)
        }
    }
    TornavellGui_LabeledIconButton {
        id: undoButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: control.editing
        iconSource: Theme.iconClose + "/" + Theme.iconColorRed
        onClicked: control.editing = false
    }
}
