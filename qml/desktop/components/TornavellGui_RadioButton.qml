import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A radio button: a ring with a dot when checked.
T.RadioButton {
    id: control

    property color textColor: Theme.universalBaseHighColor
    property color textColorDisabled: Theme.universalBaseLowColor

    implicitWidth: indicator.width + spacing + contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(indicator.height, contentItem.implicitHeight) + topPadding + bottomPadding
    padding: contextMargin / 2
    spacing: contextMargin
    hoverEnabled: true

    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        width: 3 * contextMargin
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: !control.enabled ? Theme.universalBaseLowColor : control.checked ? Theme.universalAccentColor
                    : control.pressed ? Theme.universalBaseMediumColor : Theme.universalBaseMediumHighColor
        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: width / 2
            visible: control.checked
            color: control.enabled ? Theme.universalAccentColor : Theme.universalBaseLowColor
        }
    }
    contentItem: TornavellGui_Label {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        color: control.enabled ? control.textColor : control.textColorDisabled
    }
}
