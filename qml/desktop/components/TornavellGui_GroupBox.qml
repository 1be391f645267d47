import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A titled group.
T.GroupBox {
    id: control

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding, titleLabel.implicitWidth)
    implicitHeight: contentHeight + topPadding + bottomPadding
    padding: contextMargin
    spacing: contextMargin
    topPadding: titleLabel.implicitHeight + spacing

    label: TornavellGui_Label {
        id: titleLabel
        x: control.leftPadding
        width: control.availableWidth
        text: control.title
        style: "h3"
        color: control.enabled ? Theme.universalBaseHighColor : Theme.universalBaseLowColor
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
    background: Item { }
}
