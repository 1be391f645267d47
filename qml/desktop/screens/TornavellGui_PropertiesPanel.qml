import QtQuick 2.8
import TornavellGui 1.2
import "../components"

// The properties of the selection, shown in the right pinned panel.
TornavellGui_StaticPanel {
    id: panel
    objectName: "propertiesPanel"

    property var pmiTreeModel: null
    property var propertiesManager: null
    property bool active: false
    property int propertyPanelIndex: 0

    title: qsTr("Properties")

    Column {
        objectName: "propertiesList"
        width: parent.width
        spacing: contextMargin / 2
    }
}
