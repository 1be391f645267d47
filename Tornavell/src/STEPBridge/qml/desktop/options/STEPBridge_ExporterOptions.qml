import QtQuick 2.7
import QtQuick.Controls 2.0
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property alias writePCurves: pcurvesBox.checked
    property int extRefMode: 0
    property alias unitIndex: unitBox.currentIndex

    // The radio buttons follow the property; any value but 1 and 2 shows a single file.
    onExtRefModeChanged: {
        perPartButton.checked = extRefMode === 1
        perAssemblyButton.checked = extRefMode === 2
        monolithicButton.checked = extRefMode !== 1 && extRefMode !== 2
        root.updated()
    }
    onWritePCurvesChanged: root.updated()
    onUnitIndexChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: 8

        TornavellGui_CheckBox {
            id: pcurvesBox
            checked: false
            text: qsTr("Write parametric curves")
            TornavellGui_Tooltip {
                visible: pcurvesBox.hovered
                text: qsTr("Specifies whether p-curves (edge curves in 2D parametric surface space) should be written. Writing p-curves can be helpful for certain receiving CAD systems to import data from STEP files. However writing p-curves can considerably increase an output file size.")
            }
        }

        TornavellGui_GroupBox {
            title: qsTr("File structure")
            width: parent.width

            Column {
                width: parent.width
                spacing: 8

                ButtonGroup {
                    id: structureGroup
                }
                TornavellGui_RadioButton {
                    id: monolithicButton
                    checked: true
                    text: qsTr("Monolithic")
                    ButtonGroup.group: structureGroup
                    onClicked: root.extRefMode = 0
                    TornavellGui_Tooltip {
                        visible: monolithicButton.hovered
                        text: qsTr("Single STEP file.")
                    }
                }
                TornavellGui_RadioButton {
                    id: perPartButton
                    text: qsTr("Per Part")
                    ButtonGroup.group: structureGroup
                    onClicked: root.extRefMode = 1
                    TornavellGui_Tooltip {
                        visible: perPartButton.hovered
                        text: qsTr("Central assembly and individual part files.")
                    }
                }
                TornavellGui_RadioButton {
                    id: perAssemblyButton
                    text: qsTr("Per Assembly")
                    ButtonGroup.group: structureGroup
                    onClicked: root.extRefMode = 2
                    TornavellGui_Tooltip {
                        visible: perAssemblyButton.hovered
                        text: qsTr("Central assembly, sub-assemblies, part files.")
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
