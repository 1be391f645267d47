import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A switch: a rounded track and a sliding knob, the text beside it.
T.Switch {
    id: control

    property string labelState: "p"
    property bool isOnLight: true

    implicitWidth: indicator.width + spacing + contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(indicator.height, contentItem.implicitHeight) + topPadding + bottomPadding
    padding: contextMargin / 2
    spacing: contextMargin
    hoverEnabled: true

    indicator: Rectangle {
        id: track
        x: control.leftPadding
        y: (control.height - height) / 2
        width: 6 * contextMargin
        height: 3 * contextMargin
        radius: height / 2
        color: control.checked && control.enabled ? Theme.universalAccentColor : "transparent"
        border.width: Theme.universalDefaultThickness
        border.color: !control.enabled ? (control.isOnLight ? Theme.universalBaseLowColor : Theme.universalAltLowColor)
                    : control.checked ? Theme.universalAccentColor
                    : control.pressed ? Theme.universalBaseMediumColor
                    : control.isOnLight ? Theme.universalBaseMediumHighColor : Theme.universalAltMediumHighColor
        Rectangle {
            width: 1.5 * contextMargin
            height: width
            radius: width / 2
            y: (track.height - height) / 2
            x: control.checked ? track.width - width - (track.height - height) / 2 : (track.height - height) / 2
            color: !control.enabled ? Theme.universalBaseLowColor
                 : control.checked ? Theme.universalChromeWhiteColor : Theme.universalBaseHighColor
            Behavior on x { SmoothedAnimation { velocity: 200 } }
        }
    }
    contentItem: TornavellGui_Label {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        style: control.labelState
        color: control.enabled ? Theme.universalBaseHighColor : Theme.universalBaseLowColor
    }
}
