import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2
import "../components"
import "content"
import "../../js/helper.js" as Helper
import "../../js/AnalyticsConfig.js" as AnalyticsConfig

// The import page of the floating panel.
TornavellGui_StaticPanel {
    id: panel
    objectName: "importPanel"

    property var settings: null

    signal importFiles(var theUrls)
    signal openFiles(var theUrls)
    signal openOptions(string theImporterName)

    title: qsTr("Import")
    screenName: AnalyticsConfig.importScreen

    // The page shown takes the keys into its path, whole, to be typed
    // over: the focus would go back to the Import button clicked last
    // time, and a path typed then would be lost while the old one is
    // imported again.
    onActiveFocusChanged: {
        if (activeFocus && !pathField.activeFocus) {
            pathField.forceActiveFocus()
            pathField.selectAll()
        }
    }

    function sendEvent(theCategory, theAction, theLabel) {
        if (typeof analytics !== "undefined" && analytics) {
            analytics.sendEvent(theCategory, theAction, theLabel === undefined ? "" : theLabel, 0)
        }
    }
    function doImport() {
        if (pathField.text === "") {
            return
        }
        var anUrl = Helper.addUrlPrefix(pathField.text)
        if (mergeBox.checked) {
            sendEvent(AnalyticsConfig.importFile, AnalyticsConfig.addToCurrent)
            panel.importFiles(anUrl)
        } else {
            sendEvent(AnalyticsConfig.importFile, AnalyticsConfig.asNew)
            panel.openFiles(anUrl)
        }
    }

    TornavellGui_Label {
        id: recentTitle
        text: qsTr("Recent files")
        style: "h3"
    }
    TornavellGui_RecentFilesListView {
        id: recentList
        objectName: "importPanelRecentFiles"
        anchors.top: recentTitle.bottom
        anchors.bottom: pathRow.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: contextMargin
        onClick: {
            pathField.text = Helper.removeUrlPrefix(url)
            if (typeof importFileDialog !== "undefined") {
                importFileDialog.folder = Helper.removeUrlPrefix(url).replace(/\/[^\/]*$/, "")
            }
        }
        onDoubleClick: {
            pathField.text = Helper.removeUrlPrefix(url)
            panel.sendEvent(AnalyticsConfig.recentFiles, AnalyticsConfig.doubleClick)
            panel.doImport()
        }
    }
    Row {
        id: pathRow
        anchors.bottom: optionsRow.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottomMargin: contextMargin
        spacing: contextMargin
        TornavellGui_TextField {
            id: pathField
            objectName: "importPathField"
            width: parent.width - browseButton.width - contextMargin
            placeholderContentText: qsTr("File path")
            onAccepted: if (text !== "") importButton.clicked()
        }
        TornavellGui_P2Button {
            id: browseButton
            text: qsTr("Browse")
            onClicked: {
                panel.sendEvent(AnalyticsConfig.openDialog, AnalyticsConfig.click)
                if (typeof importFileDialog === "undefined") {
                    return
                }
                var aHandler = function () {
                    recentList.clearSelection()
                    pathField.text = Helper.removeUrlPrefix(importFileDialog.fileUrl)
                }
                importFileDialog.accepted.connect(aHandler)
                importFileDialog.open()
                importFileDialog.accepted.disconnect(aHandler)
            }
        }
    }
    Row {
        id: optionsRow
        anchors.bottom: importButton.top
        anchors.left: parent.left
        anchors.bottomMargin: contextMargin
        spacing: contextMargin
        TornavellGui_P3Button {
            id: optionsButton
            readonly property string importerName: fileChecker ? fileChecker.importerName(pathField.text) : ""
            text: qsTr("Options")
            enabled: pathField.text !== "" && panel.settings !== null && panel.settings.hasImportSettings(importerName)
            onClicked: {
                panel.sendEvent(AnalyticsConfig.options, AnalyticsConfig.click, importerName)
                panel.openOptions(importerName)
            }
        }
        TornavellGui_CheckBox {
            id: mergeBox
            objectName: "mergeBox"
            text: qsTr("Merge with current document")
            enabled: pathField.text !== ""
            checked: false
            onCheckedChanged: {
                if (typeof mainWindow !== "undefined" && mainWindow && mainWindow.view3d) {
                    mainWindow.view3d.mergeOnDrag = checked
                }
            }
        }
    }
    TornavellGui_P1Button {
        id: importButton
        objectName: "importButton"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        text: qsTr("Import")
        enabled: pathField.text !== ""
        onClicked: panel.doImport()
    }
}
