import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import TornavellGui 1.2

// A text field; Escape restores the text it had when it took the focus.
T.TextField {
    id: control

    property string placeholderContentText: ""
    property string style: "p"
    property string textOnFocus: ""

    implicitWidth: 15 * contextMargin
    implicitHeight: 5 * contextMargin
    padding: contextMargin
    leftPadding: 2 * contextMargin
    selectByMouse: true
    font.pointSize: contextFontSize
    verticalAlignment: TextInput.AlignVCenter
    color: !enabled ? Theme.textFieldTextColorDisabled : activeFocus ? Theme.textFieldTextColorActive : Theme.textFieldTextColor
    selectionColor: Theme.textFieldSelectionColor
    selectedTextColor: Theme.textFieldSelectedTextColor

    onActiveFocusChanged: if (activeFocus) textOnFocus = text
    onEditingFinished: focus = false
    Keys.onEscapePressed: {
        text = textOnFocus
        focus = false
        event.accepted = true
    }

    Text {
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderContentText
        font: control.font
        color: !control.enabled ? Theme.textFieldPlaceholderColorDisabled
             : control.activeFocus ? Theme.textFieldPlaceholderColorActive : Theme.textFieldPlaceholderColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        visible: control.text === "" && !control.inputMethodComposing
    }

    background: Rectangle {
        color: control.enabled ? Theme.textFieldBgColor : Theme.textFieldBgColorDisabled
        border.width: Theme.textFieldBorderWidth
        border.color: !control.enabled ? Theme.textFieldBorderColorDisabled
                    : control.activeFocus ? Theme.textFieldBorderColorActive : Theme.textFieldBorderColor
    }
}
