import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2
import "../components"

// The display mesher's page: granularity presets, distance and angle
// deflections and the merge of triangle sets.
TornavellGui_OptionsBase {
    id: root
    objectName: "visualizationMesherOptions"

    property int granularityIndex: 1
    property bool isRelative: true
    property real absPrecision: 1
    property int relPrecisionIndex: 18
    property real angularPrecision: 45
    property bool isMerge: true
    property bool applyingPreset: false

    readonly property var presets: [{ "index": 22, "angle": 60 }, { "index": 18, "angle": 45 }, { "index": 12, "angle": 20 }]

    function relativeValue(theIndex) {
        return (theIndex % 9 + 1) * Math.pow(10, Math.floor(theIndex / 9) - 4)
    }
    function recomputeGranularity() {
        if (applyingPreset) {
            return
        }
        var aPreset = 3
        if (isRelative) {
            for (var i = 0; i < presets.length; ++i) {
                if (presets[i].index === relPrecisionIndex && Math.abs(presets[i].angle - angularPrecision) < 1e-6) {
                    aPreset = i
                }
            }
        }
        granularityIndex = aPreset
    }
    function applyPreset(theIndex) {
        if (theIndex < 0 || theIndex > 2) {
            return
        }
        applyingPreset = true
        isRelative = true
        relPrecisionIndex = presets[theIndex].index
        angularPrecision = presets[theIndex].angle
        applyingPreset = false
    }

    onGranularityIndexChanged: updated()
    onIsRelativeChanged: { recomputeGranularity(); updated() }
    onAbsPrecisionChanged: { recomputeGranularity(); updated() }
    onRelPrecisionIndexChanged: { recomputeGranularity(); updated() }
    onAngularPrecisionChanged: { recomputeGranularity(); updated() }
    onIsMergeChanged: updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: contextMargin

        TornavellGui_GroupBox {
            width: parent.width
            title: qsTr("Granularity")
            TornavellGui_ComboBox {
                objectName: "granularityBox"
                model: [qsTr("Coarse"), qsTr("Medium"), qsTr("Fine"), qsTr("Custom")]
                currentIndex: root.granularityIndex
                onActivated: {
                    root.applyPreset(index)
                    root.granularityIndex = index
                }
            }
        }
        TornavellGui_GroupBox {
            width: parent.width
            title: qsTr("Distance deflection")
            Column {
                width: parent.width
                ButtonGroup { id: modeGroup }
                TornavellGui_RadioButton {
                    text: qsTr("Absolute value")
                    ButtonGroup.group: modeGroup
                    checked: !root.isRelative
                    onClicked: root.isRelative = false
                }
                Row {
                    visible: !root.isRelative
                    spacing: contextMargin
                    TornavellGui_Slider {
                        from: 1
                        to: 1000
                        value: root.absPrecision
                        onMoved: root.absPrecision = value
                    }
                    TornavellGui_RealValueInputField {
                        width: 12 * contextMargin
                        minimumValue: 0.001
                        maximumValue: 1000
                        suffix: "mm"
                        value: root.absPrecision
                        onValueChanged: root.absPrecision = value
                    }
                }
                TornavellGui_RadioButton {
                    text: qsTr("Relative to parent part bounding box")
                    ButtonGroup.group: modeGroup
                    checked: root.isRelative
                    onClicked: root.isRelative = true
                }
                Row {
                    visible: root.isRelative
                    spacing: contextMargin
                    TornavellGui_Slider {
                        objectName: "relativeSlider"
                        from: 0
                        to: 26
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: root.relPrecisionIndex
                        onMoved: root.relPrecisionIndex = Math.round(value)
                    }
                    TornavellGui_Label {
                        text: root.relativeValue(root.relPrecisionIndex).toExponential(1)
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
        TornavellGui_GroupBox {
            width: parent.width
            title: qsTr("Angular deflection")
            Row {
                spacing: contextMargin
                TornavellGui_Slider {
                    from: 1
                    to: 90
                    value: root.angularPrecision
                    onMoved: root.angularPrecision = value
                }
                TornavellGui_RealValueInputField {
                    width: 12 * contextMargin
                    minimumValue: 0.125
                    maximumValue: 90
                    suffix: "deg"
                    value: root.angularPrecision
                    onValueChanged: root.angularPrecision = value
                }
            }
        }
        TornavellGui_CheckBox {
            text: qsTr("Merge triangle sets in solid or sheet bodies")
            checked: root.isMerge
            onToggled: root.isMerge = checked
            TornavellGui_Tooltip {
                visible: parent.hovered
                text: qsTr("Triangle sets of the faces of one solid or sheet body are merged into one set: the display is faster, but faces cannot be picked one by one.")
            }
        }
    }
}
