import QtQuick 2.7
import QtQuick.Controls 2.0
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property int splitMode: 0
    property alias saveBRep: brepBox.checked
    property alias savePoly: polyBox.checked
    property alias overrideInstanceNames: overrideButton.checked
    property alias unitIndex: unitBox.currentIndex

    // The radio buttons follow the property; any value but 0 and 2 shows
    // one file per part.
    onSplitModeChanged: {
        monolithicButton.checked = splitMode === 0
        shatteredButton.checked = splitMode === 2
        perPartButton.checked = splitMode !== 0 && splitMode !== 2
        root.updated()
    }
    onSaveBRepChanged: root.updated()
    onSavePolyChanged: root.updated()
    onOverrideInstanceNamesChanged: {
        if (!overrideInstanceNames) {
            sourceNamesButton.checked = true
        }
        root.updated()
    }
    onUnitIndexChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: contextMargin

        TornavellGui_GroupBox {
            title: qsTr("File structure")
            width: parent.width

            Column {
                width: parent.width
                spacing: 8

                ButtonGroup {
                    id: splitGroup
                }
                TornavellGui_RadioButton {
                    id: monolithicButton
                    checked: true
                    text: qsTr("Monolithic")
                    ButtonGroup.group: splitGroup
                    onClicked: root.splitMode = 0
                    TornavellGui_Tooltip {
                        visible: monolithicButton.hovered
                        text: qsTr("Single JT file.")
                    }
                }
                TornavellGui_RadioButton {
                    id: perPartButton
                    text: qsTr("Per Part")
                    ButtonGroup.group: splitGroup
                    onClicked: root.splitMode = 1
                    TornavellGui_Tooltip {
                        visible: perPartButton.hovered
                        text: qsTr("Central assembly and individual part files.")
                    }
                }
                TornavellGui_RadioButton {
                    id: shatteredButton
                    text: qsTr("Per Assembly")
                    ButtonGroup.group: splitGroup
                    onClicked: root.splitMode = 2
                    TornavellGui_Tooltip {
                        visible: shatteredButton.hovered
                        text: qsTr("Fully shattered (central assembly, sub-assemblies, part files).")
                    }
                }
            }
        }

        TornavellGui_GroupBox {
            title: qsTr("Contents")
            width: parent.width

            Column {
                width: parent.width
                spacing: 8

                TornavellGui_CheckBox {
                    id: brepBox
                    checked: true
                    text: qsTr("Save B-Rep representations")
                    TornavellGui_Tooltip {
                        visible: brepBox.hovered
                        text: qsTr("B-Rep representations can be required for CAD systems which retrieve\nexact geometrical data from the JT files.")
                    }
                }
                TornavellGui_CheckBox {
                    id: polyBox
                    text: qsTr("Save tessellated (polygonal) representations")
                    TornavellGui_Tooltip {
                        visible: polyBox.hovered
                        text: qsTr("Tessellated representations can be required for 3rd party viewers which\ncan retrieve tessellated representations only.")
                    }
                }
            }
        }

        TornavellGui_GroupBox {
            title: qsTr("Object names")
            width: parent.width

            Column {
                width: parent.width
                spacing: 8

                ButtonGroup {
                    id: namesGroup
                }
                TornavellGui_RadioButton {
                    id: sourceNamesButton
                    checked: true
                    text: qsTr("Use source names")
                    ButtonGroup.group: namesGroup
                    TornavellGui_Tooltip {
                        visible: sourceNamesButton.hovered
                        text: qsTr("Original names of parts/assemblies/instances are stored in the JT file.\nIf an instance has a name distinct from the part/assembly it refers to,\nsome CAD systems may not read such a file, although most applications\nare known to read it well.")
                    }
                }
                TornavellGui_RadioButton {
                    id: overrideButton
                    text: qsTr("Override instance names")
                    ButtonGroup.group: namesGroup
                    TornavellGui_Tooltip {
                        visible: overrideButton.hovered
                        text: qsTr("A part (assembly) will use its original name if specified, or the name of its\nfirst instance, or 'unspecified' otherwise. Instance(s) will always use\nthe part's (assembly's) name or 'unspecified'. Thus, distinct instance\nnames will be lost.")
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
