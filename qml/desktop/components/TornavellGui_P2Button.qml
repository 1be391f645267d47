import QtQuick 2.8
import TornavellGui 1.2

// The secondary, outlined button without icon.
TornavellGui_Button {
    id: control
    showIcon: false
    textStyle: Theme.p2ButtonTextStyle
    textHorizontalAlignment: Text.AlignHCenter
    bgColor: Theme.p2ButtonBgColor
    bgColorHightlight: Theme.p2ButtonBgColorHightlight
    bgColorPressed: Theme.p2ButtonBgColorPressed
    bgColorDisabled: Theme.p2ButtonBgColorDisabled
    textColor: Theme.p2ButtonTextColor
    textColorHightlight: Theme.p2ButtonTextColorHightlight
    textColorPressed: Theme.p2ButtonTextColorPressed
    textColorDisabled: Theme.p2ButtonTextColorDisabled
    borderColor: !enabled ? Theme.p2ButtonTextColorDisabled : pressed ? Theme.p2ButtonBgColorPressed : Theme.p2ButtonBoderColor
    borderWidth: Theme.p2ButtonBorderWidth
}
