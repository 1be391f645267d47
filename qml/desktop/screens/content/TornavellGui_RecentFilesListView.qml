import QtQuick 2.8
import QtQuick.Controls 2.3
import TornavellGui 1.2
import "../../components"

// The recent files with their previews.
ListView {
    id: list

    property int imageSizeOffset: 0
    property bool imageDisplayed: true
    property url noScreenshotPreview: Theme.imageNoScreenshotPreview

    signal click(var url)
    signal doubleClick(var url)

    function clearSelection() {
        currentIndex = -1
    }

    model: typeof recentFileModel !== "undefined" ? recentFileModel : null
    clip: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: TornavellGui_ScrollBar {
        policy: listArea.containsMouse ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }

    MouseArea {
        id: listArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    delegate: Item {
        id: row
        objectName: "recentFile_" + index
        width: list.width
        height: 176 * contextScale

        Rectangle {
            anchors.fill: parent
            color: Theme.mainColorBlue
            opacity: list.currentIndex === index || rowArea.pressed ? 0.5 : rowArea.containsMouse ? 0.3 : 0
        }
        Image {
            id: preview
            x: contextMargin
            y: contextMargin
            width: list.imageDisplayed ? row.height - list.imageSizeOffset - 2 * contextMargin : 0
            height: width
            visible: list.imageDisplayed
            cache: false
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width
            sourceSize.height: height
            property url previewUrl: filePreviewUrl
            source: previewUrl.toString() === "" ? list.noScreenshotPreview : previewUrl
            onPreviewUrlChanged: {
                source = ""
                source = previewUrl.toString() === "" ? list.noScreenshotPreview : previewUrl
            }
        }
        Column {
            anchors.left: preview.right
            anchors.right: parent.right
            anchors.margins: contextMargin
            anchors.verticalCenter: parent.verticalCenter
            TornavellGui_Label {
                width: parent.width
                text: fileName
                style: "h3"
                elide: Text.ElideMiddle
                wrapMode: Text.NoWrap
            }
            TornavellGui_Label {
                width: parent.width
                text: fileFolder
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.WrapAnywhere
            }
        }
        MouseArea {
            id: rowArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                list.currentIndex = index
                list.forceActiveFocus()
                list.click(fileUrl)
            }
            onDoubleClicked: {
                list.currentIndex = index
                list.forceActiveFocus()
                list.doubleClick(fileUrl)
            }
        }
    }
}
