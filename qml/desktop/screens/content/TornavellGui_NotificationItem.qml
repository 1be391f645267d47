import QtQuick 2.8
import TornavellGui 1.2
import "../../components"

// One notification: header, short text, optional long text or progress.
Rectangle {
    id: item
    objectName: "notificationItem"

    property color headerColor: Theme.notificationItemHeaderColor
    property bool showClose: !hasProgress
    //! The model's role, read here: inside the Cancel button the name
    //! "canceled" is the button's own signal, always true as a value.
    readonly property bool isCanceling: canceled === true
    //! The tallest it may be: its title and close button stay in the window,
    //! a long text scrolls below them.
    property real maxHeight: 1e9

    signal closeClicked()
    signal cancelClicked()

    color: Theme.notificationItemBgColor
    height: column.height + 2 * contextMargin
    opacity: 0
    Component.onCompleted: opacity = 1
    Behavior on opacity { TornavellGui_NumberAnimation { } }
    Behavior on height { TornavellGui_NumberAnimation { } }

    state: hasProgress ? "progress" : "short"
    states: [
        State { name: "progress" },
        State { name: "short" },
        State { name: "full" }
    ]

    Column {
        id: column
        x: contextMargin
        y: contextMargin
        width: item.width - 2 * contextMargin
        spacing: contextMargin / 2

        Rectangle {
            width: parent.width
            height: headerRow.height
            color: item.headerColor
            Row {
                id: headerRow
                width: parent.width
                spacing: contextMargin
                TornavellGui_Image {
                    visible: icon !== undefined && icon.toString() !== ""
                    width: visible ? 2.5 * contextMargin : 0
                    height: width
                    source: icon === undefined ? "" : icon
                    anchors.verticalCenter: parent.verticalCenter
                }
                TornavellGui_Label {
                    width: parent.width - 6 * contextMargin
                    text: title
                    style: "h3"
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                    isOnLight: Theme.notificationItemHeaderTextIsOnLight
                }
                TornavellGui_CloseButton {
                    objectName: "notificationClose"
                    small: true
                    visible: item.showClose
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: item.closeClicked()
                }
            }
        }
        Flickable {
            id: texts
            width: parent.width
            height: Math.max(0, Math.min(textColumn.height, item.maxHeight - 2 * contextMargin - 3 * column.spacing
                                         - headerRow.height - footer.height - (item.state === "progress" ? cancelButton.height : 0)))
            contentHeight: textColumn.height
            clip: true
            interactive: contentHeight > height
            Column {
                id: textColumn
                width: parent.width
                spacing: column.spacing
                TornavellGui_CopyableLabel {
                    width: parent.width
                    text: shortDescription
                    textFormat: TextEdit.RichText
                }
                TornavellGui_CopyableLabel {
                    objectName: "notificationDetails"
                    width: parent.width
                    visible: item.state === "full"
                    text: description
                    textFormat: TextEdit.RichText
                }
            }
        }
        Row {
            visible: item.state === "progress"
            spacing: contextMargin
            TornavellGui_ProgressStatus {
                width: column.width - cancelButton.width - contextMargin
                value: progressValue / 100
                anchors.verticalCenter: parent.verticalCenter
            }
            TornavellGui_P3Button {
                id: cancelButton
                text: item.isCanceling ? qsTr("Canceling...") : qsTr("Cancel")
                enabled: !item.isCanceling
                onClicked: item.cancelClicked()
            }
        }
        Item {
            id: footer
            width: parent.width
            height: Math.max(moreLink.height, timeLabel.height)
            TornavellGui_P3Button {
                id: moreLink
                objectName: "notificationDetailsToggle"
                visible: item.state !== "progress" && description !== ""
                text: item.state === "full" ? qsTr("Hide details") : qsTr("Details")
                onClicked: item.state = item.state === "full" ? "short" : "full"
            }
            TornavellGui_Label {
                id: timeLabel
                objectName: "notificationTime"
                anchors.right: parent.right
                text: time
                style: "h5"
                opacity: 0.6
                wrapMode: Text.NoWrap
            }
        }
    }
}
