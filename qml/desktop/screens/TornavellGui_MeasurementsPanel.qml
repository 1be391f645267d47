import QtQuick 2.8
import TornavellGui 1.3
import "../components"

// The measurements of the tools panel: one toggle per kind of measurement,
// the shapes the current one waits for, its result, and the saved ones.
FocusScope {
    id: panel
    objectName: "measurementsPanel"

    property var measurementManager: null
    property var represenatationManager: null
    // Measuring is on while the panel is open, unless the model is apart.
    property bool active: false
    property bool assemblyExplodeIsActive: false
    readonly property var current: measurementManager ? measurementManager.currentItem : null
    readonly property var modes: [
        { "mode": Measurement.Coordinates, "text": qsTr("Coordinates") },
        { "mode": Measurement.Length, "text": qsTr("Length") },
        { "mode": Measurement.Distance, "text": qsTr("Distance") },
        { "mode": Measurement.Radius, "text": qsTr("Radius") },
        { "mode": Measurement.Diameter, "text": qsTr("Diameter") },
        { "mode": Measurement.AngleBetweenPlanes, "text": qsTr("Angle between planes") },
        { "mode": Measurement.Angle3Vertex, "text": qsTr("Angle by three points") }
    ]
    property alias modeButtons: modeButtons

    implicitHeight: column.implicitHeight

    function updateEnabled() {
        if (measurementManager && !assemblyExplodeIsActive) {
            measurementManager.enabled = active
        }
    }
    // A checked toggle released goes back to no measurement.
    function toggleMode(theMode) {
        if (!current) {
            return
        }
        current.measurementMode = current.measurementMode === theMode ? Measurement.Undefined : theMode
    }

    onActiveChanged: updateEnabled()
    onMeasurementManagerChanged: updateEnabled()

    Column {
        id: column
        width: parent.width
        spacing: contextMargin / 2

        Flow {
            id: modeButtons
            objectName: "measurementModes"
            width: parent.width
            spacing: contextMargin / 2
            Repeater {
                model: panel.modes
                delegate: TornavellGui_P3Button {
                    objectName: "measurementMode" + modelData.mode
                    text: modelData.text
                    checked: panel.current ? panel.current.measurementMode === modelData.mode : false
                    enabled: panel.current !== null && !panel.assemblyExplodeIsActive
                    onClicked: panel.toggleMode(modelData.mode)
                }
            }
        }
        Repeater {
            objectName: "measurementShapes"
            model: panel.current
            delegate: TornavellGui_Label {
                text: model.label !== undefined ? model.label : qsTr("Select a shape")
            }
        }
        TornavellGui_Label {
            objectName: "measurementResult"
            visible: panel.current ? panel.current.isReady : false
            text: panel.current ? panel.current.result : ""
        }
        Row {
            spacing: contextMargin
            TornavellGui_P2Button {
                objectName: "measurementSave"
                text: panel.measurementManager && panel.measurementManager.currentIndex > -1 ? qsTr("Update") : qsTr("Save")
                enabled: panel.current ? panel.current.isReady : false
                onClicked: {
                    if (panel.measurementManager.currentIndex > -1) {
                        panel.measurementManager.updateItem()
                    } else {
                        panel.measurementManager.saveItem()
                    }
                }
            }
            TornavellGui_P3Button {
                objectName: "measurementCancel"
                text: qsTr("Cancel")
                visible: panel.measurementManager ? panel.measurementManager.currentIndex > -1 : false
                onClicked: panel.measurementManager.cancelItem()
            }
        }
        ListView {
            id: savedList
            objectName: "savedMeasurements"
            width: parent.width
            height: Math.min(contentHeight, 20 * contextMargin)
            verticalLayoutDirection: ListView.BottomToTop
            model: panel.measurementManager
            currentIndex: panel.measurementManager ? panel.measurementManager.currentIndex : -1
            delegate: Row {
                spacing: contextMargin / 2
                TornavellGui_CheckBox {
                    checked: model.isDisplayed
                    enabled: model.isDisplayable
                    onClicked: model.isDisplayed = checked
                }
                TornavellGui_Label {
                    text: model.label
                    MouseArea {
                        anchors.fill: parent
                        onClicked: panel.measurementManager.currentIndex = index
                    }
                }
                TornavellGui_CloseButton {
                    onClicked: panel.measurementManager.removeItem(index)
                }
            }
        }
    }
}
