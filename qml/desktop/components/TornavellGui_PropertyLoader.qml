import QtQuick 2.8
import TornavellGui 1.2

// Shows a property value by its type: text, colour, opacity or, while it
// is computed, a busy indicator.
Loader {
    id: loader

    property var value
    property string valueType: "text"
    property bool editable: false

    signal valueApplied(var theValue)

    height: item ? item.implicitHeight : 0
    sourceComponent: valueType === "color" ? colorComponent : valueType === "loading" ? busyComponent
                   : valueType === "opacity" ? opacityComponent : textComponent

    Component {
        id: textComponent
        TornavellGui_EditableProperty {
            value: loader.value === undefined ? qsTr("n/a") : loader.value
            editable: loader.editable
            onApplied: loader.valueApplied(theValue)
        }
    }
    Component {
        id: colorComponent
        TornavellGui_ColorProperty {
            value: loader.value
            editable: loader.editable
            onApplied: loader.valueApplied(theValue)
        }
    }
    Component {
        id: opacityComponent
        TornavellGui_Slider {
            from: 0
            to: 1
            // The row's value and type change one after the other: for a
            // moment the slider may be handed the text of the row before.
            value: typeof loader.value === "number" ? loader.value : 1
            enabled: loader.editable
            onMoved: loader.valueApplied(value)
        }
    }
    Component {
        id: busyComponent
        TornavellGui_BusyIndicator { }
    }
}
