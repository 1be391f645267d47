import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.3
import "components"
import "screens"

// The panel that floats over the left of the window: import, export,
// notifications, settings and information.
TornavellGui_ShadowedItem {
    id: panel
    objectName: "floatingPanel"

    property bool open: false
    property bool openedLocalSettings: false
    property real defaultWidth: 470 * contextScale
    property bool locked: false
    property bool isNotificationsShown: open && stack.currentItem === notificationsPage
    property alias importPanel: importPage
    property alias exportPanel: exportPage
    property alias settingsPanel: settingsPage

    signal shouldBeClosed()
    signal importFiles(var theUrls)
    signal openFiles(var theUrls)
    signal exportToFile(var theUrl)

    color: Theme.panelBgColorDefault
    width: defaultWidth
    visible: open
    rightShadow: true

    function show(item) {
        if (stack.currentItem === item) {
            // Opened again, the page takes the keys as it did the first
            // time (the panel gave them to the view when it closed).
            item.forceActiveFocus()
            return false
        }
        stack.replace(item)
        item.forceActiveFocus()
        return true
    }
    function showPanel(thePanel) {
        open = true
        return show(thePanel)
    }
    function back() {
        if (stack.depth > 1) {
            stack.pop()
        }
    }
    function showImportPanel() { return showPanel(importPage) }
    function showExportPanel() { return showPanel(exportPage) }
    function showNotificationsPanel() { return showPanel(notificationsPage) }
    function showSettingsPanel() {
        if (openedLocalSettings) {
            back()
            openedLocalSettings = false
        }
        return showPanel(settingsPage)
    }
    function showInformationPanel() { return showPanel(informationPage) }
    //! Over the information page, which its back button shows again.
    function showAttributions() {
        attributionsPage.load()
        if (stack.currentItem !== attributionsPage) {
            stack.push(attributionsPage)
        }
        attributionsPage.forceActiveFocus()
    }
    function openLocalSettings(groupId, sectionName) {
        openedLocalSettings = true
        settingsPage.openSettings(groupId, sectionName)
    }

    onOpenChanged: if (!open) back()
    Keys.onEscapePressed: panel.shouldBeClosed()

    Item {
        id: header
        width: parent.width
        height: 6 * contextMargin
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
            anchors.verticalCenter: parent.verticalCenter
            text: stack.currentItem ? stack.currentItem.title : ""
            style: "h2"
            wrapMode: Text.NoWrap
        }
        TornavellGui_LabeledIconButton {
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            visible: stack.currentItem === exportPage
            iconSource: exportPanelModel && exportPanelModel.viewMode === ExportPanelModel.GridViewMode ? Theme.iconListView : Theme.iconGridView
            onClicked: exportPanelModel.viewMode = exportPanelModel.viewMode === ExportPanelModel.GridViewMode
                       ? ExportPanelModel.ListViewMode : ExportPanelModel.GridViewMode
        }
        TornavellGui_CloseButton {
            id: closeButton
            objectName: "floatingPanelClose"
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
        anchors.margins: contextMargin
        clip: true
        initialItem: importPage
        replaceEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic }
        }
        replaceExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 400; easing.type: Easing.OutCubic }
        }
    }

    TornavellGui_ImportPanel {
        id: importPage
        visible: false
        enabled: !panel.locked
        settings: settingsPage
        onImportFiles: panel.importFiles(theUrls)
        onOpenFiles: panel.openFiles(theUrls)
        onOpenOptions: panel.openLocalSettings(1, theImporterName)
    }
    TornavellGui_ExportPanel {
        id: exportPage
        settings: settingsPage
        visible: false
        enabled: !panel.locked
        onExportToFile: panel.exportToFile(theUrl)
        onOpenOptions: panel.openLocalSettings(2, theExporterName)
    }
    TornavellGui_NotificationsPanel {
        id: notificationsPage
        visible: false
        isNotificationsShown: panel.isNotificationsShown
    }
    TornavellGui_SettingsPanel {
        id: settingsPage
        visible: false
        stackView: stack
    }
    TornavellGui_InformationPanel {
        id: informationPage
        visible: false
        onOpenAttributions: panel.showAttributions()
    }
    TornavellGui_AttributionsPanel {
        id: attributionsPage
        visible: false
    }
}
