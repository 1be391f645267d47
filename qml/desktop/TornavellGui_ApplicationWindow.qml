import QtQuick 2.8
import QtQuick.Controls 2.3
import TornavellGui 1.2

// The frame of the main window.
ApplicationWindow {
    color: Theme.universalAltHighColor

    Overlay.modal: Rectangle {
        color: Theme.universalBaseLowColor
    }
    Overlay.modeless: Rectangle {
        color: Theme.universalBaseLowColor
    }
}
