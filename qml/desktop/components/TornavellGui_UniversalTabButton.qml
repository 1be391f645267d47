import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A tab with an optional icon above its text.
T.TabButton {
    id: control

    property url imageSource: ""
    readonly property color currentColor: !enabled ? Theme.universalBaseMediumLowColor
                                        : (checked || pressed) ? Theme.universalAccentColor : Theme.textColorDefault

    implicitWidth: Math.max(contentItem.implicitWidth, 48 * contextScale) + leftPadding + rightPadding
    implicitHeight: 90 * contextScale
    padding: contextMargin

    contentItem: Column {
        spacing: contextMargin / 2
        TornavellGui_Image {
            visible: control.imageSource.toString() !== ""
            width: 48 * contextScale
            height: visible ? width : 0
            anchors.horizontalCenter: parent.horizontalCenter
            source: control.imageSource.toString() === "" ? "" : control.imageSource + "/" + control.currentColor
        }
        TornavellGui_Label {
            text: control.text
            style: "h3"
            color: control.currentColor
            wrapMode: Text.NoWrap
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
    background: Item { }
}
