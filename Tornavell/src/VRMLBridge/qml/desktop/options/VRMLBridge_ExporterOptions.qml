import QtQuick 2.7
import QtQuick.Controls 2.0
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property alias unitIndex: unitBox.currentIndex

    onUnitIndexChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: 8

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
