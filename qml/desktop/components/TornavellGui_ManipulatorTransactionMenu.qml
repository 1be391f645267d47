import QtQuick 2.8
import TornavellGui 1.2

// The question after a manipulation: keep the transformation or drop it.
Rectangle {
    id: menu

    signal transactionEnded(bool theIsApplied)

    color: "#72000000"
    width: row.implicitWidth + 2 * contextMargin
    height: row.implicitHeight + 2 * contextMargin

    Row {
        id: row
        anchors.centerIn: parent
        spacing: contextMargin
        TornavellGui_Label {
            text: qsTr("Apply transformation?")
            isOnLight: false
            wrapMode: Text.NoWrap
            anchors.verticalCenter: parent.verticalCenter
        }
        TornavellGui_LabeledIconButton {
            objectName: "manipulatorApplyButton"
            iconSource: Theme.iconTickBig
            anchors.verticalCenter: parent.verticalCenter
            onClicked: menu.transactionEnded(true)
        }
        TornavellGui_LabeledIconButton {
            objectName: "manipulatorCancelButton"
            iconSource: Theme.iconClose
            anchors.verticalCenter: parent.verticalCenter
            onClicked: menu.transactionEnded(false)
        }
    }
}
