import QtQuick 2.8
import TornavellGui 1.2

// A text button with an optional icon tinted by the text colour.
TornavellGui_Button {
    id: control
    property url plainIcon: ""
    showIcon: plainIcon.toString() !== ""
    textStyle: Theme.p3ButtonTextStyle
    bgColor: Theme.p3ButtonBgColor
    bgColorHightlight: Theme.p3ButtonBgColorHightlight
    bgColorPressed: Theme.p3ButtonBgColorPressed
    bgColorDisabled: Theme.p3ButtonBgColorDisabled
    textColor: Theme.p3ButtonTextColor
    textColorHightlight: Theme.p3ButtonTextColorHightlight
    textColorPressed: Theme.p3ButtonTextColorPressed
    textColorDisabled: Theme.p3ButtonTextColorDisabled
    borderColor: Theme.p3ButtonBoderColor
    borderWidth: Theme.p3ButtonBorderWidth
    iconSource: plainIcon.toString() === "" ? "" : plainIcon + "/" + currentTextColor
}
