import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2
import "../../js/helper.js" as Helper

// A tooltip that opens while its host sets it visible, above the host.
T.ToolTip {
    id: control

    readonly property real maxWidth: 400 * contextScale

    readonly property real gap: 4 * contextScale

    // A popup of the templates has no size of its own: without one the
    // background had none and the text spilled over the host's neighbours.
    implicitWidth: label.width + leftPadding + rightPadding
    implicitHeight: label.contentHeight + topPadding + bottomPadding

    // Above the host when the window has room there, below it otherwise (a
    // host at the window's top edge): never over the host and its
    // neighbours. The window's edges keep it inside sideways.
    x: parent ? (parent.width - width) / 2 : 0
    y: -implicitHeight - gap
    margins: contextMargin
    onAboutToShow: {
        var aTop = parent ? parent.mapToItem(null, 0, 0).y : 0
        y = aTop - implicitHeight - gap >= margins ? -implicitHeight - gap : (parent ? parent.height : 0) + gap
    }
    delay: 1000
    visible: false
    // Escape is not the tooltip's: a tooltip shown over the button that
    // opened a panel took the Escape that closes the panel.
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnReleaseOutside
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
        width: Math.min(Math.ceil(metrics.advanceWidth) + 2, control.maxWidth)
        wrapMode: Text.WordWrap
        color: Theme.fontColorOnLight
        font.pointSize: contextFontSize
        onLinkActivated: Qt.openUrlExternally(link)
    }
    // The theme's colours: the style's attached ones are not set on a
    // popup of the templates, which left the text on the icons below it.
    background: Rectangle {
        color: Theme.universalChromeMediumLowColor
        border.color: Theme.universalChromeHighColor
        border.width: Math.round(contextScale)
    }
}
