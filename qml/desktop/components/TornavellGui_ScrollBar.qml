import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A scroll bar shown only when the content does not fit.
T.ScrollBar {
    id: control

    implicitWidth: 2 * contextMargin
    implicitHeight: 2 * contextMargin
    visible: size < 1.0

    contentItem: Rectangle {
        implicitWidth: 2 * contextMargin
        implicitHeight: 2 * contextMargin
        color: control.pressed ? Theme.universalBaseMediumColor : Theme.universalChromeHighColor
    }
    background: Rectangle {
        color: Theme.universalChromeLowColor
    }
}
