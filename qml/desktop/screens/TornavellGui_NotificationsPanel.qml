import QtQuick 2.8
import TornavellGui 1.2
import "../components"
import "content"
import "../../js/AnalyticsConfig.js" as AnalyticsConfig

// The notifications page of the floating panel.
TornavellGui_StaticPanel {
    id: panel
    objectName: "notificationsPanel"

    property bool isNotificationsShown: false

    title: qsTr("Notifications")
    screenName: AnalyticsConfig.notificationsScreen

    TornavellGui_NotificationsListView {
        id: list
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: clearButton.top
        anchors.bottomMargin: contextMargin
        isNotificationsShown: panel.isNotificationsShown
    }
    TornavellGui_P2Button {
        id: clearButton
        objectName: "clearNotificationsButton"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Clear")
        onClicked: {
            if (typeof analytics !== "undefined" && analytics) {
                analytics.sendEvent(AnalyticsConfig.clicks, AnalyticsConfig.clear, "", 0)
            }
            notificationManager.staticModel.clear()
        }
    }
}
