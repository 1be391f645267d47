import QtQuick 2.7
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property alias brepType: typeBox.currentIndex

    onBrepTypeChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: 8

        TornavellGui_GroupBox {
            title: qsTr("Bodies type")
            width: parent.width

            Column {
                width: parent.width
                spacing: 8

                TornavellGui_Label {
                    text: qsTr("Preferred type of bodies")
                }
                TornavellGui_ComboBox {
                    id: typeBox
                    width: parent.width
                    model: [qsTr("Auto"), qsTr("All"), qsTr("Solid"), qsTr("Surface"), qsTr("Wireframe")]
                }
            }
        }
    }
}
