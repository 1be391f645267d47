import QtQuick 2.7
import QtQuick.Controls 2.0
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property alias isText: textButton.checked
    property alias fbxVersion: versionBox.currentIndex
    property alias unitIndex: unitBox.currentIndex

    onIsTextChanged: {
        if (!isText) {
            binaryButton.checked = true
        }
        root.updated()
    }
    onFbxVersionChanged: root.updated()
    onUnitIndexChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: 8

        TornavellGui_GroupBox {
            title: qsTr("Format version")
            width: parent.width

            TornavellGui_ComboBox {
                id: versionBox
                width: parent.width
                model: ["v2012", "v2014", "v2016", "v2019"]
            }
        }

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
            }
        }

        TornavellGui_GroupBox {
            title: qsTr("Model units")
            width: parent.width

            TornavellGui_ComboBox {
                id: unitBox
                width: parent.width
                model: [qsTr("millimeters"), qsTr("centimeters"), qsTr("meters"), qsTr("inches"), qsTr("feet"), qsTr("yards"),
                        qsTr("decimeters"), qsTr("kilometers"), qsTr("miles")]
            }
        }
    }
}
