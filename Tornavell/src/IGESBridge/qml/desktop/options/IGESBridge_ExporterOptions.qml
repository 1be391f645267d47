import QtQuick 2.7
import QtQuick.Controls 2.0
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property int writeModeIndex: 1
    property alias unitIndex: unitBox.currentIndex

    // The radio buttons follow the property; any value but 0 shows solids.
    onWriteModeIndexChanged: {
        boundedButton.checked = writeModeIndex === 0
        solidButton.checked = writeModeIndex !== 0
        root.updated()
    }
    onUnitIndexChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: 8

        TornavellGui_GroupBox {
            title: qsTr("Write mode:")
            width: parent.width

            Column {
                width: parent.width
                spacing: 8

                ButtonGroup {
                    id: modeGroup
                }
                TornavellGui_RadioButton {
                    id: solidButton
                    checked: true
                    text: qsTr("Manifold Solid B-Rep Object")
                    ButtonGroup.group: modeGroup
                    onClicked: {
                        root.writeModeIndex = 1
                        root.updated()
                    }
                }
                TornavellGui_RadioButton {
                    id: boundedButton
                    text: qsTr("Bounded Surfaces")
                    ButtonGroup.group: modeGroup
                    onClicked: {
                        root.writeModeIndex = 0
                        root.updated()
                    }
                }
            }
        }

        TornavellGui_GroupBox {
            title: qsTr("Model units")
            width: parent.width

            TornavellGui_ComboBox {
                id: unitBox
                width: parent.width
                model: [qsTr("millimeters"), qsTr("centimeters"), qsTr("meters"), qsTr("inches"), qsTr("feet"), qsTr("yards"),
                        qsTr("micrometers"), qsTr("decimeters"), qsTr("kilometers"), qsTr("mils"), qsTr("miles")]
            }
        }
    }
}
