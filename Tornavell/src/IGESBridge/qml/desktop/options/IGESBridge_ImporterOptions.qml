import QtQuick 2.7
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property alias versionIndex: versionBox.currentIndex

    onVersionIndexChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: 8

        TornavellGui_GroupBox {
            title: qsTr("Reader")
            width: parent.width

            TornavellGui_ComboBox {
                id: versionBox
                width: parent.width
                model: [qsTr("default"), qsTr("version 1"), qsTr("version 2"), qsTr("version 3")]
            }
        }
    }
}
