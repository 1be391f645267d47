import QtQuick 2.8
import TornavellGui 1.2

// The close icon, tinted by state.
Item {
    id: control

    property bool small: false
    readonly property bool hovered: mouseArea.containsMouse
    readonly property bool pressed: mouseArea.pressed

    signal clicked()

    implicitWidth: 3 * contextMargin
    implicitHeight: 3 * contextMargin

    TornavellGui_Image {
        anchors.fill: parent
        source: (control.small ? Theme.iconCloseSmall : Theme.iconClose) + "/"
                + (!control.enabled ? Theme.universalBaseLowColor : control.pressed ? Theme.universalAccentColor
                   : control.hovered ? Theme.universalBaseMediumHighColor : Theme.universalBaseMediumColor)
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: control.clicked()
    }
}
