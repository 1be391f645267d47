import QtQuick 2.12
import TornavellGui 1.2

// The 3D view's context menu: its entries act on the context-menu model of
// the document workspace (set as "model"), opening at a point kept inside
// the document area; it closes when it loses the focus or on Escape. Its
// background is opaque: the model behind it would show through the words.
FocusScope {
    id: menu

    property var model: null
    property bool hasSelection: model && model.hasSelection !== undefined ? model.hasSelection : false
    property bool ghostsShown: model && model.ghostHidden !== undefined ? model.ghostHidden : false
    property bool locked: false
    // Set while the exploded view is on: no manipulation then.
    property bool explodeActive: false

    signal entryTriggered(string theEntry)
    signal propertiesRequested()

    // Whether an entry can act on what is selected now.
    function isEntryEnabled(theEntry) {
        if (!model) {
            return false
        }
        switch (theEntry) {
        case "hide": return model.hasSelection && !model.selectedItemsUnchecked && model.selectedItemsIsNotSubshapes
        case "showOnly": return model.hasSelection && model.selectedItemsIsNotSubshapes
        case "showAll": return !model.rootChecked && model.hasTreeViewItems
        case "clearSelection": return model.hasSelection
        case "focus": return model.hasSelection ? model.selectedItemsChecked : model.hasTreeViewItems
        case "manipulate": return model.hasSelection && !model.selectedItemsUnchecked && model.selectedItemsIsNotSubshapes
                                  && !model.selectedItemsCount && !explodeActive
        default: return true
        }
    }
    // What an entry does, through the model.
    function trigger(theEntry) {
        if (!model) {
            return
        }
        switch (theEntry) {
        case "hide": model.hideSelected(); break
        case "showOnly": model.isolateSelected(); break
        case "showAll": model.showAll(); break
        case "clearSelection": model.clearSelection(); break
        case "focus": if (model.hasSelection) { model.flyToSelected() } else { model.flyToVisible() } break
        case "displayGhosts": model.ghostHidden = !model.ghostHidden; break
        case "properties": propertiesRequested(); break
        case "manipulate": model.manipulatorEnabled = !model.manipulatorEnabled; break
        }
    }

    onEntryTriggered: trigger(theEntry)

    // The model gives a point of the item that asked: of the 3D view, or of
    // the structure tree. Put as it came, a point of the tree would open the
    // menu under the Structure panel, which lies above the menu and would take
    // the clicks meant for its entries, and one of the view would stand left
    // of the pointer by the panel's width.
    property Item view: null
    // The panel a menu asked for by the tree opens beside.
    property Item treePanel: null
    // Set by the structure panel while it asks (the model answers at once):
    // the tree whose point the request gives; none when the view asks.
    property Item askingTree: null

    Connections {
        target: menu.model
        ignoreUnknownSignals: true
        function onShowContextMenu(theX, theY) {
            menu.openAt(theX, theY)
        }
    }

    function openAt(theX, theY) {
        var aParent = menu.parent
        var aSource = menu.askingTree ? menu.askingTree : menu.view
        var aPoint = aSource && aParent ? aSource.mapToItem(aParent, theX, theY) : Qt.point(theX, theY)
        if (menu.askingTree && menu.treePanel && aParent) {
            aPoint.x = menu.treePanel.mapToItem(aParent, menu.treePanel.width, 0).x
        }
        menu.x = Math.max(0, Math.min(aPoint.x, aParent ? aParent.width - menu.width : aPoint.x))
        menu.y = Math.max(0, Math.min(aPoint.y, aParent ? aParent.height - menu.height : aPoint.y))
        menu.visible = true
        menu.forceActiveFocus()
    }
    function close() {
        menu.visible = false
    }

    visible: false
    enabled: !locked
    width: 30 * contextMargin
    height: column.height
    onActiveFocusChanged: if (!activeFocus) close()
    Keys.onEscapePressed: close()

    Rectangle {
        anchors.fill: parent
        color: Theme.contextMenuBackgroundColor
    }
    Column {
        id: column
        width: parent.width
        // The entries stay the same list: a model that named the selection
        // made a new set of rows at each selection change, laid out only at
        // the next frame, and a click that came first met rows stacked at
        // the menu's top.
        Repeater {
            model: [
                { "name": "hide", "text": qsTr("Hide") },
                { "name": "showOnly", "text": qsTr("Show only") },
                { "name": "showAll", "text": qsTr("Show all") },
                { "name": "clearSelection", "text": qsTr("Clear selection") },
                { "name": "focus", "text": qsTr("Focus"), "textWithoutSelection": qsTr("Focus on visible") },
                { "name": "displayGhosts", "text": qsTr("Display ghosts"), "tick": true },
                { "name": "properties", "text": qsTr("Properties") },
                { "name": "manipulate", "text": qsTr("Manipulate") }
            ]
            delegate: Rectangle {
                width: column.width
                height: 4 * contextMargin
                color: entryHover.hovered ? Theme.labeledIconButtonBgColorHightlight : "transparent"
                TornavellGui_Image {
                    id: tick
                    objectName: modelData.tick === true ? "contextMenuTick" : ""
                    x: contextMargin
                    width: 2 * contextMargin
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                    visible: modelData.tick === true && menu.ghostsShown
                    // In the words' colour: a white tick is lost on the light menu.
                    source: Theme.iconTick + "/" + Theme.fontColorOnLight
                }
                TornavellGui_Label {
                    x: 4 * contextMargin
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.textWithoutSelection !== undefined && !menu.hasSelection ? modelData.textWithoutSelection : modelData.text
                    color: Theme.fontColorOnLight
                    wrapMode: Text.NoWrap
                }
                opacity: menu.isEntryEnabled(modelData.name) ? 1.0 : 0.4
                // The row is lit by a pointer handler, not by its mouse area:
                // the menu opens with its corner under the resting pointer,
                // and a mouse area shown under it takes itself as hovered
                // behind the window's back, which then never tells it the
                // pointer left: the row stayed lit.
                HoverHandler {
                    id: entryHover
                    enabled: menu.isEntryEnabled(modelData.name)
                }
                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    enabled: menu.isEntryEnabled(modelData.name)
                    onClicked: {
                        menu.entryTriggered(modelData.name)
                        menu.close()
                    }
                }
            }
        }
    }
}
