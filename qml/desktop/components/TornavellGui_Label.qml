import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2

// Text in one of the text styles "p" and "h1" to "h6".
Label {
    id: control

    property string style: "p"
    property bool isOnLight: true
    property bool hovered: mouseArea.containsMouse
    property bool hoverEnabled: false
    property int cursorShape: Qt.ArrowCursor

    function factorOf(theStyle) {
        switch (theStyle) {
        case "h1": return Theme.h1fontSizeCoef
        case "h2": return Theme.h2fontSizeCoef
        case "h3": return Theme.h3fontSizeCoef
        case "h4": return Theme.h4fontSizeCoef
        case "h5": return Theme.h5fontSizeCoef
        case "h6": return Theme.h6fontSizeCoef
        default: return 0
        }
    }

    font.pointSize: style === "p" || factorOf(style) === 0 ? contextFontSize : Math.ceil(contextFontSize * factorOf(style))
    color: enabled ? (isOnLight ? Theme.fontColorOnLight : Theme.fontColorOnDark)
                   : (isOnLight ? Theme.fontColorOnLightDisabled : Theme.fontColorOnDarkDisabled)
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    renderType: Text.NativeRendering

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: control.hoverEnabled
        acceptedButtons: Qt.NoButton
        cursorShape: control.hoveredLink ? Qt.PointingHandCursor : control.cursorShape
    }
}
