import QtQuick 2.7
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property alias overrideDuplicateNames: overrideBox.checked
    property alias saveNormals: normalsBox.checked
    property alias generateMtlFile: mtlBox.checked
    property alias replaceSpacesInNames: spacesBox.checked
    property alias unitIndex: unitBox.currentIndex

    onOverrideDuplicateNamesChanged: root.updated()
    onSaveNormalsChanged: root.updated()
    onGenerateMtlFileChanged: root.updated()
    onReplaceSpacesInNamesChanged: root.updated()
    onUnitIndexChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: 8

        TornavellGui_GroupBox {
            title: qsTr("Contents")
            width: parent.width

            Column {
                width: parent.width
                spacing: 8

                TornavellGui_CheckBox {
                    id: overrideBox
                    checked: true
                    text: qsTr("Override duplicate names")
                    TornavellGui_Tooltip {
                        visible: overrideBox.hovered
                        text: qsTr("Specifies whether original names should be supplemented by suffix(es) to provide unique name to every instance of the part. This allows to avoid merging of geometries of parts with same name during reading .obj file.")
                    }
                }
                TornavellGui_CheckBox {
                    id: normalsBox
                    checked: true
                    text: qsTr("Save vertex normals")
                    TornavellGui_Tooltip {
                        visible: normalsBox.hovered
                        text: qsTr("When vertex normals are stored in the .obj file then the model can be displayed in smooth shading by third-party viewers. Otherwise the model will be displayed in flat shading only.")
                    }
                }
                TornavellGui_CheckBox {
                    id: mtlBox
                    checked: true
                    text: qsTr("Create material library (.mtl) file")
                    TornavellGui_Tooltip {
                        visible: mtlBox.hovered
                        text: qsTr("The material library contains materials used in the model. If the material library is not created then no colors or materials will be stored.")
                    }
                }
                TornavellGui_CheckBox {
                    id: spacesBox
                    checked: false
                    text: qsTr("Replace spaces in names")
                    TornavellGui_Tooltip {
                        visible: spacesBox.hovered
                        text: qsTr("Replaces space characters by '_' characters in part names to improve compatibility with receiving systems.")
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
