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
    readonly property int mode: current ? current.measurementMode : Measurement.Undefined
    // The picks a row may take in this mode; none: no box.
    readonly property var selectionChoices: {
        switch (mode) {
        case Measurement.Distance:
            return [{ "text": qsTr("Vertex"), "mode": 1 }, { "text": qsTr("Edge"), "mode": 2 },
                    { "text": qsTr("Face"), "mode": 4 }, { "text": qsTr("Solid"), "mode": 6 }]
        case Measurement.Length:
            return [{ "text": qsTr("Edge"), "mode": 2 }, { "text": qsTr("Wire"), "mode": 3 }]
        case Measurement.Radius:
        case Measurement.Diameter:
            return [{ "text": qsTr("Edge"), "mode": 2 }, { "text": qsTr("Face"), "mode": 4 }]
        default:
            return []
        }
    }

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

    function choiceOf(theSelectionMode) {
        for (var anIndex = 0; anIndex < selectionChoices.length; ++anIndex) {
            if (selectionChoices[anIndex].mode === theSelectionMode) {
                return anIndex
            }
        }
        return -1
    }
    // What a row without a shape asks for.
    function prompt(theChoice) {
        switch (mode) {
        case Measurement.Distance:
        case Measurement.Radius:
        case Measurement.Diameter:
            return qsTr("Select ") + theChoice
        case Measurement.Length:
            return qsTr("Select an Edge")
        case Measurement.AngleBetweenPlanes:
            return qsTr("Select a planar face")
        default:
            return qsTr("Select a Vertex")
        }
    }
    // The result with its unit: none for coordinates nor for radians.
    function withUnit(theValue) {
        if (!measurementManager || mode === Measurement.Coordinates) {
            return theValue
        }
        var aUnit = mode >= Measurement.AngleBetweenPlanes ? measurementManager.angleUnits : measurementManager.lengthUnits
        return aUnit === "rad" ? theValue : theValue + " " + aUnit
    }

    // Measurements stand on B-rep shapes: shown only in a B-rep
    // representation (1).
    readonly property bool isBRep: represenatationManager ? represenatationManager.currentRepresentationType === 1 : true
    function updateHidden() {
        if (measurementManager) {
            measurementManager.setHidden(!isBRep)
        }
    }

    onActiveChanged: updateEnabled()
    onMeasurementManagerChanged: {
        updateEnabled()
        updateHidden()
    }
    onIsBRepChanged: updateHidden()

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
            delegate: Row {
                id: shapeRow
                objectName: "measurementShape" + index
                readonly property int rowIndex: index
                readonly property var shapeModel: model.shapeModel
                readonly property string text: model.label !== undefined ? model.label : panel.prompt(selectionBox.currentText)
                spacing: contextMargin / 2
                TornavellGui_ComboBox {
                    id: selectionBox
                    objectName: "selectionModeBox"
                    visible: panel.selectionChoices.length > 0
                    width: fittingWidth
                    model: panel.selectionChoices
                    textRole: "text"
                    currentIndex: panel.choiceOf(shapeRow.shapeModel ? shapeRow.shapeModel.selectionMode : -1)
                    onActivated: {
                        panel.current.setSelectionMode(panel.selectionChoices[index].mode, shapeRow.rowIndex)
                        currentIndex = Qt.binding(function () {
                            return panel.choiceOf(shapeRow.shapeModel ? shapeRow.shapeModel.selectionMode : -1)
                        })
                    }
                }
                TornavellGui_Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: shapeRow.text
                    font.bold: panel.current ? panel.current.currentIndex === shapeRow.rowIndex : false
                    MouseArea {
                        anchors.fill: parent
                        onClicked: panel.current.currentIndex = shapeRow.rowIndex
                    }
                }
            }
        }
        TornavellGui_Label {
            objectName: "measurementResult"
            visible: panel.current ? panel.current.isReady : false
            text: panel.current ? panel.withUnit(panel.current.result) : ""
        }
        TornavellGui_Label {
            objectName: "measurementOtherResult"
            // The second radius only where it differs (a cone's ends, a
            // torus): a circle's, a cylinder's or a sphere's was shown twice.
            visible: panel.current ? panel.current.isReady && panel.current.otherResult !== ""
                                     && panel.current.otherResult !== panel.current.result
                                     && (panel.mode === Measurement.Radius || panel.mode === Measurement.Diameter) : false
            text: panel.current ? panel.withUnit(panel.current.otherResult) : ""
        }
        Row {
            objectName: "measurementUnits"
            spacing: contextMargin
            visible: panel.current ? panel.current.isReady : false
            TornavellGui_UnitsComboBox {
                objectName: "lengthUnitsComboBox"
            }
            TornavellGui_UnitsComboBox {
                objectName: "angleUnitsComboBox"
                isAngle: true
            }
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
