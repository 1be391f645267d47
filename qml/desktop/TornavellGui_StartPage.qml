import QtQuick 2.12
import QtQuick.Controls 2.1
import TornavellGui 1.2
import "components"
import "screens/content"
import "../js/AnalyticsConfig.js" as AnalyticsConfig

// The start page: a drop area with a Browse button, the recent files and
// the latest news.
FocusScope {
    id: page
    objectName: "startPage"

    signal importFiles(var theUrls)
    signal closing()

    visible: false

    function show() {
        visible = true
        forceActiveFocus()
    }
    function hide() {
        visible = false
    }
    function close() {
        if (!visible) {
            return
        }
        visible = false
        closing()
    }
    function sendEvent(theCategory, theAction, theLabel, theValue) {
        if (typeof analytics !== "undefined" && analytics) {
            analytics.sendEvent(theCategory, theAction, theLabel, theValue)
        }
    }

    onVisibleChanged: {
        if (visible && typeof analytics !== "undefined" && analytics) {
            analytics.screenName = AnalyticsConfig.startScreen
        }
    }
    Keys.onEscapePressed: close()

    Rectangle {
        anchors.fill: parent
        color: Theme.startPageMainAreaBgColor
    }

    // Wide, the drop area, the recent files and the news stand side by side;
    // narrow, the recent files go below the drop area.
    Item {
        id: areas
        readonly property bool isWide: page.width > 1200 * contextScale
        anchors.fill: parent
        anchors.bottomMargin: footer.height

        Rectangle {
            id: importArea
            width: areas.isWide ? parent.width * Theme.startPageImportAreaCoef : parent.width / 2
            height: areas.isWide ? parent.height : parent.height / 2
            color: "transparent"

            Rectangle {
                id: dropArea
                objectName: "dropArea"
                anchors.fill: parent
                anchors.margins: 4 * contextMargin
                color: dropTarget.containsDrag ? Theme.startPageImportAreaActiveDragColor : Theme.startPageImportAreaNonActiveDragColor
                border.width: 2
                border.color: Theme.startPageDropAreaLinesColor

                Column {
                    anchors.centerIn: parent
                    spacing: 2 * contextMargin
                    TornavellGui_Image {
                        width: 12 * contextMargin
                        height: width
                        anchors.horizontalCenter: parent.horizontalCenter
                        source: Theme.iconStartPageImport
                    }
                    TornavellGui_Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Drop file here")
                        style: Theme.startPageImportAreaFontStyle
                        color: Theme.startPageImportAreaFontColor
                    }
                    TornavellGui_Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("or")
                        color: Theme.startPageImportAreaFontColor
                    }
                    TornavellGui_P1Button {
                        objectName: "browseButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Browse")
                        onClicked: {
                            page.sendEvent(AnalyticsConfig.importFile, AnalyticsConfig.addToCurrent, "", 0)
                            var aDialog = mainWindow ? importFileDialog : null
                            if (!aDialog) {
                                return
                            }
                            var aHandler = function () {
                                page.close()
                                page.importFiles(aDialog.fileUrls)
                            }
                            aDialog.accepted.connect(aHandler)
                            aDialog.open()
                            aDialog.accepted.disconnect(aHandler)
                        }
                    }
                }

                DropArea {
                    id: dropTarget
                    anchors.fill: parent
                    onEntered: {
                        drag.accepted = drag.hasUrls
                                && (drag.proposedAction === Qt.MoveAction || drag.proposedAction === Qt.CopyAction)
                                && fileChecker.hasAcceptableImportUrls(drag.urls)
                    }
                    onDropped: {
                        if (drop.proposedAction !== Qt.MoveAction && drop.proposedAction !== Qt.CopyAction) {
                            return
                        }
                        var aValid = fileChecker.acceptableImportUrls(drop.urls)
                        var aRefused = drop.urls.length - aValid.length
                        if (aRefused > 0) {
                            page.sendEvent(AnalyticsConfig.importFile, AnalyticsConfig.dragAndDropInvalidFileType,
                                           AnalyticsConfig.startScreen, aRefused)
                        }
                        if (aValid.length > 0) {
                            page.sendEvent(AnalyticsConfig.importFile, AnalyticsConfig.dragAndDropFile,
                                           AnalyticsConfig.startScreen, aValid.length)
                            drop.acceptProposedAction()
                            page.importFiles(aValid)
                        }
                    }
                }
            }
        }

        Rectangle {
            id: recentArea
            x: areas.isWide ? importArea.width : 0
            y: areas.isWide ? 0 : importArea.height
            width: areas.isWide ? (parent.width - importArea.width) / 2 : importArea.width
            height: parent.height - y
            color: Theme.startPagePanelBgColor
            TornavellGui_Label {
                id: recentTitle
                x: 2 * contextMargin
                y: 2 * contextMargin
                text: qsTr("Recent files")
                style: "h2"
                color: Theme.startPageTextColor
            }
            TornavellGui_RecentFilesListView {
                id: recentList
                objectName: "startPageRecentFiles"
                anchors.top: recentTitle.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: contextMargin
                property real lastWidth: 0
                onWidthChanged: {
                    if (Math.abs(width - lastWidth) > 100 * contextScale) {
                        lastWidth = width
                        imageSizeOffset = Math.max(0, (540 * contextScale - width) / 1.5 - 2 * contextMargin)
                    }
                }
                onDoubleClick: page.importFiles(url)
            }
        }

        Rectangle {
            id: newsArea
            x: areas.isWide ? recentArea.x + recentArea.width : importArea.width
            width: parent.width - x
            height: parent.height
            color: Theme.startPagePanelBgColor
            TornavellGui_Label {
                id: newsTitle
                x: 2 * contextMargin
                y: 2 * contextMargin
                text: qsTr("Latest news")
                style: "h2"
                color: Theme.startPageTextColor
            }
            Column {
                objectName: "offlineMessage"
                anchors.top: newsTitle.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 2 * contextMargin
                spacing: contextMargin
                visible: latestNewsModel ? latestNewsModel.newsEnabled && !latestNewsModel.remoteNewsAvailable : false
                TornavellGui_Label {
                    width: parent.width
                    text: qsTr("You are offline.") + "\n\n" + qsTr("Come back online to be the first to know all the latest news and updates.")
                    color: Theme.warningLabelColor
                }
                TornavellGui_Image {
                    width: 6 * contextMargin
                    height: width
                    source: Theme.iconWarningYellow
                }
            }
            TornavellGui_Label {
                objectName: "newsOffMessage"
                anchors.top: newsTitle.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 2 * contextMargin
                visible: latestNewsModel ? !latestNewsModel.newsEnabled : false
                text: qsTr("News are off. Turn on \"News and updates\" in Settings to see the latest news here.")
                color: Theme.startPageTextColor
            }
            TornavellGui_LatestNewsListView {
                objectName: "latestNewsList"
                anchors.top: newsTitle.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: contextMargin
                visible: latestNewsModel ? latestNewsModel.newsEnabled && latestNewsModel.remoteNewsAvailable : false
            }
        }
    }

    readonly property real footerHeight: footer.height

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 6 * contextMargin
        color: Theme.startPageFooterBgColor
        Row {
            anchors.centerIn: parent
            spacing: 2 * contextMargin
            Repeater {
                model: [{ icon: Theme.iconStartPageOSWin, text: qsTr("Windows") },
                        { icon: Theme.iconStartPageOSApple, text: qsTr("macOS") },
                        { icon: Theme.iconStartPageOSPingvin, text: qsTr("Linux") },
                        { icon: Theme.iconStartPageOSRobot, text: qsTr("Android") }]
                delegate: TornavellGui_Image {
                    objectName: "startPageFooterIcon" + index
                    width: 3 * contextMargin
                    height: width
                    source: modelData.icon + "/#FFFFFF"
                    // What each icon stands for, told where the mouse rests.
                    HoverHandler {
                        id: iconHover
                    }
                    TornavellGui_Tooltip {
                        visible: iconHover.hovered
                        text: qsTr("Available for %1").arg(modelData.text)
                    }
                }
            }
        }
    }
}
