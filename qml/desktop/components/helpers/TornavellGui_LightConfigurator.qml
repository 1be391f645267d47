import QtQuick 2.8
import ".."

// One light of the viewer configurator.
Column {
    id: control

    property int index: 0
    property bool isOn: true
    property int type: 1
    property alias color: chooser.color
    property bool isHeadlight: true
    property int orientation: 0

    signal changed()

    spacing: contextMargin / 2

    onIsOnChanged: changed()
    onTypeChanged: changed()
    onColorChanged: changed()
    onIsHeadlightChanged: changed()
    onOrientationChanged: changed()

    TornavellGui_CheckBox {
        text: qsTr("Light %1").arg(control.index)
        checked: control.isOn
        onToggled: control.isOn = checked
    }
    TornavellGui_ComboBox {
        model: ["AmbientLight", "DirectionalLight"]
        currentIndex: control.type
        onActivated: control.type = index
    }
    TornavellGui_ColorChooser {
        id: chooser
    }
    TornavellGui_CheckBox {
        text: qsTr("Headlight")
        checked: control.isHeadlight
        onToggled: control.isHeadlight = checked
    }
    TornavellGui_ComboBox {
        model: 26
        currentIndex: control.orientation
        onActivated: control.orientation = index
    }
}
