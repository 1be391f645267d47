import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A check box with three states.
T.CheckBox {
    id: control

    property bool isOnLight: true

    implicitWidth: indicator.width + spacing + contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(indicator.height, contentItem.implicitHeight) + topPadding + bottomPadding
    padding: contextMargin / 2
    spacing: contextMargin
    hoverEnabled: true

    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        width: 2.5 * contextMargin
        height: width
        color: control.checkState === Qt.Checked && control.enabled ? Theme.universalAccentColor : "transparent"
        border.width: Theme.universalDefaultThickness
        border.color: !control.enabled ? Theme.fontColorOnLightDisabled
                    : control.checkState === Qt.Checked ? Theme.universalAccentColor
                    : control.isOnLight ? Theme.universalBaseMediumHighColor : Theme.universalAltMediumHighColor
        TornavellGui_Image {
            anchors.fill: parent
            visible: control.checkState === Qt.Checked
            source: Theme.iconTick + "/" + Theme.universalChromeWhiteColor
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            visible: control.checkState === Qt.PartiallyChecked
            color: control.isOnLight ? Theme.universalBaseMediumHighColor : Theme.universalAltMediumHighColor
        }
    }
    contentItem: TornavellGui_Label {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        isOnLight: control.isOnLight
        enabled: control.enabled
    }
}
