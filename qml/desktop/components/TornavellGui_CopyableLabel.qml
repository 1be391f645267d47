import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2

// Read-only text that can be selected and copied.
TextArea {
    id: control

    property string style: "p"

    function factorOf(theStyle) {
        switch (theStyle) {
        case "h1": return Theme.h1fontSizeCoef
        case "h2": return Theme.h2fontSizeCoef
        case "h3": return Theme.h3fontSizeCoef
        case "h4": return Theme.h4fontSizeCoef
        case "h5": return Theme.h5fontSizeCoef
        case "h6": return Theme.h6fontSizeCoef
        default: return 1
        }
    }

    readOnly: true
    selectByMouse: true
    wrapMode: Text.WordWrap
    // Each side at nothing: the style's own top and bottom paddings come
    // out below nothing with a padding of nothing, and took 12 pixels off
    // the height (a one-line notification was 5 pixels high, a sliver of
    // its words).
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    background: null
    font.pointSize: contextFontSize * factorOf(style)
    color: !enabled ? Theme.universalChromeDisabledLowColor : activeFocus ? Theme.universalChromeBlackHighColor : Theme.universalBaseHighColor
    selectionColor: Theme.universalAccentColor
    selectedTextColor: Theme.universalChromeWhiteColor
    onLinkActivated: Qt.openUrlExternally(link)
}
