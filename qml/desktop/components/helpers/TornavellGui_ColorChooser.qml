import QtQuick 2.8
import TornavellGui 1.2
import ".."

// A colour as text with a swatch that opens a colour dialog.
Row {
    id: control

    property color color: "white"

    spacing: contextMargin

    TornavellGui_TextField {
        width: 12 * contextMargin
        text: control.color.toString()
        onEditingFinished: control.color = text
    }
    Rectangle {
        width: 4 * contextMargin
        height: 4 * contextMargin
        color: control.color
        border.width: 1
        MouseArea {
            anchors.fill: parent
            onClicked: dialog.open()
        }
    }
    TornavellGui_ColorDialog {
        id: dialog
        color: control.color
        onAccepted: control.color = color
    }
}
