import QtQuick 2.7
import QtQuick.Controls 2.0
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property alias isAscii: textButton.checked
    property alias ismultiPart: multiPartBox.checked
    property alias unitIndex: unitBox.currentIndex

    onIsAsciiChanged: {
        if (!isAscii) {
            binaryButton.checked = true
        }
        root.updated()
    }
    onIsmultiPartChanged: root.updated()
    onUnitIndexChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: 8

        TornavellGui_GroupBox {
            title: qsTr("Write mode")
            width: parent.width

            Column {
                width: parent.width
                spacing: 8

                ButtonGroup {
                    id: modeGroup
                }
                TornavellGui_RadioButton {
                    id: binaryButton
                    checked: true
                    text: qsTr("Binary")
                    ButtonGroup.group: modeGroup
                }
                TornavellGui_RadioButton {
                    id: textButton
                    text: qsTr("Text")
                    ButtonGroup.group: modeGroup
                }
                TornavellGui_CheckBox {
                    id: multiPartBox
                    checked: true
                    text: qsTr("Preserve bodies")
                    TornavellGui_Tooltip {
                        visible: multiPartBox.hovered
                        text: qsTr("With this option enabled each body is saved in a separate [solid/endsolid] section in STL file.")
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
