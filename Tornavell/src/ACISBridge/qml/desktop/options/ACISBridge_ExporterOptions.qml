import QtQuick 2.7
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property alias currentIndex: versionBox.currentIndex

    onCurrentIndexChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: contextMargin

        TornavellGui_GroupBox {
            title: qsTr("Format version")
            width: parent.width

            TornavellGui_ComboBox {
                id: versionBox
                width: parent.width
                currentIndex: 1
                model: [qsTr("4.0"), qsTr("7.0")]
            }
        }
    }
}
