import QtQuick 2.7
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property alias meshIndex: meshBox.currentIndex
    property alias importHiddenObjects: hiddenBox.checked
    property alias readPCurve: pcurveBox.checked

    onMeshIndexChanged: root.updated()
    onImportHiddenObjectsChanged: root.updated()
    onReadPCurveChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: contextMargin

        TornavellGui_GroupBox {
            title: qsTr("Mesh type")
            width: parent.width

            Column {
                width: parent.width
                spacing: 8

                Text {
                    text: qsTr("The type of mesh to import")
                }
                TornavellGui_ComboBox {
                    id: meshBox
                    width: parent.width
                    model: [qsTr("default"), qsTr("render"), qsTr("analysis"), qsTr("preview")]
                }
            }
        }

        TornavellGui_GroupBox {
            title: qsTr("Objects")
            width: parent.width

            Column {
                width: parent.width
                spacing: 8

                TornavellGui_CheckBox {
                    id: hiddenBox
                    text: qsTr("Import hidden objects")
                }
                TornavellGui_CheckBox {
                    id: pcurveBox
                    checked: true
                    text: qsTr("Read parametric curves")
                    TornavellGui_Tooltip {
                        visible: pcurveBox.hovered
                        text: qsTr("Specifies whether original parametric curves should be read from the file andwill impact on the reconstruction of BRep representation.")
                    }
                }
            }
        }
    }
}
