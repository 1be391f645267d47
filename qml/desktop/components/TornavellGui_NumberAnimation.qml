import QtQuick 2.8
import TornavellGui 1.2

// The standard animation of the interface.
NumberAnimation {
    duration: Theme.animationDurationDefault
    easing.type: Easing.InOutCubic
}
