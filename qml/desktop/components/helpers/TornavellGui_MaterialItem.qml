import QtQuick 2.8
import ".."

// A labelled colour of the material editor.
Row {
    id: control

    property string text: ""
    property alias color: chooser.color

    spacing: contextMargin

    TornavellGui_Label {
        width: 10 * contextMargin
        text: control.text
        anchors.verticalCenter: parent.verticalCenter
    }
    TornavellGui_ColorChooser {
        id: chooser
    }
}
