import QtQuick 2.8
import TornavellGui 1.2

// A colour swatch that opens a colour dialog. An item drawn in no colour
// of the model's shows no swatch (a black one was taken for the part's
// colour) but its word for it, and still opens the dialog to be given one.
Item {
    id: control

    property var value
    property bool editable: true
    readonly property bool hasValue: value !== undefined && value !== null

    signal applied(color theValue)

    implicitWidth: hasValue ? 4 * contextMargin : undefinedText.implicitWidth
    implicitHeight: hasValue ? 3 * contextMargin : Math.max(3 * contextMargin, undefinedText.implicitHeight)

    Rectangle {
        objectName: "colorSwatch"
        anchors.fill: parent
        visible: control.hasValue
        color: control.hasValue ? control.value : "transparent"
        border.width: 1
        border.color: Theme.universalBaseMediumLowColor
    }
    TornavellGui_Label {
        id: undefinedText
        objectName: "undefinedColorText"
        visible: !control.hasValue
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: qsTr("<Undefined>")
    }
    MouseArea {
        anchors.fill: parent
        enabled: control.editable
        cursorShape: Qt.PointingHandCursor
        onClicked: dialog.open()
    }
    TornavellGui_ColorDialog {
        id: dialog
        color: control.hasValue ? control.value : "white"
        onAccepted: control.applied(color)
    }
}
