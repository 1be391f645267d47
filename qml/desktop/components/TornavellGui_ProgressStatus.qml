import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A determinate progress bar.
T.ProgressBar {
    id: control

    implicitWidth: 15 * contextMargin
    implicitHeight: 2 * contextMargin

    contentItem: Item {
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            color: Theme.progressStatusIndicatorColor
        }
    }
    background: Rectangle {
        color: Theme.progressStatusBgColor
    }
}
