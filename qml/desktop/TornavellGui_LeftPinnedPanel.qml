import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2
import "components"
import "screens"

// The left panel pinned beside the view: the structure and tools pages.
TornavellGui_ShadowedItem {
    id: panel
    objectName: "pinnedPanel"

    property bool open: false
    property real defaultWidth: 470 * contextScale
    property real maxWidth: 800 * contextScale
    property real minWidth: Theme.structureListWidthDefault
    property var currentPanel: stack.currentItem
    property real headerHeight: 6 * contextMargin
    property bool measurementPanelIsActive: false
    readonly property bool explodeIsActive: toolsPage.explodeIsActive
    property bool locked: false
    property alias structurePanel: structurePage
    property alias toolsPanel: toolsPage

    signal shouldBeClosed()
    signal startSearching()
    signal needOpenLocalSettings(int groupId, string sectionName)
    signal propertiesRequested(int theIndex)

    color: Theme.panelBgColorDefault
    // The width asked for, by the application or by the grip; the panel
    // keeps within its bounds when the window narrows (two panels of the
    // default width left the view a sliver at 800 x 600).
    property real preferredWidth: defaultWidth
    width: Math.max(minWidth, Math.min(maxWidth, preferredWidth))
    visible: open
    rightShadow: true

    function show(item) {
        if (stack.currentItem === item) {
            return false
        }
        stack.replace(item)
        item.forceActiveFocus()
        return true
    }
    function showPanel(thePanel) {
        open = true
        var isChanged = show(thePanel)
        // Opened again on the page it showed, it takes the keys as well:
        // else Escape went to the view behind it and left the panel open.
        thePanel.forceActiveFocus()
        return isChanged
    }
    function showPanelWithDelay(theDelay, thePanel) {
        delayTimer.target = thePanel
        delayTimer.interval = theDelay
        delayTimer.restart()
    }
    function showStructurePanel() {
        if (stack.depth > 1) {
            stack.pop()
            showPanelWithDelay(450, structurePage)
        } else {
            showPanel(structurePage)
        }
    }
    function showToolsPanel() {
        if (stack.depth > 1) {
            open = true
        } else {
            showPanel(toolsPage)
        }
    }
    function back() {
        if (stack.depth > 1) {
            stack.pop()
        }
    }
    function close() {
        measurementPanelIsActive = false
        open = false
    }

    onOpenChanged: if (!open) measurementPanelIsActive = false
    onStartSearching: if (stack.currentItem === structurePage) structurePage.startSearching()

    Timer {
        id: delayTimer
        property var target: null
        onTriggered: panel.showPanel(target)
    }

    Keys.onEscapePressed: panel.shouldBeClosed()
    Keys.onPressed: {
        if (event.key === Qt.Key_F && (event.modifiers & Qt.ControlModifier)) {
            panel.startSearching()
            event.accepted = true
        }
    }

    Item {
        id: header
        width: parent.width
        height: panel.headerHeight
        TornavellGui_LabeledIconButton {
            id: backButton
            visible: stack.depth > 1
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            iconSource: Theme.iconBack
            onClicked: panel.back()
        }
        TornavellGui_Label {
            anchors.left: backButton.visible ? backButton.right : parent.left
            anchors.leftMargin: contextMargin
            anchors.right: optionsRow.left
            anchors.verticalCenter: parent.verticalCenter
            text: stack.currentItem ? stack.currentItem.title : ""
            style: "h2"
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        // The page's own options (the structure's Filter): without them here
        // the page offered them to no one.
        Row {
            id: optionsRow
            anchors.right: closeButton.left
            anchors.rightMargin: contextMargin
            anchors.verticalCenter: parent.verticalCenter
            spacing: contextMargin / 2
            Repeater {
                model: stack.currentItem && stack.currentItem.additionalOptionsModel ? stack.currentItem.additionalOptionsModel : []
                delegate: TornavellGui_SimpleButton {
                    objectName: "panelOption_" + modelData.text
                    text: modelData.text
                    onClicked: {
                        // The delegate's modelData is a copy without the
                        // functions: the page's own entry has them.
                        var anEntry = stack.currentItem.additionalOptionsModel[index]
                        if (anEntry && anEntry.action) {
                            anEntry.action()
                        }
                    }
                }
            }
        }
        TornavellGui_CloseButton {
            id: closeButton
            anchors.right: parent.right
            anchors.rightMargin: contextMargin
            anchors.verticalCenter: parent.verticalCenter
            onClicked: panel.shouldBeClosed()
        }
    }

    StackView {
        id: stack
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        initialItem: structurePage

        pushEnter: Transition {
            ParallelAnimation {
                NumberAnimation { property: "x"; from: 0.3 * stack.width; to: 0; duration: 400; easing.type: Easing.OutCubic }
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic }
            }
        }
        popEnter: Transition {
            ParallelAnimation {
                NumberAnimation { property: "x"; from: -0.3 * stack.width; to: 0; duration: 400; easing.type: Easing.OutCubic }
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic }
            }
        }
        replaceEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic }
        }
        replaceExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 400; easing.type: Easing.OutCubic }
        }
    }

    TornavellGui_StructurePanel {
        id: structurePage
        visible: false
        onPropertiesRequested: panel.propertiesRequested(theIndex)
    }
    TornavellGui_ToolsPanel {
        id: toolsPage
        visible: false
        enabled: !panel.locked
        onNeedOpenLocalSettings: panel.needOpenLocalSettings(groupId, sectionName)
    }

    MouseArea {
        width: contextMargin
        height: parent.height
        anchors.right: parent.right
        cursorShape: Qt.SizeHorCursor
        property real startX: 0
        onPressed: startX = mouse.x
        onPositionChanged: panel.preferredWidth = Math.max(panel.minWidth, Math.min(panel.maxWidth, panel.width + mouse.x - startX))
    }
}
