import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2
import "../../components"

// The latest news of the maker's site; more rows come at the end.
ListView {
    id: list

    model: typeof latestNewsModel !== "undefined" ? latestNewsModel : null
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: TornavellGui_ScrollBar {
        onPositionChanged: if (size + position >= 1 && list.model) list.model.loadMoreNews()
    }

    delegate: Item {
        width: list.width
        height: 176 * contextScale

        Image {
            id: picture
            x: contextMargin
            y: contextMargin
            width: parent.height - 2 * contextMargin
            height: width
            fillMode: Image.PreserveAspectFit
            cache: false
            property url imageUrl: image
            source: imageUrl.toString() === "" ? Theme.iconNoImage : imageUrl
            onImageUrlChanged: {
                source = ""
                source = imageUrl.toString() === "" ? Theme.iconNoImage : imageUrl
            }
        }
        Column {
            anchors.left: picture.right
            anchors.right: parent.right
            anchors.margins: contextMargin
            anchors.verticalCenter: parent.verticalCenter
            spacing: contextMargin / 2
            TornavellGui_P1LinkButton {
                text: title
                onClicked: if (link !== "") Qt.openUrlExternally(link)
            }
            Row {
                spacing: contextMargin / 2
                TornavellGui_Image {
                    visible: date === ""
                    width: visible ? 2 * contextMargin : 0
                    height: width
                    source: Theme.iconPinned
                }
                TornavellGui_Label {
                    text: date === "" ? qsTr("pinned post") : date
                    style: "h5"
                    opacity: 0.6
                }
            }
            TornavellGui_Label {
                width: parent.width
                text: description
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            TornavellGui_P1LinkButton {
                text: linkAnchor === "" ? qsTr("Read more") : linkAnchor
                onClicked: if (link !== "") Qt.openUrlExternally(link)
            }
        }
    }
}
