import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// The switch with its text centred below the track.
T.Switch {
    id: control

    property string labelState: "p"

    implicitWidth: Math.max(indicator.width, label.implicitWidth) + leftPadding + rightPadding
    implicitHeight: indicator.height + spacing + label.implicitHeight + topPadding + bottomPadding
    padding: contextMargin / 2
    spacing: contextMargin / 2

    indicator: Rectangle {
        id: track
        x: (control.width - width) / 2
        y: control.topPadding
        width: 6 * contextMargin
        height: 3 * contextMargin
        radius: height / 2
        color: control.checked && control.enabled ? Theme.universalAccentColor : "transparent"
        border.width: Theme.universalDefaultThickness
        border.color: !control.enabled ? Theme.universalBaseLowColor : control.checked ? Theme.universalAccentColor
                    : control.pressed ? Theme.universalBaseMediumColor : Theme.universalBaseMediumHighColor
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
        id: label
        topPadding: control.indicator.height + control.spacing
        text: control.text
        style: control.labelState
        horizontalAlignment: Text.AlignHCenter
        color: control.enabled ? Theme.universalBaseHighColor : Theme.universalBaseLowColor
    }
}
