import QtQuick 2.8
import TornavellGui 1.2
import "components"
import "screens/content"

// The notifications that pop up at the bottom of the window.
ListView {
    id: area
    objectName: "notificationPopupArea"

    model: notificationManager ? notificationManager.popupModel : null
    spacing: contextMargin / 2
    interactive: false
    verticalLayoutDirection: ListView.BottomToTop
    height: Math.min(contentHeight, parent ? parent.height : contentHeight)
    Behavior on height { TornavellGui_NumberAnimation { } }

    delegate: TornavellGui_NotificationItem {
        width: area.width
        // Half the height it may take, so that a long one leaves room for the
        // next and neither loses its title and close button.
        maxHeight: area.parent ? (area.parent.height - 4 * contextMargin) / 2 : 1e9
        onCloseClicked: area.model.remove(index)
        onCancelClicked: area.model.cancel(index)
    }
    remove: Transition {
        TornavellGui_NumberAnimation { property: "opacity"; to: 0 }
    }
    displaced: Transition {
        TornavellGui_NumberAnimation { properties: "x,y" }
    }
}
