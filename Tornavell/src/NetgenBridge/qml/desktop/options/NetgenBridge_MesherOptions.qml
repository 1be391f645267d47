import QtQuick 2.7
import QtQuick.Layouts 1.3
import TornavellGui 1.2
import "../components"

// The Netgen mesher's page: element lengths, mesh granularity and
// optimisation, one tab each. Relative lengths show in per cent, the growth
// rate too, and the curvature coefficient in tenths. A slider with a step
// rounds any value to it, also one the mesher sets.
TornavellGui_OptionsBase {
    id: root

    property alias maxLengthAbsouluteSizeMode: maxAbsoluteBox.checked
    property alias maxLengthAbsouluteSize: maxAbsoluteSlider.value
    property alias maxLengthRelativeSizeMode: maxRelativeBox.checked
    property alias maxLengthRelativeSize: maxRelativeSlider.value
    property alias minLengthAbsouluteSizeMode: minAbsoluteBox.checked
    property alias minLengthAbsouluteSize: minAbsoluteSlider.value
    property alias minLengthRelativeSizeMode: minRelativeBox.checked
    property alias minLengthRelativeSize: minRelativeSlider.value
    property alias granularityMode: granularityBox.currentIndex
    property alias granularityGrowthRate: growthSlider.value
    property alias granularitySegmentsPerEdge: segmentsSlider.value
    property alias granularitySegmentsPerCurv: curvatureSlider.value
    property alias optimizationSteps: optimizationSlider.value

    // Growth rate, segments per edge and curvature slider of each preset,
    // from very coarse to very fine; the sixth entry of the box is custom.
    readonly property var presets: [[70, 1, 10], [50, 1, 15], [30, 1, 20], [20, 2, 30], [10, 3, 50]]
    readonly property int customIndex: 5

    // Only the user's own choices move the other controls: values the
    // mesher sets on the page are shown as they are.
    function applyPreset(theIndex) {
        if (theIndex < 0 || theIndex >= presets.length) {
            return
        }
        growthSlider.value = presets[theIndex][0]
        segmentsSlider.value = presets[theIndex][1]
        curvatureSlider.value = presets[theIndex][2]
    }
    function matchPreset() {
        var aFound = customIndex
        for (var i = 0; i < presets.length; ++i) {
            if (presets[i][0] === growthSlider.value && presets[i][1] === segmentsSlider.value
                    && presets[i][2] === curvatureSlider.value) {
                aFound = i
                break
            }
        }
        granularityBox.currentIndex = aFound
    }

    onMaxLengthAbsouluteSizeModeChanged: root.updated()
    onMaxLengthAbsouluteSizeChanged: root.updated()
    onMaxLengthRelativeSizeModeChanged: root.updated()
    onMaxLengthRelativeSizeChanged: root.updated()
    onMinLengthAbsouluteSizeModeChanged: root.updated()
    onMinLengthAbsouluteSizeChanged: root.updated()
    onMinLengthRelativeSizeModeChanged: root.updated()
    onMinLengthRelativeSizeChanged: root.updated()
    onGranularityModeChanged: root.updated()
    onGranularityGrowthRateChanged: root.updated()
    onGranularitySegmentsPerEdgeChanged: root.updated()
    onGranularitySegmentsPerCurvChanged: root.updated()
    onOptimizationStepsChanged: root.updated()

    implicitHeight: tabBar.height + 2 * contextMargin + stack.implicitHeight

    TornavellGui_UniversalTabBar {
        id: tabBar
        objectName: "tabBar"
        width: parent.width

        TornavellGui_UniversalTabButton {
            text: qsTr("Lengths")
        }
        TornavellGui_UniversalTabButton {
            text: qsTr("Mesh granularity")
        }
        TornavellGui_UniversalTabButton {
            text: qsTr("Optimization")
        }
    }

    StackLayout {
        id: stack
        objectName: "stack"
        anchors.top: tabBar.bottom
        anchors.topMargin: contextMargin
        width: parent.width
        currentIndex: tabBar.currentIndex

        Column {
            spacing: contextMargin

            TornavellGui_GroupBox {
                title: qsTr("Max Length")
                width: parent.width

                Column {
                    width: parent.width
                    spacing: contextMargin

                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("Maximum element length will not exceed specified absolute value or value defined via diagonal of parent body bounding box")
                    }
                    TornavellGui_CheckBox {
                        id: maxAbsoluteBox
                        text: qsTr("Absolute value")
                    }
                    Row {
                        spacing: contextMargin
                        enabled: maxAbsoluteBox.checked

                        TornavellGui_Slider {
                            id: maxAbsoluteSlider
                            objectName: "maxAbsoluteSlider"
                            from: 0.001
                            to: 10000
                            onValueChanged: maxAbsoluteField.value = value
                        }
                        TornavellGui_RealValueInputField {
                            id: maxAbsoluteField
                            objectName: "maxAbsoluteField"
                            width: 12 * contextMargin
                            minimumValue: 0.001
                            maximumValue: 10000
                            suffix: qsTr("mm")
                            onValueChanged: maxAbsoluteSlider.value = value
                        }
                    }
                    TornavellGui_CheckBox {
                        id: maxRelativeBox
                        text: qsTr("Relative to parent body (sheet or solid)")
                    }
                    Row {
                        spacing: contextMargin
                        enabled: maxRelativeBox.checked

                        TornavellGui_Slider {
                            id: maxRelativeSlider
                            objectName: "maxRelativeSlider"
                            from: 1
                            to: 20
                            stepSize: 1
                            snapMode: TornavellGui_Slider.SnapAlways
                            onValueChanged: value = Math.round(value)
                        }
                        TornavellGui_TextField {
                            objectName: "maxRelativeText"
                            width: 8 * contextMargin
                            readOnly: true
                            text: maxRelativeSlider.value.toFixed(0)
                        }
                        TornavellGui_Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("%")
                        }
                    }
                }
            }

            TornavellGui_GroupBox {
                title: qsTr("Min Length")
                width: parent.width

                Column {
                    width: parent.width
                    spacing: contextMargin

                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("Minimum element length will be greater than specified absolute value or value defined via bounding box diagonal of the smallest face in parent shape")
                    }
                    TornavellGui_CheckBox {
                        id: minAbsoluteBox
                        text: qsTr("Absolute value")
                    }
                    Row {
                        spacing: contextMargin
                        enabled: minAbsoluteBox.checked

                        TornavellGui_Slider {
                            id: minAbsoluteSlider
                            from: 0
                            to: 10000
                            onValueChanged: minAbsoluteField.value = value
                        }
                        TornavellGui_RealValueInputField {
                            id: minAbsoluteField
                            width: 12 * contextMargin
                            minimumValue: 0
                            maximumValue: 10000
                            suffix: qsTr("mm")
                            onValueChanged: minAbsoluteSlider.value = value
                        }
                    }
                    TornavellGui_CheckBox {
                        id: minRelativeBox
                        checked: true
                        text: qsTr("Relative to the smallest face in parent body (sheet or solid)")
                    }
                    Row {
                        spacing: contextMargin
                        enabled: minRelativeBox.checked

                        TornavellGui_Slider {
                            id: minRelativeSlider
                            objectName: "minRelativeSlider"
                            from: 0
                            to: 100
                            stepSize: 1
                            snapMode: TornavellGui_Slider.SnapAlways
                            onValueChanged: value = Math.round(value)
                            value: 10
                        }
                        TornavellGui_TextField {
                            objectName: "minRelativeText"
                            width: 8 * contextMargin
                            readOnly: true
                            text: (minRelativeSlider.value / 10).toFixed(1)
                        }
                        TornavellGui_Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("%")
                        }
                    }
                }
            }
        }

        Column {
            spacing: contextMargin

            TornavellGui_GroupBox {
                title: qsTr("Mesh granularity")
                width: parent.width

                TornavellGui_ComboBox {
                    id: granularityBox
                    objectName: "granularityBox"
                    width: parent.width
                    currentIndex: 2
                    model: [qsTr("Very coarse"), qsTr("Coarse"), qsTr("Moderate"), qsTr("Fine"), qsTr("Very fine"), qsTr("Custom")]
                    onActivated: root.applyPreset(index)
                }
            }
            TornavellGui_GroupBox {
                title: qsTr("Size growth rate")
                width: parent.width

                Column {
                    width: parent.width
                    spacing: contextMargin

                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("Maximum change of the element length comparing to its neighbors")
                    }
                    Row {
                        spacing: contextMargin

                        TornavellGui_Slider {
                            id: growthSlider
                            objectName: "growthSlider"
                            from: 0
                            to: 100
                            stepSize: 1
                            snapMode: TornavellGui_Slider.SnapAlways
                            onValueChanged: value = Math.round(value)
                            value: 30
                            onMoved: root.matchPreset()
                        }
                        TornavellGui_Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: growthSlider.value.toFixed(0) + qsTr("%")
                        }
                    }
                }
            }
            TornavellGui_GroupBox {
                title: qsTr("Segments per original edge")
                width: parent.width

                Column {
                    width: parent.width
                    spacing: contextMargin

                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("Minimum number of mesh segments to be created for each original B-Rep edge")
                    }
                    Row {
                        spacing: contextMargin

                        TornavellGui_Slider {
                            id: segmentsSlider
                            objectName: "segmentsSlider"
                            from: 1
                            to: 10
                            stepSize: 1
                            snapMode: TornavellGui_Slider.SnapAlways
                            onValueChanged: value = Math.round(value)
                            value: 1
                            onMoved: root.matchPreset()
                        }
                        TornavellGui_Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segmentsSlider.value.toFixed(0)
                        }
                    }
                }
            }
            TornavellGui_GroupBox {
                title: qsTr("Segments per Edge's curvature")
                width: parent.width

                Column {
                    width: parent.width
                    spacing: contextMargin

                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("Coefficient to be multiplied by the local curvature of the original B-Rep edge")
                    }
                    Row {
                        spacing: contextMargin

                        TornavellGui_Slider {
                            id: curvatureSlider
                            objectName: "curvatureSlider"
                            from: 1
                            to: 100
                            stepSize: 1
                            snapMode: TornavellGui_Slider.SnapAlways
                            onValueChanged: value = Math.round(value)
                            value: 20
                            onMoved: root.matchPreset()
                        }
                        TornavellGui_Label {
                            objectName: "curvatureText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: (curvatureSlider.value / 10).toFixed(1)
                        }
                    }
                }
            }
        }

        Column {
            spacing: contextMargin

            TornavellGui_GroupBox {
                title: qsTr("Number of optimization steps")
                width: parent.width

                Column {
                    width: parent.width
                    spacing: contextMargin

                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("Optimization algorithm tries to improve element forms by moving internal nodes, swapping internal segments, etc. The greater the number of optimization steps, the longer the algorithm takes.")
                    }
                    Row {
                        spacing: contextMargin

                        TornavellGui_Slider {
                            id: optimizationSlider
                            from: 0
                            to: 10
                            stepSize: 1
                            snapMode: TornavellGui_Slider.SnapAlways
                            onValueChanged: value = Math.round(value)
                            value: 3
                        }
                        TornavellGui_Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: optimizationSlider.value.toFixed(0)
                        }
                    }
                }
            }
        }
    }
}
