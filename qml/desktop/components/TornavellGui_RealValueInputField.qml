import QtQuick 2.8
import TornavellGui 1.2

// A number field: "." or "," as decimal separator, shown with ",".
TornavellGui_TextField {
    id: control

    property real minimumValue: 0
    property real maximumValue: 100
    property real stepSize: 1
    property int decimals: 3
    property real value: 0
    property string suffix: ""

    horizontalAlignment: TextInput.AlignRight
    rightPadding: contextMargin + suffixLabel.width
    validator: RegExpValidator { regExp: /^-?[0-9]*[.,]?[0-9]*$/ }

    function show(theValue) {
        return Number(theValue).toFixed(decimals).replace(".", ",")
    }

    text: show(value)
    onValueChanged: if (!activeFocus) text = show(value)
    onEditingFinished: {
        var aValue = parseFloat(text.replace(",", "."))
        if (isNaN(aValue)) {
            aValue = value
        }
        aValue = Math.max(minimumValue, Math.min(maximumValue, aValue))
        value = aValue
        text = show(aValue)
    }

    TornavellGui_Label {
        id: suffixLabel
        anchors.right: parent.right
        anchors.rightMargin: contextMargin / 2
        anchors.verticalCenter: parent.verticalCenter
        text: control.suffix
        wrapMode: Text.NoWrap
    }
}
