import QtQuick 2.8
import TornavellGui 1.2

// A header button with a chevron over a content that opens and closes.
Item {
    id: control

    property string text: ""
    property url icon: ""
    property string buttonTextStyle: "h3"
    property Component contentComponent: null
    readonly property bool isOpen: state === "open"
    readonly property alias contentItem: loader.item
    property alias loader: loader

    signal opened()
    signal closed()

    function open() { state = "open" }
    function close() { state = "close" }

    state: "open"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: header.height + contentArea.height
    clip: true

    Rectangle {
        id: header
        width: parent.width
        height: headerRow.implicitHeight + 2 * contextMargin
        color: !control.enabled ? Theme.dropDownItemBgColorDisabled : headerArea.pressed ? Theme.dropDownItemBgColorPressed
             : headerArea.containsMouse ? Theme.dropDownItemBgColorHighlight : Theme.dropDownItemBgColor
        Row {
            id: headerRow
            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.margins: contextMargin
            anchors.verticalCenter: parent.verticalCenter
            spacing: contextMargin
            TornavellGui_Image {
                visible: control.icon.toString() !== ""
                width: visible ? 3 * contextMargin : 0
                height: width
                anchors.verticalCenter: parent.verticalCenter
                source: control.icon
            }
            TornavellGui_Label {
                text: control.text
                style: control.buttonTextStyle
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                width: headerRow.width - (control.icon.toString() !== "" ? 4 * contextMargin : 0)
                color: !control.enabled ? Theme.dropDownItemTextColorDisabled : headerArea.pressed ? Theme.dropDownItemTextColorPressed
                     : headerArea.containsMouse ? Theme.dropDownItemTextColorHighlight : Theme.dropDownItemTextColor
            }
        }
        TornavellGui_Image {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: contextMargin
            anchors.verticalCenter: parent.verticalCenter
            width: 2 * contextMargin
            height: width
            source: Theme.iconChevronUp
            rotation: control.isOpen ? 0 : 180
            Behavior on rotation { TornavellGui_NumberAnimation { } }
        }
        MouseArea {
            id: headerArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: control.isOpen ? control.close() : control.open()
        }
    }

    Item {
        id: contentArea
        anchors.top: header.bottom
        width: parent.width
        height: control.isOpen ? loader.height : 0
        opacity: control.isOpen ? 1 : 0
        Behavior on height { TornavellGui_NumberAnimation { } }
        Behavior on opacity { TornavellGui_NumberAnimation { } }
        Loader {
            id: loader
            width: parent.width
            active: true
            sourceComponent: control.contentComponent
        }
    }

    onStateChanged: state === "open" ? opened() : closed()
}
