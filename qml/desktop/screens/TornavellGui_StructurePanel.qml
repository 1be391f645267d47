import QtQuick 2.8
import TornavellGui 1.2
import "../components"
import "../../js/AnalyticsConfig.js" as AnalyticsConfig

// The structure page of the left pinned panel: the document's structure
// tree, with the filter list "structureFilter".
TornavellGui_StaticPanel {
    id: panel
    objectName: "structurePanel"

    property var model: null

    title: qsTr("Structure")
    screenName: AnalyticsConfig.structureScreen
    additionalOptionsModel: [{ "text": qsTr("Filter"), "action": function () { filter.visible = !filter.visible } }]

    TornavellGui_TreeView {
        id: tree
        objectName: "structureTree"
        anchors.fill: parent
        model: panel.model
    }
    ListView {
        id: filter
        objectName: "structureFilter"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: contentHeight
        visible: false
    }
}
