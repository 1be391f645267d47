import QtQuick 2.8
import TornavellGui 1.3
import QtQml.Models 2.2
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

    // How the view shows a value, by the manager's PropertyType.
    function valueTypeName(theType) {
        switch (theType) {
        case PropertiesManager.LoadingType: return "loading"
        case PropertiesManager.ColorType: return "color"
        case PropertiesManager.OpacityType: return "opacity"
        default: return "text"
        }
    }
    // "mm3" reads as mm with a superscript 3.
    function nameWithMeasure(theName, theMeasure) {
        if (!theMeasure) {
            return theName
        }
        var aParts = /^(.*?)(\d+)$/.exec(theMeasure)
        var aMeasure = aParts ? aParts[1] + "<sup>" + aParts[2] + "</sup>" : theMeasure
        return theName + " (" + aMeasure + ")"
    }
    // Live only while shown on its tab. Hiding the panel makes the manager
    // inactive; while hidden, a selection change writes nothing.
    function updateActive() {
        if (propertiesManager) {
            propertiesManager.active = active && visible && propertyPanelIndex === 0
        }
    }

    onActiveChanged: if (visible) updateActive()
    onPropertyPanelIndexChanged: if (visible) updateActive()
    onVisibleChanged: updateActive()
    onPropertiesManagerChanged: {
        if (visible) {
            updateActive()
        }
        if (propertiesManager) {
            expandTimer.start()
        }
    }

    Timer {
        id: expandTimer
        interval: 0
        onTriggered: {
            for (var anIndex = 0; anIndex < categoryRows.count; ++anIndex) {
                categoryRows.itemAt(anIndex).expanded = true
            }
        }
    }

    DelegateModel {
        id: categories
        model: panel.propertiesManager
        delegate: Column {
            id: category
            objectName: "propertyCategory" + index
            readonly property int categoryIndex: index
            readonly property string label: model.category !== undefined ? model.category : ""
            property bool expanded: false
            width: propertiesList.width

            onExpandedChanged: {
                if (!panel.propertiesManager) {
                    return
                }
                if (categoryIndex === 3 || categoryIndex === 4) {
                    panel.propertiesManager.propertiesActive = expanded
                } else if (categoryIndex === 5) {
                    panel.propertiesManager.customPropertiesActive = expanded
                }
            }

            Item {
                width: parent.width
                height: 4 * contextMargin
                TornavellGui_Image {
                    id: branch
                    anchors.verticalCenter: parent.verticalCenter
                    width: 2 * contextMargin
                    height: width
                    source: category.expanded ? Theme.iconStructureBranchExpanded : Theme.iconStructureBranch
                }
                TornavellGui_Label {
                    anchors.left: branch.right
                    anchors.leftMargin: contextMargin / 2
                    anchors.verticalCenter: parent.verticalCenter
                    text: category.label
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: category.expanded = !category.expanded
                }
                TornavellGui_Switch {
                    objectName: "bndBoxSwitch"
                    visible: category.categoryIndex === 2
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    checked: panel.propertiesManager ? panel.propertiesManager.bndBoxActive : false
                    enabled: panel.propertiesManager ? panel.propertiesManager.bndBoxEnabled : false
                    onToggled: {
                        if (panel.propertiesManager.bndBoxEnabled) {
                            panel.propertiesManager.bndBoxActive = checked
                        }
                    }
                }
            }
            Repeater {
                model: DelegateModel {
                    id: rows
                    model: panel.propertiesManager
                    rootIndex: categories.modelIndex(category.categoryIndex)
                    // The nested delegate does not see the category's ids:
                    // the category is its parent.
                    delegate: TornavellGui_PropertiesItemDelegate {
                        readonly property int categoryIndex: parent ? parent.categoryIndex : -1
                        objectName: "propertyRow" + categoryIndex + "_" + model.index
                        width: parent ? parent.width : 0
                        visible: parent ? parent.expanded : false
                        height: visible ? implicitHeight : 0
                        name: panel.nameWithMeasure(model.propertyName !== undefined ? model.propertyName : "", model.measure)
                        value: model.value
                        valueType: panel.valueTypeName(model.valueType)
                        editable: model.editable === true
                        onValueApplied: panel.propertiesManager.setData(
                            panel.propertiesManager.index(model.index, 0, panel.propertiesManager.index(categoryIndex, 0)), theValue, 259)
                    }
                }
            }
        }
    }

    Flickable {
        anchors.fill: parent
        visible: panel.propertyPanelIndex === 0
        contentHeight: propertiesList.implicitHeight
        clip: true

        Column {
            id: propertiesList
            objectName: "propertiesList"
            width: parent.width
            spacing: contextMargin / 2

            Row {
                spacing: contextMargin
                TornavellGui_Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Units")
                }
                TornavellGui_UnitsComboBox {
                    objectName: "lengthUnitsComboBox"
                }
            }
            Repeater {
                id: categoryRows
                objectName: "propertyCategories"
                model: categories
            }
        }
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
