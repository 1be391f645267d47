import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2
import UZQuickLib 1.2
import UZQuickLib.Internal 1.2
import "components"
import "screens"
import "../actions"
import "../js/AnalyticsConfig.js" as AnalyticsConfig

// The main window: the document area with the 3D view, the navigation bar,
// the three side panels, the start page and the dialogs.
TornavellGui_ApplicationWindow {
    id: mainWindow
    objectName: "mainWindow"

    property bool viewerConfiguratorMode: false
    property bool themeConfiguratorMode: false
    property alias actions: actionSet
    property alias view3d: view
    property int stateOfAnalytics: typeof analyticsState !== "undefined" ? analyticsState : -1
    property bool locked: false
    property bool canBeClosed: true
    // The selection's box, while the properties panel outlines it.
    property vector3d bndBoxMinCorner
    property vector3d bndBoxMaxCorner

    signal importFiles(var theUrls)
    // Files that take the place of the model shown, once one of them is read.
    signal openFiles(var theUrls)
    signal exportToFile(var theUrl)
    signal safeSutdown()

    visible: false
    width: 800
    height: 600

    function showPropertiesPanel(theShow, theIndex) {
        var aButton = navigationModel[3].button
        if (aButton && !aButton.checked) {
            aButton.checked = true
        }
        rightPanel.propertyPanelIndex = theIndex
    }
    function openOrClosePropertiesPanel(theIndex) {
        var aButton = navigationModel[3].button
        if (aButton) {
            aButton.checked = !rightPanel.open
        }
        rightPanel.propertyPanelIndex = theIndex
    }
    function showSettingsPanel() {
        var aButton = navigationModel[6].button
        if (aButton && !aButton.checked) {
            aButton.checked = true
        }
    }
    function showStartPage() {
        if (startPageLoader.source.toString() === "") {
            startPageLoader.source = "TornavellGui_StartPage.qml"
        } else if (startPageLoader.item) {
            startPageLoader.item.show()
        }
    }
    function hideStartPage() {
        if (startPageLoader.item) {
            startPageLoader.item.hide()
        }
    }
    function closeStartPage() {
        if (startPageLoader.item) {
            startPageLoader.item.close()
        }
    }
    function showDocument() {
        documentArea.visible = true
        view.forceActiveFocus()
    }
    function fitAll() {
        view.fitAll()
    }
    function uncheck(theIndex) {
        var aButton = navigationModel[theIndex].button
        if (aButton && aButton.checked) {
            aButton.checked = false
        }
    }

    onImportFiles: {
        uncheck(0)
        uncheck(4)
    }
    onOpenFiles: {
        uncheck(0)
        uncheck(4)
    }
    onExportToFile: uncheck(1)
    onVisibleChanged: if (!visible) hideStartPage()

    onClosing: {
        close.accepted = false
        if (canBeClosed) {
            mainWindow.safeSutdown()
        } else {
            exitQuestion.open()
        }
    }

    property var navigationModel: [
        { name: "import", text: qsTr("Import"), icon: Theme.iconImport, kind: "floating", button: null, keys: "Ctrl+O",
          show: function () { floatingPanel.showImportPanel() }, hide: function () { floatingPanel.open = false } },
        { name: "export", text: qsTr("Export"), icon: Theme.iconExport, kind: "floating", button: null,
          show: function () { floatingPanel.showExportPanel() }, hide: function () { floatingPanel.open = false } },
        { name: "structure", text: qsTr("Structure"), icon: Theme.iconStructure, kind: "leftPinned", button: null,
          show: function () { pinnedPanel.showStructurePanel() }, hide: function () { pinnedPanel.close() } },
        { name: "properties", text: qsTr("Properties"), icon: Theme.iconPropertiesPanel, kind: "rightPinned", button: null,
          show: function () { rightPanel.showPanel() }, hide: function () { rightPanel.open = false } },
        { name: "tools", text: qsTr("Tools"), icon: Theme.iconTools, kind: "leftPinned", button: null,
          show: function () { pinnedPanel.showToolsPanel() }, hide: function () { pinnedPanel.close() } },
        { name: "notifications", text: qsTr("Notifications"), icon: Theme.iconNotifications, kind: "floating", button: null,
          show: function () { floatingPanel.showNotificationsPanel() }, hide: function () { floatingPanel.open = false } },
        { name: "settings", text: qsTr("Settings"), icon: Theme.iconSettings, kind: "floating", button: null,
          show: function () { floatingPanel.showSettingsPanel() }, hide: function () { floatingPanel.open = false } },
        { name: "information", text: qsTr("Information"), icon: Theme.iconInformation, kind: "floating", button: null,
          show: function () { floatingPanel.showInformationPanel() }, hide: function () { floatingPanel.open = false } }
    ]

    TornavellGui_MessageBox {
        id: exitQuestion
        objectName: "exitQuestion"
        x: (mainWindow.width - width) / 2
        y: (mainWindow.height - height) / 2
        width: Math.min(2 * Math.min(mainWindow.width, mainWindow.height) / 3, 400)
        title: Qt.application.name
        message: qsTr("Do you really want to exit?")
        icon: Theme.iconQuestion
        // Escape answers No: "No" does nothing but close the question.
        closePolicy: Popup.CloseOnEscape
        buttons: [
            { name: qsTr("Yes"), click: function () { mainWindow.safeSutdown() }, focus: true },
            { name: qsTr("No"), click: function () { } }
        ]
    }

    // Ctrl+Q asks to close, as the window's close button does.
    Shortcut {
        objectName: "quitShortcut"
        sequence: StandardKey.Quit
        context: Qt.ApplicationShortcut
        onActivated: mainWindow.close()
    }

    // The keys the buttons' tooltips name: Ctrl+O opens the Import panel
    // (from the start page too), F fits the model into the view.
    Shortcut {
        objectName: "importShortcut"
        sequence: StandardKey.Open
        onActivated: {
            closeStartPage()
            navigationPanel.setChecked(0, true)
        }
    }
    Shortcut {
        objectName: "fitAllShortcut"
        sequence: "F"
        enabled: documentArea.visible
        onActivated: mainWindow.fitAll()
    }
    // Escape leaves Manipulate as the question's cross does: the move is
    // dropped. (The keys were nowhere's while the manipulator was shown.)
    Shortcut {
        objectName: "manipulateEscapeShortcut"
        sequence: "Escape"
        enabled: manipulatorMenu.visible
        onActivated: manipulatorMenu.transactionEnded(false)
    }

    TornavellGui_FileOpenDialog {
        id: importFileDialog
        objectName: "importFileDialog"
    }
    TornavellGui_FileSaveDialog {
        id: exportFileDialog
        objectName: "exportFileDialog"
        fixFileName: true
    }

    Item {
        id: documentArea
        objectName: "document"
        anchors.fill: parent
        visible: false
        property bool locked: mainWindow.locked

        TornavellGui_Actions {
            id: actionSet
            view3d: view
            mainWindow: mainWindow
        }

        TornavellGui_View3d {
            id: view
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: pinnedPanel.open ? pinnedPanel.right : navigationPanel.right
            anchors.right: rightPanel.open ? rightPanel.left : parent.right
            antialiasing: actionSet.antiAliasingAction.selected
            viewCubeTopMargin: linkRow.height + contextMargin
            onFilesDropped: mainWindow.importFiles(theUrls)
        }

        Row {
            id: linkRow
            anchors.top: parent.top
            anchors.right: view.right
            anchors.margins: contextMargin
            spacing: contextMargin
            TornavellGui_P1LinkButton {
                objectName: "developersLink"
                activeFocusOnTab: true
                text: qsTr("Developers")
                onClicked: Qt.openUrlExternally(companyUrl + "/3d-cad-software-development?utm_source=tornavell&utm_medium=desktop&utm_campaign=developers")
            }
        }

        TornavellGui_ContextMenu {
            id: contextMenu
            objectName: "contextMenu"
            // Drawn by the window, over all it shows but its dialogs: a z
            // orders an item among its siblings only, and drawn by the
            // document area the menu stayed under what the window lays over
            // that area, the analytics question across the panels' feet,
            // which hid its entries and took their clicks. The window's
            // content fills the document area's place, so the points the
            // menu is given are the same; it stays the area's child for
            // the document that finds it there.
            parent: mainWindow.contentItem
            z: 20
            locked: mainWindow.locked
            explodeActive: pinnedPanel.explodeIsActive
            view: view
            treePanel: pinnedPanel
            onPropertiesRequested: mainWindow.showPropertiesPanel(true, 0)
        }

        Binding {
            target: pinnedPanel.structurePanel
            property: "contextMenu"
            value: contextMenu
        }

        TornavellGui_ViewOptionsPanel {
            id: viewOptions
            objectName: "viewOptionsPanel"
            anchors.top: linkRow.bottom
            anchors.left: view.left
            anchors.margins: contextMargin
            // Left of the view cube, which stands at the view's top right.
            width: Math.max(5 * contextMargin, view.width - view.cubeSize - 3 * contextMargin)
            actionSet: actionSet
        }

        TornavellGui_ManipulatorTransactionMenu {
            id: manipulatorMenu
            objectName: "manipulatorMenu"
            visible: contextMenu.model ? contextMenu.model.manipulatorEnabled : false
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: view.horizontalCenter
            anchors.bottomMargin: 2 * contextMargin
        }

        TornavellGui_UIConfigurator {
            id: configurator
            anchors.top: parent.top
            anchors.right: view.right
            anchors.topMargin: linkRow.height + 2 * contextMargin
            visible: mainWindow.viewerConfiguratorMode
            view3d: view
        }

        TornavellGui_P2Button {
            objectName: "importThemeButton"
            anchors.bottom: parent.bottom
            anchors.right: view.right
            anchors.margins: contextMargin
            visible: mainWindow.themeConfiguratorMode
            text: qsTr("Import theme")
            onClicked: themeDialog.open()
        }
        TornavellGui_FileOpenDialog {
            id: themeDialog
            title: qsTr("Choose theme file")
            nameFilters: [qsTr("CAD Tornavell theme files (*.ini)")]
            onAccepted: Theme.loadTheme(fileUrl)
        }

        TornavellGui_LeftPinnedPanel {
            id: pinnedPanel
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: navigationPanel.right
            maxWidth: Math.min(mainWindow.width / 3, 800 * contextScale)
            minWidth: Math.min(Math.max(mainWindow.width / 4, 250 * contextScale), Theme.structureListWidthDefault)
            locked: mainWindow.locked
            onShouldBeClosed: mainWindow.uncheck(pinnedPanel.currentPanel === pinnedPanel.toolsPanel ? 4 : 2)
            onNeedOpenLocalSettings: {
                mainWindow.showSettingsPanel()
                floatingPanel.openLocalSettings(groupId, sectionName)
            }
            onPropertiesRequested: mainWindow.showPropertiesPanel(true, theIndex)
        }

        TornavellGui_RightPinnedPanel {
            id: rightPanel
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            maxWidth: Math.min(mainWindow.width / 3, 800 * contextScale)
            minWidth: Math.min(Math.max(mainWindow.width / 4, 250 * contextScale), Theme.structureListWidthDefault)
            onShouldBeClosed: mainWindow.uncheck(3)
        }

        Rectangle {
            id: shade
            objectName: "shade"
            anchors.fill: parent
            color: "black"
            opacity: 0
            visible: opacity > 0
            MouseArea {
                anchors.fill: parent
                enabled: shade.visible
                onClicked: {
                    for (var i = 0; i < mainWindow.navigationModel.length; ++i) {
                        if (mainWindow.navigationModel[i].kind === "floating") {
                            mainWindow.uncheck(i)
                        }
                    }
                    navigationPanel.showTexts = false
                }
            }
        }

        TornavellGui_LeftFloatingPanel {
            id: floatingPanel
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: navigationPanel.right
            locked: mainWindow.locked
            onShouldBeClosed: {
                for (var i = 0; i < mainWindow.navigationModel.length; ++i) {
                    if (mainWindow.navigationModel[i].kind === "floating") {
                        mainWindow.uncheck(i)
                    }
                }
            }
            onImportFiles: mainWindow.importFiles(theUrls)
            onOpenFiles: mainWindow.openFiles(theUrls)
            onExportToFile: mainWindow.exportToFile(theUrl)
            // Closed, it hands the keys it had to the view: left in the
            // hidden Import panel, the letters typed next went into its path
            // and a Return imported that path again.
            onOpenChanged: {
                if (open) {
                    return
                }
                for (var anItem = mainWindow.activeFocusItem; anItem; anItem = anItem.parent) {
                    if (anItem === floatingPanel) {
                        view.forceActiveFocus()
                        return
                    }
                }
            }
        }

        // Beside whichever left panel is open, never over it, and short of
        // the right one.
        TornavellGui_NotificationPopupArea {
            anchors.bottom: parent.bottom
            anchors.left: floatingPanel.open ? floatingPanel.right : pinnedPanel.open ? pinnedPanel.right : navigationPanel.right
            anchors.margins: contextMargin
            // Above the analytics question, which shares the view's bottom.
            anchors.bottomMargin: analyticsConsent.visible ? analyticsConsent.height + 3 * contextMargin : contextMargin
            width: Math.max(0, Math.min(floatingPanel.width - 2 * contextMargin, (rightPanel.open ? rightPanel.x : parent.width) - x - contextMargin))
        }

        TornavellGui_NavigationPanel {
            id: navigationPanel
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            model: mainWindow.navigationModel
        }

        states: State {
            name: "MenuOpen"
            when: floatingPanel.open || navigationPanel.showTexts
            PropertyChanges { target: shade; opacity: 0.25 }
        }

        Component.onCompleted: navigationPanel.forceActiveFocus()
    }

    Item {
        id: startPageArea
        anchors.fill: parent
        Loader {
            id: startPageLoader
            anchors.fill: parent
            asynchronous: true
            onStatusChanged: {
                if (status === Loader.Ready) {
                    item.importFiles.connect(mainWindow.importFiles)
                    // Closing the page is no answer to the analytics question.
                    item.closing.connect(mainWindow.showDocument)
                    item.show()
                } else if (status === Loader.Error) {
                    console.log("Cannot load start page.")
                }
            }
        }
    }

    // Usage data go out only after a yes here or on the settings page; until
    // the question is answered nothing is collected.
    Rectangle {
        id: analyticsConsent
        objectName: "analyticsConsent"
        // Shown once its place is known: over the start page it stands above
        // the page's footer, which the page (loaded on its own after the
        // window) brings; shown before, it came up 36 px lower and jumped.
        readonly property bool isPlaced: documentArea.visible || startPageLoader.status === Loader.Error
                                         || (startPageLoader.item !== null && startPageLoader.item.visible)
        visible: mainWindow.stateOfAnalytics === -1 && isPlaced
        // In the view between the open side panels: over a panel it hid its
        // buttons (the Import panel's Import and its options at the
        // smallest window, which a new user has).
        readonly property real freeLeft: !documentArea.visible ? 0
                                         : floatingPanel.open ? floatingPanel.x + floatingPanel.width
                                         : pinnedPanel.open ? pinnedPanel.x + pinnedPanel.width
                                         : navigationPanel.x + navigationPanel.width
        readonly property real freeRight: documentArea.visible && rightPanel.open ? rightPanel.x : parent.width
        // The narrowest it is laid out in: both buttons beside a column of
        // a few words a line.
        readonly property real narrowest: consentYes.width + consentNo.width + 34 * contextMargin
        // Where the panels leave it less (both open in a narrow window it
        // had no width, its buttons out of it), it lies across the whole
        // document area over the panels' feet, its buttons within reach.
        readonly property bool fitsBetween: freeRight - freeLeft - 4 * contextMargin >= narrowest
        readonly property real spanLeft: fitsBetween || !documentArea.visible ? freeLeft
                                         : navigationPanel.x + navigationPanel.width
        readonly property real spanRight: fitsBetween ? freeRight : parent.width
        // Above the start page's footer, whose icons it covered.
        readonly property real footerHeight: !documentArea.visible && startPageLoader.item && startPageLoader.item.visible
                                             ? startPageLoader.item.footerHeight : 0
        anchors.bottom: parent.bottom
        anchors.bottomMargin: footerHeight + 2 * contextMargin
        width: Math.max(0, Math.min(spanRight - spanLeft - 4 * contextMargin, 90 * contextMargin))
        x: spanLeft + (spanRight - spanLeft - width) / 2
        height: consentRow.height + 2 * contextMargin
        color: Theme.panelBgColorDefault
        border.color: Theme.startPageDropAreaLinesColor
        z: 10
        Row {
            id: consentRow
            anchors.centerIn: parent
            width: parent.width - 2 * contextMargin
            spacing: contextMargin
            TornavellGui_Label {
                id: consentText
                objectName: "analyticsConsentText"
                width: parent.width - consentYes.width - consentNo.width - 2 * parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("May we collect anonymous usage data (number of clicks, workflows, processing time) to improve the application, and look up news and updates on our site? Nothing is sent unless you agree; you can change this later in Settings.")
            }
            TornavellGui_P1Button {
                id: consentYes
                // The answer leaves the keys where they were (the start page's Escape).
                focusPolicy: Qt.NoFocus
                objectName: "analyticsConsentYes"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Yes")
                onClicked: mainWindow.stateOfAnalytics = 1
            }
            TornavellGui_P1Button {
                id: consentNo
                focusPolicy: Qt.NoFocus
                objectName: "analyticsConsentNo"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("No")
                onClicked: mainWindow.stateOfAnalytics = 0
            }
        }
    }
}
