import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2

// A modal message box that does not close by itself: a title, an icon, a
// message and a row of buttons, each a quarter of the box wide.
Popup {
    id: box

    property string title: ""
    property url icon: ""
    property string message: ""
    property var buttons: []

    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 2 * contextMargin

    onOpened: {
        for (var i = 0; i < buttons.length; ++i) {
            if (buttons[i].focus) {
                buttonRepeater.itemAt(i).forceActiveFocus()
            }
        }
    }

    background: Rectangle {
        color: Theme.panelBgColorDefault
    }

    contentItem: Column {
        spacing: 2 * contextMargin
        TornavellGui_Label {
            width: parent.width
            text: box.title
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            width: parent.width
            spacing: contextMargin
            TornavellGui_Image {
                visible: box.icon.toString() !== ""
                width: visible ? 5 * contextMargin : 0
                height: width
                source: box.icon
            }
            TornavellGui_Label {
                width: parent.width - (box.icon.toString() !== "" ? 6 * contextMargin : 0)
                text: box.message
            }
        }
        Row {
            anchors.right: parent.right
            spacing: contextMargin
            Repeater {
                id: buttonRepeater
                model: box.buttons
                delegate: TornavellGui_P1Button {
                    objectName: "messageBoxButton_" + modelData.name
                    width: box.width / 4
                    text: modelData.name
                    onClicked: {
                        box.close()
                        // The delegate's modelData is a copy that has lost the
                        // functions: the button's own entry has them.
                        var anEntry = box.buttons[index]
                        if (anEntry.click) {
                            anEntry.click()
                        }
                    }
                }
            }
        }
    }
}
