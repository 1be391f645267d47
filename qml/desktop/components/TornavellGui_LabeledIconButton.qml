import QtQuick 2.8
import TornavellGui 1.2

// A button of an icon (left or right of its text) and an optional text;
// it clicks on a release inside it or on a released space key.
FocusScope {
    id: control

    property string text: action ? action.text : ""
    property bool showText: false
    property bool showIcon: true
    property bool selected: action ? action.selected : false
    property var action: null
    // A button that picks one of several (a display mode, a projection): a
    // click on the one picked keeps it picked, as the view keeps showing it.
    property bool isChoice: false
    property string tooltip: action ? action.tooltip : ""
    property bool iconOnTheLeft: true
    property bool resizeImageToLabel: false
    property real borderMargin: contextMargin
    property string textStyle: Theme.labeledIconButtonTextFontStyle

    property url iconSource: action && action.iconSource.toString() !== "" ? action.iconSource : Theme.imageUnknown
    property url iconPressedSource: action && action.iconPressedSource.toString() !== "" ? action.iconPressedSource : iconSource
    property color bgColor: Theme.labeledIconButtonBgColor
    property color bgColorHightlight: Theme.labeledIconButtonBgColorHightlight
    property color bgColorPressed: Theme.labeledIconButtonBgColorPressed
    property color bgColorDisabled: Theme.labeledIconButtonBgColorDisabled
    property color textColor: Theme.labeledIconButtonTextColor
    property color textColorHightlight: Theme.labeledIconButtonTextColorHightlight
    property color textColorPressed: Theme.labeledIconButtonTextColorPressed
    property color textColorDisabled: Theme.labeledIconButtonTextColorDisabled

    readonly property bool hovered: mouseArea.containsMouse
    readonly property bool pressed: mouseArea.pressed || spacePressed || selected
    property bool spacePressed: false
    readonly property color currentTextColor: !enabled ? textColorDisabled : pressed ? textColorPressed
                                            : (hovered || activeFocus) ? textColorHightlight : textColor

    signal clicked()

    // The button of an action that cannot work now (the surface boundaries
    // of a B-rep model) is drawn disabled, not as one that does nothing.
    enabled: action ? action.enabled : true

    implicitWidth: row.implicitWidth + 2 * borderMargin
    implicitHeight: Math.max(label.implicitHeight, 3 * contextMargin) + 2 * borderMargin

    function doClick() {
        if (!enabled || (isChoice && selected)) {
            return
        }
        if (action) {
            action.trigger()
        }
        clicked()
    }

    Keys.onPressed: if (event.key === Qt.Key_Space && !event.isAutoRepeat) { spacePressed = true; event.accepted = true }
    Keys.onReleased: if (event.key === Qt.Key_Space && !event.isAutoRepeat) { spacePressed = false; event.accepted = true; doClick() }

    Rectangle {
        anchors.fill: parent
        color: !control.enabled ? control.bgColorDisabled : control.pressed ? control.bgColorPressed
             : (control.hovered || control.activeFocus) ? control.bgColorHightlight : control.bgColor
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: contextMargin
        layoutDirection: control.iconOnTheLeft ? Qt.LeftToRight : Qt.RightToLeft
        TornavellGui_Image {
            visible: control.showIcon
            width: visible ? (control.resizeImageToLabel ? label.height : control.height - 2 * control.borderMargin) : 0
            height: width
            anchors.verticalCenter: parent.verticalCenter
            source: control.pressed ? control.iconPressedSource : control.iconSource
            opacity: control.enabled ? 1.0 : Theme.labeledIconButtonImageOpacityDisabled
        }
        TornavellGui_Label {
            id: label
            visible: control.showText
            text: control.text
            style: control.textStyle
            color: control.currentTextColor
            wrapMode: Text.NoWrap
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onReleased: if (containsMouse) control.doClick()
    }

    TornavellGui_Tooltip {
        visible: control.hovered && control.tooltip !== ""
        text: control.tooltip
    }
}
