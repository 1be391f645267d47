import QtQuick 2.8
import TornavellGui 1.2

// A flat button: a background and a label with a margin around it.
Item {
    id: control

    property string text: ""
    property real itemMargin: contextMargin
    property bool multiline: false
    readonly property bool hovered: mouseArea.containsMouse
    readonly property bool pressed: mouseArea.pressed

    signal clicked()

    implicitWidth: label.implicitWidth + 2 * itemMargin
    implicitHeight: label.implicitHeight + 2 * itemMargin

    Rectangle {
        anchors.fill: parent
        color: !control.enabled ? Theme.buttonBgColorDisabled : control.pressed ? Theme.buttonBgColorPressed
             : control.hovered ? Theme.buttonBgColorHightlight : Theme.buttonBgColor
    }
    TornavellGui_Label {
        id: label
        anchors.fill: parent
        anchors.margins: control.itemMargin
        text: control.text
        wrapMode: control.multiline ? Text.WordWrap : Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        color: !control.enabled ? Theme.buttonTextColorDisabled : control.pressed ? Theme.buttonTextColorPressed
             : control.hovered ? Theme.buttonTextColorHightlight : Theme.buttonTextColor
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: control.enabled
        onClicked: control.clicked()
    }
}
