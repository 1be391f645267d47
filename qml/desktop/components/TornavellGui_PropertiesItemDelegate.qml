import QtQuick 2.8
import TornavellGui 1.2

// One row of the properties panel: the name and the value's editor.
Rectangle {
    id: delegate

    property string name: ""
    property var value
    property string valueType: "text"
    property bool editable: false

    signal valueApplied(var theValue)

    color: Theme.propertyPanelPropertyBgColor
    implicitHeight: Math.max(nameLabel.implicitHeight, loader.height) + contextMargin

    TornavellGui_Label {
        id: nameLabel
        anchors.left: parent.left
        anchors.leftMargin: contextMargin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.4
        text: delegate.name
        // A long name wraps in a narrow panel: cut short, "Dimensions (mm)"
        // lost its units.
        wrapMode: Text.Wrap
    }
    TornavellGui_PropertyLoader {
        id: loader
        anchors.left: nameLabel.right
        anchors.right: parent.right
        anchors.rightMargin: contextMargin
        anchors.verticalCenter: parent.verticalCenter
        value: delegate.value
        valueType: delegate.valueType
        editable: delegate.editable
        onValueApplied: delegate.valueApplied(theValue)
    }
}
