import QtQuick 2.7
import TornavellGui 1.2
import "../components"

TornavellGui_OptionsBase {
    id: root

    property alias breakSharing: breakSharingBox.checked

    onBreakSharingChanged: root.updated()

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

                TornavellGui_Label {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTr("Part bodies must not share topological subshapes to ensure correct functioning of various algorithms especially when using parallel computations. Uncheck this option only if imported models already guarantee absence of sharing.")
                }

                TornavellGui_CheckBox {
                    id: breakSharingBox
                    checked: true
                    text: qsTr("Break topology sharing between bodies")

                    TornavellGui_Tooltip {
                        visible: breakSharingBox.hovered
                        text: qsTr("Each part gets its own copy of its shapes.")
                    }
                }
            }
        }
    }
}
