import QtQuick 2.8
import TornavellGui 1.2
import "../../components"

// The settings groups: an icon and a title per row.
ListView {
    id: list

    signal rowClicked(int theIndex)

    interactive: false
    height: contentHeight

    delegate: Item {
        objectName: "settingsGroup_" + index
        width: list.width
        height: icon.height + 2 * contextMargin
        Rectangle {
            anchors.fill: parent
            color: Theme.mainColorBlue
            opacity: rowArea.pressed ? 0.5 : rowArea.containsMouse ? 0.3 : 0
        }
        TornavellGui_Image {
            id: icon
            x: contextMargin
            anchors.verticalCenter: parent.verticalCenter
            width: 4 * contextMargin
            height: width
            source: modelData.icon
        }
        TornavellGui_Label {
            anchors.left: icon.right
            anchors.right: parent.right
            anchors.margins: contextMargin
            anchors.verticalCenter: parent.verticalCenter
            text: modelData.title
            style: "h3"
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        MouseArea {
            id: rowArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: list.rowClicked(index)
        }
    }
}
