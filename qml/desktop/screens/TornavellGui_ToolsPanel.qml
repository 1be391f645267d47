import QtQuick 2.8
import TornavellGui 1.2
import "../components"
import "../../js/AnalyticsConfig.js" as AnalyticsConfig

// The tools page of the left pinned panel.
TornavellGui_StaticPanel {
    id: panel
    objectName: "toolsPanel"

    title: qsTr("Tools")
    screenName: AnalyticsConfig.toolsScreen

    Column {
        id: tools
        objectName: "toolsList"
        width: parent.width
        spacing: contextMargin
    }
}
