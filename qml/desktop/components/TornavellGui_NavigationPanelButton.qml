import QtQuick 2.8
import TornavellGui 1.2

// A checkable button of the navigation panel.
TornavellGui_Button {
    id: control
    checkable: true
    textStyle: Theme.navigationPanelTextStyle
    textColor: Theme.navigationPanelTextColor
    textColorHightlight: Theme.navigationPanelTextColorHightlight
    textColorPressed: Theme.navigationPanelTextColorPressed
    textColorChecked: Theme.navigationPanelTextColor
    textColorDisabled: Theme.navigationPanelTextColorDisabled
    bgColor: Theme.labeledIconButtonBgColor
    bgColorHightlight: Theme.labeledIconButtonBgColor
    bgColorPressed: Theme.labeledIconButtonBgColor
    bgColorChecked: Theme.labeledIconButtonBgColor

    background: Item {
        implicitWidth: 6 * contextMargin
        implicitHeight: 6 * contextMargin
        Rectangle {
            anchors.fill: parent
            color: Theme.view3dColor1
            opacity: Theme.comboBoxBgColorActiveFocusOpacity * (control.pressed ? 0.8 : control.hovered ? 0.5 : 0.3)
            visible: control.pressed || control.hovered || control.checked
        }
        Rectangle {
            width: 5 * contextScale
            height: parent.height
            color: Theme.view3dColor1
            visible: control.checked
        }
    }
}
