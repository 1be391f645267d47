import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A slider with a round handle that grows while pressed or focused.
T.Slider {
    id: control

    implicitWidth: 20 * contextMargin
    implicitHeight: 4 * contextMargin
    padding: contextMargin

    handle: Rectangle {
        readonly property real size: 2 * contextMargin * (control.pressed || control.activeFocus ? 1.5 : 1)
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: size
        height: size
        radius: size / 2
        color: control.enabled ? Theme.universalAccentColor : Theme.universalChromeDisabledHighColor
    }
    background: Item {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: Theme.universalDefaultThickness
        Rectangle {
            width: parent.width
            height: 2
            anchors.verticalCenter: parent.verticalCenter
            color: control.enabled ? Theme.universalBaseMediumLowColor : Theme.universalChromeDisabledHighColor
        }
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            color: control.enabled ? Theme.universalAccentColor : Theme.universalChromeDisabledHighColor
        }
    }
}
