import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A popup with a margin of two around its content.
T.Popup {
    padding: 2 * contextMargin
    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    background: Rectangle {
        color: Theme.universalChromeMediumLowColor
        border.color: Theme.universalChromeHighColor
        border.width: 1
    }
}
