import QtQuick 2.8
import TornavellGui 1.3
import "../components"

// The representations of the open document: one row each, the current one
// highlighted, and a new polygonal one computed from the B-rep with the
// chosen mesher.
FocusScope {
    id: panel
    objectName: "representationPanel"

    property var representationManager: null

    signal needOpenLocalSettings(int groupId, string sectionName)

    implicitHeight: column.implicitHeight

    // A B-rep row has no triangles: its faces are counted instead.
    function infoText(theFaces, theTriangles) {
        if (theFaces >= 0) {
            return qsTr("%1 faces").arg(theFaces)
        }
        if (theTriangles >= 0) {
            return qsTr("%1 triangles").arg(theTriangles)
        }
        return qsTr("(not yet computed)")
    }

    Column {
        id: column
        width: parent.width
        spacing: contextMargin / 2

        TornavellGui_Label {
            text: qsTr("Representations")
        }
        Column {
            objectName: "representationRows"
            width: parent.width
            Repeater {
                objectName: "representationList"
                model: panel.representationManager
                delegate: Rectangle {
                    objectName: "representationRow" + index
                    readonly property bool isCurrent: panel.representationManager
                                                      && panel.representationManager.currentIndex === index
                    readonly property string info: panel.infoText(model.numOfFaces, model.numOfTriangles)
                    width: parent.width
                    height: 5 * contextMargin
                    color: isCurrent ? Theme.dropDownItemBgColorHighlight : "transparent"

                    TornavellGui_Image {
                        id: icon
                        anchors.left: parent.left
                        anchors.leftMargin: contextMargin
                        anchors.verticalCenter: parent.verticalCenter
                        width: 3 * contextMargin
                        height: width
                        source: model.isBrep ? Theme.iconRepresentationBRep : Theme.iconRepresentationPoly
                    }
                    Column {
                        anchors.left: icon.right
                        anchors.leftMargin: contextMargin
                        anchors.right: close.left
                        anchors.verticalCenter: parent.verticalCenter
                        TornavellGui_Label {
                            text: model.name
                        }
                        TornavellGui_Label {
                            text: info
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: panel.representationManager.currentIndex = index
                    }
                    TornavellGui_CloseButton {
                        id: close
                        anchors.right: parent.right
                        anchors.rightMargin: contextMargin
                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: panel.representationManager.removeRepresentation(index)
                    }
                }
            }
        }
        Row {
            objectName: "mesherArea"
            spacing: contextMargin
            enabled: panel.representationManager ? panel.representationManager.hasBRepRepresentaion : false
            TornavellGui_ComboBox {
                id: mesherBox
                objectName: "mesherComboBox"
                model: panel.representationManager ? panel.representationManager.availableMeshers : []
            }
            TornavellGui_P2Button {
                objectName: "addRepresentation"
                text: qsTr("Add Representation")
                onClicked: panel.representationManager.addRepresentation(mesherBox.currentIndex)
            }
            TornavellGui_P3Button {
                objectName: "mesherOptions"
                text: qsTr("Options")
                onClicked: panel.needOpenLocalSettings(3, mesherBox.currentText)
            }
        }
    }
}
