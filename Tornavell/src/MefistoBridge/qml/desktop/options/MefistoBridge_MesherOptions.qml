import QtQuick 2.7
import TornavellGui 1.2
import "../components"

// The Mefisto mesher's page: the maximum element length, absolute or in per
// cent of the parent body's box diagonal (whole per cents: the slider rounds
// any value to its step).
TornavellGui_OptionsBase {
    id: root

    property alias absMaxSizeMode: absoluteBox.checked
    property alias absMaxSize: absoluteSlider.value
    property alias relToParentShapeMode: relativeBox.checked
    property alias relToParentShape: relativeSlider.value

    onAbsMaxSizeModeChanged: root.updated()
    onAbsMaxSizeChanged: root.updated()
    onRelToParentShapeModeChanged: root.updated()
    onRelToParentShapeChanged: root.updated()

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: contextMargin

        TornavellGui_GroupBox {
            title: "Max Length"
            width: parent.width

            Column {
                width: parent.width
                spacing: contextMargin

                TornavellGui_Label {
                    width: parent.width
                    text: "Maximum element length will not exceed specified absolute value or value defined via diagonal of parent body bounding box"
                }
                TornavellGui_CheckBox {
                    id: absoluteBox
                    text: qsTr("Absolute value")
                }
                Row {
                    spacing: contextMargin
                    enabled: absoluteBox.checked

                    TornavellGui_Slider {
                        id: absoluteSlider
                        objectName: "absoluteSlider"
                        from: 0.001
                        to: 1000
                        value: 0.001
                        onValueChanged: absoluteField.value = value
                    }
                    TornavellGui_RealValueInputField {
                        id: absoluteField
                        objectName: "absoluteField"
                        width: 12 * contextMargin
                        minimumValue: 0.001
                        maximumValue: 1000
                        value: 0.001
                        suffix: qsTr("mm")
                        onValueChanged: absoluteSlider.value = value
                    }
                }
                TornavellGui_CheckBox {
                    id: relativeBox
                    checked: true
                    text: "Relative to parent body (sheet or solid)"
                }
                Row {
                    spacing: contextMargin
                    enabled: relativeBox.checked

                    TornavellGui_Slider {
                        id: relativeSlider
                        objectName: "relativeSlider"
                        from: 1
                        to: 20
                        stepSize: 1
                        snapMode: TornavellGui_Slider.SnapAlways
                        onValueChanged: value = Math.round(value)
                        value: 1
                    }
                    TornavellGui_Label {
                        objectName: "relativeText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: relativeSlider.value.toFixed(0) + "%"
                    }
                }
            }
        }
    }
}
