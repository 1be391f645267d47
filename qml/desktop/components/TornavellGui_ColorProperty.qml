import QtQuick 2.8
import TornavellGui 1.2

// A colour swatch that opens a colour dialog.
Item {
    id: control

    property color value: "white"
    property bool editable: true

    signal applied(color theValue)

    implicitWidth: 4 * contextMargin
    implicitHeight: 3 * contextMargin

    Rectangle {
        anchors.fill: parent
        color: control.value
        border.width: 1
        border.color: Theme.universalBaseMediumLowColor
    }
    MouseArea {
        anchors.fill: parent
        enabled: control.editable
        cursorShape: Qt.PointingHandCursor
        onClicked: dialog.open()
    }
    TornavellGui_ColorDialog {
        id: dialog
        color: control.value
        onAccepted: control.applied(color)
    }
}
