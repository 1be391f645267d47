import QtQuick 2.7
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property alias versionIndex: versionBox.currentIndex
    property alias unitIndex: unitBox.currentIndex
    property alias saveBRep: brepBox.checked
    property alias savePoly: polyBox.checked

    onVersionIndexChanged: root.updated()
    onUnitIndexChanged: root.updated()
    onSaveBRepChanged: root.updated()
    onSavePolyChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: contextMargin

        TornavellGui_GroupBox {
            title: qsTr("Format version:")
            width: parent.width

            TornavellGui_ComboBox {
                id: versionBox
                width: parent.width
                model: [qsTr("2"), qsTr("3"), qsTr("4"), qsTr("5"), qsTr("6")]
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
                        text: qsTr("B-Rep representations can be required for CAD systems which retrieve\nexact geometrical data from the Rhino files.")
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
    }
}
