import QtQuick 2.8
import TornavellGui 1.2

// The primary button.
TornavellGui_Button {
    showIcon: false
    textStyle: Theme.p1ButtonTextStyle
    textHorizontalAlignment: Text.AlignHCenter
    leftPadding: 2 * contextMargin
    rightPadding: 2 * contextMargin
    spacing: 2 * contextMargin
    bgColor: Theme.p1ButtonBgColor
    bgColorHightlight: Theme.p1ButtonBgColorHightlight
    bgColorPressed: Theme.p1ButtonBgColorPressed
    bgColorDisabled: Theme.p1ButtonBgColorDisabled
    textColor: Theme.p1ButtonTextColor
    textColorHightlight: Theme.p1ButtonTextColorHightlight
    textColorPressed: Theme.p1ButtonTextColorPressed
    textColorDisabled: Theme.p1ButtonTextColorDisabled
    borderColor: Theme.p1ButtonBoderColor
    borderWidth: Theme.p1ButtonBorderWidth
}
