import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A radio button showing an icon (or its ring) with the text below.
T.RadioButton {
    id: control

    property url icon: ""
    property string textStyle: "p"

    implicitWidth: Math.max(indicator.width, label.implicitWidth) + leftPadding + rightPadding
    implicitHeight: indicator.height + spacing + label.implicitHeight + topPadding + bottomPadding
    padding: contextMargin / 2
    spacing: contextMargin / 2
    hoverEnabled: true

    indicator: Item {
        x: (control.width - width) / 2
        y: control.topPadding
        width: control.icon.toString() !== "" ? 5 * contextMargin : 3 * contextMargin
        height: width
        TornavellGui_Image {
            anchors.fill: parent
            visible: control.icon.toString() !== ""
            source: control.icon.toString() === "" ? "" : control.icon + "/" + (control.checked ? Theme.universalAccentColor : Theme.universalBaseMediumHighColor)
        }
        Rectangle {
            anchors.fill: parent
            visible: control.icon.toString() === ""
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: control.checked ? Theme.universalAccentColor : Theme.universalBaseMediumHighColor
            Rectangle {
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                radius: width / 2
                visible: control.checked
                color: Theme.universalAccentColor
            }
        }
    }
    contentItem: TornavellGui_Label {
        id: label
        topPadding: control.indicator.height + control.spacing
        text: control.text
        style: control.textStyle
        horizontalAlignment: Text.AlignHCenter
        color: control.enabled ? Theme.universalBaseHighColor : Theme.universalBaseLowColor
    }
}
