import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A row of tabs; the current one is marked by a bar.
T.TabBar {
    id: control

    property bool inFooter: position === T.TabBar.Footer

    implicitWidth: contentItem.implicitWidth
    implicitHeight: 90 * contextScale

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        spacing: control.spacing
        highlightMoveDuration: Theme.animationDurationDefault
        highlight: Item {
            z: 2
            Rectangle {
                width: parent.width
                height: 4 * contextScale
                y: control.inFooter ? 0 : parent.height - height
                color: control.enabled ? Theme.universalAccentColor : Theme.universalBaseMediumLowColor
            }
        }
    }
    background: Item { }
}
