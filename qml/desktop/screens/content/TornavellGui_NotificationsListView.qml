import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2
import "../../components"

// Every notification since start; an unread one counts as read once it has
// been visible for about two seconds.
ListView {
    id: list

    property bool isNotificationsShown: false

    model: typeof notificationManager !== "undefined" && notificationManager ? notificationManager.staticModel : null
    spacing: contextMargin
    cacheBuffer: 99999
    clip: true
    ScrollBar.vertical: TornavellGui_ScrollBar {
        id: scrollBar
        objectName: "notificationsScrollBar"
    }

    signal recheck()

    onIsNotificationsShownChanged: recheck()
    onContentYChanged: recheck()
    onHeightChanged: recheck()
    onContentHeightChanged: recheck()

    delegate: TornavellGui_NotificationItem {
        id: entry
        // Beside the scroll bar, not under it: the bar shown over the
        // entries cut the last digit of their times.
        width: list.width - (scrollBar.visible ? scrollBar.width : 0)
        property bool seen: false
        color: isReadByUser ? Theme.universalChromeMediumLowColor : "#cedeeb"
        headerColor: color
        Behavior on color { ColorAnimation { duration: 500 } }
        onCloseClicked: closeAnimation.start()
        onCancelClicked: list.model.cancel(index)

        function isVisibleInList() {
            var aTop = entry.y - list.contentY
            var aBottom = aTop + entry.height
            return (aTop >= 0 && aTop <= list.height) || (aBottom >= 0 && aBottom <= list.height)
        }
        Timer {
            id: readTimer
            interval: 2000
            onTriggered: {
                if (list.isNotificationsShown && !isReadByUser && entry.isVisibleInList()) {
                    entry.seen = true
                    list.model.setData(list.model.index(index, 0), true, 263)
                }
            }
        }
        Connections {
            target: list
            onRecheck: if (!isReadByUser && !entry.seen) readTimer.restart()
        }
        SequentialAnimation {
            id: closeAnimation
            TornavellGui_NumberAnimation { target: entry; property: "x"; to: -list.width }
            ScriptAction { script: list.model.remove(index) }
        }
    }
    displaced: Transition {
        TornavellGui_NumberAnimation { properties: "x,y" }
    }
}
