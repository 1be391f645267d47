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
    // Picked faces may be chosen only in the B-rep representation.
    property bool isSubshapesEnabled: true
    // The main window's context menu, told that the tree asks for it.
    property Item contextMenu: null

    signal propertiesRequested(int theIndex)

    title: qsTr("Structure")
    screenName: AnalyticsConfig.structureScreen
    additionalOptionsModel: [{ "text": qsTr("Filter"), "action": function () { filter.visible = !filter.visible } }]

    // Unchecked asks for the display (loading); anything else hides.
    function toggleItem(theIndex) {
        if (!model || !theIndex || !theIndex.valid || model.data(theIndex, 265) === true) {
            return
        }
        model.setData(theIndex, model.data(theIndex, 262) === 1 ? 3 : 1, 262)
    }
    // The selected rows in selection order, up to the first picked face.
    function toggleSelected() {
        var aSelected = tree.selection.selectedIndexes
        for (var anIndex = 0; anIndex < aSelected.length; ++anIndex) {
            if (model.data(aSelected[anIndex], 265) === true) {
                return
            }
            toggleItem(aSelected[anIndex])
        }
    }
    // The row's PMI: shown, the row alone selected, the PMI tab opened.
    function showPMI(theIndex) {
        if (model.data(theIndex, 262) === 1) {
            toggleItem(theIndex)
        }
        var aSelected = tree.selection.selectedIndexes
        if (aSelected.length !== 1 || aSelected[0] !== theIndex) {
            model.deselectAll()
            model.needSelect(theIndex)
        }
        propertiesRequested(1)
    }
    // Ctrl+F: the search row opens with its field focused. Every change of
    // the text searches again and selects the first hit; Return goes on to
    // the next one, round to the first.
    property int searchHit: 1
    function startSearching() {
        search.visible = true
        searchField.forceActiveFocus()
        searchField.selectAll()
    }
    function nextSearchHit() {
        var aCount = model ? model.searchingItemsSize : 0
        if (aCount > 0) {
            searchHit = searchHit % aCount + 1
            model.moveToItemOfListView(searchHit)
        }
    }
    function toggleFilterRow(theRow) {
        var aFilter = filter.model
        if (!aFilter) {
            return
        }
        // The filter's own role numbers: "itemState" is 259.
        var anIndex = aFilter.index(theRow, 0)
        aFilter.setData(anIndex, aFilter.data(anIndex, 259) === 1 ? 3 : 1, 259)
    }

    Item {
        id: search
        objectName: "structureSearch"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: visible ? searchField.implicitHeight + contextMargin : 0
        visible: false
        TornavellGui_TextField {
            id: searchField
            objectName: "structureSearchField"
            anchors.left: parent.left
            anchors.right: searchCount.left
            anchors.rightMargin: contextMargin
            anchors.verticalCenter: parent.verticalCenter
            placeholderContentText: qsTr("Search")
            onTextChanged: {
                panel.searchHit = 1
                if (panel.model) {
                    panel.model.searchItems(text)
                }
            }
            // Taken here, Return would end the edit and drop the focus.
            Keys.onReturnPressed: panel.nextSearchHit()
            Keys.onEnterPressed: panel.nextSearchHit()
            // Left empty, the row closes again.
            onActiveFocusChanged: if (!activeFocus && text === "") search.visible = false
        }
        TornavellGui_Label {
            id: searchCount
            objectName: "structureSearchCount"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: searchField.text !== ""
            width: visible ? implicitWidth : 0
            wrapMode: Text.NoWrap
            text: !panel.model || panel.model.searchingItemsSize === 0 ? qsTr("Not found")
                  : qsTr("%1 of %2").arg(panel.searchHit).arg(panel.model.searchingItemsSize)
        }
    }

    TornavellGui_TreeView {
        id: tree
        objectName: "structureTree"
        // Below the filter while it is open: over the tree it hid its first
        // rows.
        anchors.top: filter.visible ? filter.bottom : search.bottom
        anchors.topMargin: filter.visible ? contextMargin / 2 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: panel.model
        noCheckBoxRole: 265
        noCheckBoxRowsEnabled: panel.isSubshapesEnabled
        buttonRole: 266
        buttonIcon: Theme.iconPMI
        onItemStateClicked: panel.toggleItem(theIndex)
        onButtonClicked: panel.showPMI(theIndex)
        onContextMenuRequired: {
            if (!panel.model) {
                return
            }
            if (panel.contextMenu) {
                panel.contextMenu.askingTree = tree
            }
            panel.model.contextMenuRequired(x, y)
            if (panel.contextMenu) {
                panel.contextMenu.askingTree = null
            }
        }
        Keys.onSpacePressed: panel.toggleSelected()
    }
    // The filter's frame, taking the clicks between its rows.
    Rectangle {
        anchors.fill: filter
        visible: filter.visible
        color: Theme.panelBgColorDefault
        border.width: 1
        border.color: Theme.startPageDropAreaLinesColor
        MouseArea {
            anchors.fill: parent
        }
    }
    ListView {
        id: filter
        objectName: "structureFilter"
        anchors.top: search.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: contentHeight
        visible: false
        delegate: Row {
            objectName: "structureFilterRow" + index
            spacing: contextMargin / 2
            enabled: model.itemEnabled
            TornavellGui_Image {
                width: 2 * contextMargin
                height: width
                anchors.verticalCenter: parent.verticalCenter
                source: model.itemState === 0 ? Theme.iconStructureVisible
                      : model.itemState === 2 ? Theme.iconStructurePartiallyVisible
                      : model.itemState === 3 ? Theme.iconLoading : Theme.iconStructureInvisible
                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.toggleFilterRow(index)
                }
            }
            TornavellGui_Image {
                width: 2 * contextMargin
                height: width
                anchors.verticalCenter: parent.verticalCenter
                source: model.iconPath
            }
            TornavellGui_Label {
                anchors.verticalCenter: parent.verticalCenter
                text: model.label
            }
        }
    }
}
