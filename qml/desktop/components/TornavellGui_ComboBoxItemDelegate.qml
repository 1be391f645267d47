import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A row of a combo box's popup: the current item in bold.
T.ItemDelegate {
    id: control

    property bool isCurrent: false

    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: 5 * contextMargin
    padding: contextMargin
    leftPadding: 2 * contextMargin
    hoverEnabled: true

    contentItem: Row {
        spacing: contextMargin
        TornavellGui_Image {
            visible: control.checkable && control.checked
            width: visible ? 2 * contextMargin : 0
            height: width
            anchors.verticalCenter: parent.verticalCenter
            source: Theme.iconTick + "/" + (control.pressed ? Theme.comboBoxItemDelegateIndicatorColorPressed
                                          : control.enabled ? Theme.comboBoxItemDelegateIndicatorColor
                                                            : Theme.comboBoxItemDelegateIndicatorColorDisabled)
        }
        Text {
            text: control.text
            font.pointSize: contextFontSize
            font.bold: control.isCurrent
            color: control.enabled ? Theme.comboBoxTextColor : Theme.comboBoxTextColorDisabled
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        color: control.pressed ? Theme.comboBoxItemDelegateColorPressed : Theme.comboBoxItemDelegateColor
        Rectangle {
            anchors.fill: parent
            color: Theme.comboBoxItemDelegateColorActiveFocus
            opacity: Theme.comboBoxBgColorActiveFocusOpacity * (control.highlighted ? 0.5 : 0.3)
            visible: control.highlighted || control.hovered || control.visualFocus
        }
    }
}
