import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import QtQuick.Controls.Universal 2.1
import "../../js/helper.js" as Helper

// A tooltip that opens while its host sets it visible, above the host.
T.ToolTip {
    id: control

    readonly property real maxWidth: 400 * contextScale

    x: parent ? (parent.width - width) / 2 : 0
    y: -height - 4 * contextScale
    delay: 1000
    visible: false
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside | T.Popup.CloseOnReleaseOutside
    padding: contextMargin

    // Nothing to say: the tooltip closes again at once.
    onOpened: if (text === "") close()

    TextMetrics {
        id: metrics
        font: label.font
        text: Helper.maxTextRow(control.text)
    }

    contentItem: Text {
        id: label
        text: control.text
        width: Math.min(metrics.width + 2, control.maxWidth)
        wrapMode: Text.WordWrap
        color: control.Universal.foreground
        font.pointSize: contextFontSize
        onLinkActivated: Qt.openUrlExternally(link)
    }
    background: Rectangle {
        color: control.Universal.chromeMediumLowColor
        border.color: control.Universal.chromeHighColor
        border.width: Math.round(contextScale)
    }
}
