import QtQuick 2.8
import QtQuick.Templates 2.1 as T
import TornavellGui 1.2

// The general button: an icon as high as the button and a text, colours by
// state (disabled, pressed, hovered, checked, normal), an optional action.
T.Button {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, contentItem.implicitHeight + topPadding + bottomPadding)

    property bool showText: true
    property string textStyle: Theme.labeledIconButtonTextFontStyle
    property int textHorizontalAlignment: Text.AlignLeft
    property string tooltip: action ? action.tooltip : ""
    property var action: null
    property bool showIcon: true

    property color bgColor: Theme.labeledIconButtonBgColor
    property color bgColorHightlight: Theme.labeledIconButtonBgColorHightlight
    property color bgColorPressed: Theme.labeledIconButtonBgColorPressed
    property color bgColorChecked: bgColorPressed
    property color bgColorDisabled: Theme.labeledIconButtonBgColorDisabled
    property color textColor: Theme.labeledIconButtonTextColor
    property color textColorHightlight: Theme.labeledIconButtonTextColorHightlight
    property color textColorPressed: Theme.labeledIconButtonTextColorPressed
    property color textColorChecked: textColorPressed
    property color textColorDisabled: Theme.labeledIconButtonTextColorDisabled
    property url iconSource: action && action.iconSource.toString() !== "" ? action.iconSource : Theme.imageUnknown
    property url iconSourceHightlight: iconSource
    property url iconSourcePressed: action && action.iconPressedSource.toString() !== "" ? action.iconPressedSource : iconSource
    property url iconSourceDisabled: iconSource
    property real iconOpacityDisabled: Theme.labeledIconButtonImageOpacityDisabled
    property color borderColor: "transparent"
    property int borderWidth: 0

    readonly property string state_: !enabled ? "disabled" : pressed ? "pressed" : hovered ? "hovered" : checked ? "checked" : "normal"
    readonly property color currentBgColor: state_ === "disabled" ? bgColorDisabled : state_ === "pressed" ? bgColorPressed
                                          : state_ === "hovered" ? bgColorHightlight : state_ === "checked" ? bgColorChecked : bgColor
    readonly property color currentTextColor: state_ === "disabled" ? textColorDisabled : state_ === "pressed" ? textColorPressed
                                            : state_ === "hovered" ? textColorHightlight : state_ === "checked" ? textColorChecked : textColor
    readonly property url currentIcon: state_ === "disabled" ? iconSourceDisabled : (state_ === "pressed" || state_ === "checked") ? iconSourcePressed
                                     : state_ === "hovered" ? iconSourceHightlight : iconSource

    text: action ? action.text : ""
    checkable: action ? action.selectable : false
    checked: action ? action.selected : false
    padding: contextMargin
    spacing: contextMargin
    hoverEnabled: true

    onClicked: {
        if (!action) {
            return
        }
        if (action.selectable && checkable && checked === action.selected) {
            return
        }
        action.trigger()
    }
    // Enter and Return click it as the mouse does: a checkable button (the
    // navigation bar's, which acts on its state) changes its state first.
    function keyClick() {
        if (checkable) {
            toggle()
        }
        clicked()
    }
    Keys.onReturnPressed: keyClick()
    Keys.onEnterPressed: keyClick()

    // The text takes its own width unless the button is given a narrower
    // one (then it elides): a row bound to the button's width would make
    // the width depend on itself and collapse to nothing. The width the
    // text needs is measured apart: an eliding label given a width of
    // nothing reports an implicit width of nothing too.
    contentItem: Item {
        implicitWidth: (icon.visible ? icon.width + control.spacing : 0)
                       + (control.showText && control.text !== "" ? Math.ceil(labelMetrics.advanceWidth) + 1 : 0)
        implicitHeight: label.visible ? label.implicitHeight : 0
        TextMetrics {
            id: labelMetrics
            font: label.font
            text: control.text
        }
        TornavellGui_Image {
            id: icon
            visible: control.showIcon
            width: visible ? control.availableHeight : 0
            height: control.availableHeight
            source: control.currentIcon
            opacity: control.enabled ? 1.0 : control.iconOpacityDisabled
        }
        TornavellGui_Label {
            id: label
            visible: control.showText && control.text !== ""
            x: icon.visible ? icon.width + control.spacing : 0
            width: Math.max(0, parent.width - x)
            height: parent.height
            text: control.text
            style: control.textStyle
            color: control.currentTextColor
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            horizontalAlignment: control.textHorizontalAlignment
        }
    }

    background: Rectangle {
        implicitWidth: 4 * contextMargin
        implicitHeight: 4 * contextMargin
        color: control.currentBgColor
        border.color: control.borderColor
        border.width: control.borderWidth
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: control.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    TornavellGui_Tooltip {
        visible: control.hovered && control.tooltip !== ""
        text: control.tooltip
    }
}
