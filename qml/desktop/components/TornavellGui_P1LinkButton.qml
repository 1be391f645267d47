import QtQuick 2.8
import TornavellGui 1.2

// A link: text with the open-externally icon after it.
TornavellGui_LabeledIconButton {
    showText: true
    resizeImageToLabel: true
    iconOnTheLeft: false
    textStyle: "h4"
    borderMargin: 0
    bgColor: "transparent"
    bgColorHightlight: "transparent"
    bgColorPressed: "transparent"
    bgColorDisabled: "transparent"
    textColor: Theme.link1TextColor
    textColorHightlight: Theme.link1TextColorHightlight
    textColorPressed: Theme.link1TextColorPressed
    textColorDisabled: Theme.link1TextColorDisabled
    iconSource: Theme.iconOpenExternally + "/" + currentTextColor
    iconPressedSource: iconSource
}
