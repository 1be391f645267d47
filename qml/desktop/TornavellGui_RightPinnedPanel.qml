import QtQuick 2.8
import TornavellGui 1.2
import "components"
import "screens"

// The right panel pinned beside the view: the properties panel.
TornavellGui_ShadowedItem {
    id: panel
    objectName: "rightPinnedPanel"

    property bool open: false
    property real defaultWidth: 470 * contextScale
    property real maxWidth: 450 * contextScale
    property real minWidth: 300 * contextScale
    property int propertyPanelIndex: 0

    signal shouldBeClosed()

    function showPanel() {
        open = true
        properties.forceActiveFocus()
    }

    color: Theme.panelBgColorDefault
    // As the left panel: the width asked for, kept within the bounds that
    // follow the window.
    property real preferredWidth: defaultWidth
    width: Math.max(minWidth, Math.min(maxWidth, preferredWidth))
    visible: open
    leftShadow: true
    rightShadow: false

    Keys.onEscapePressed: panel.shouldBeClosed()

    TornavellGui_PropertiesPanel {
        id: properties
        anchors.fill: parent
        anchors.topMargin: 6 * contextMargin
        propertyPanelIndex: panel.propertyPanelIndex
    }
    TornavellGui_CloseButton {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: contextMargin
        onClicked: panel.shouldBeClosed()
    }
    MouseArea {
        width: contextMargin
        height: parent.height
        anchors.left: parent.left
        cursorShape: Qt.SizeHorCursor
        property real startX: 0
        onPressed: startX = mouse.x
        onPositionChanged: panel.preferredWidth = Math.max(panel.minWidth, Math.min(panel.maxWidth, panel.width - (mouse.x - startX)))
    }
}
