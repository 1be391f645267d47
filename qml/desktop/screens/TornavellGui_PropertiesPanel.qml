import QtQuick 2.8
import TornavellGui 1.3
import "../components"

// The properties of the selection, shown in the right pinned panel, and
// the PMI of the selected elements.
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
        visible: panel.propertyPanelIndex === 0
    }

    Item {
        id: pmiTab
        objectName: "pmiTab"
        anchors.fill: parent
        visible: panel.propertyPanelIndex === 1
        enabled: panel.pmiTreeModel ? panel.pmiTreeModel.modelHasPMI : false

        Row {
            id: pmiTools
            spacing: contextMargin
            TornavellGui_Switch {
                objectName: "pmiSwitch"
                text: qsTr("Display PMI")
                checked: panel.pmiTreeModel ? panel.pmiTreeModel.enabled : true
                enabled: panel.pmiTreeModel ? !panel.pmiTreeModel.pmiDisplaying : false
                onToggled: panel.pmiTreeModel.enabled = checked
            }
            TornavellGui_ComboBox {
                objectName: "pmiModelViews"
                width: 15 * contextMargin
                model: panel.pmiTreeModel ? panel.pmiTreeModel.modelViews : null
                textRole: "name"
                enabled: panel.pmiTreeModel ? panel.pmiTreeModel.enabled && panel.pmiTreeModel.currentSelectionHasPMI : false
                currentIndex: model ? model.currentIndex : -1
                onActivated: model.currentIndex = index
                onActiveFocusChanged: if (activeFocus && panel.pmiTreeModel) panel.pmiTreeModel.setCurrentPMIItemActive()
            }
        }
        TornavellGui_Label {
            objectName: "pmiNoSelection"
            anchors.top: pmiTools.bottom
            visible: panel.pmiTreeModel ? !panel.pmiTreeModel.currentSelectionHasPMI : true
            text: qsTr("The selection has no PMI")
        }
        TornavellGui_TreeView {
            id: pmiTree
            objectName: "pmiTree"
            anchors.top: pmiTools.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            model: panel.pmiTreeModel
            // Unchecked asks for the display (loading), anything else hides.
            onItemStateClicked: model.setData(theIndex, theState === 1 ? 3 : 1, 262)
            onExpanded: if (model.data(index, 265) === 0) model.setActive(true, index)
            onCollapsed: if (model.data(index, 265) === 0) model.setActive(false, index)
        }
    }
}
