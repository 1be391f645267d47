import QtQuick 2.8
import TornavellGui 1.3
import "../components"
import "../../js/AnalyticsConfig.js" as AnalyticsConfig

// The tools page of the left pinned panel: the representations, the
// exploded view, the measurements and the size of their dimensions.
TornavellGui_StaticPanel {
    id: panel
    objectName: "toolsPanel"

    title: qsTr("Tools")
    screenName: AnalyticsConfig.toolsScreen

    // The model is apart while the slider is off zero.
    readonly property bool explodeIsActive: explodeSlider.value > 0

    signal needOpenLocalSettings(int groupId, string sectionName)

    Column {
        id: tools
        objectName: "toolsList"
        width: parent.width
        spacing: contextMargin

        TornavellGui_RepresentationPanel {
            width: parent.width
            onNeedOpenLocalSettings: panel.needOpenLocalSettings(groupId, sectionName)
        }

        TornavellGui_Label {
            text: qsTr("Explode")
        }
        TornavellGui_Slider {
            id: explodeSlider
            objectName: "explodeViewSlider"
            width: parent.width
            from: 0
            to: 100
            stepSize: 1

            // The document's value: 0 to 10 in steps of 0.1.
            signal explodeViewValueChanged(real theValue)
            signal explodeFinished()

            function resetSliderValue() {
                value = 0
            }

            onValueChanged: explodeViewValueChanged(value * 0.1)
            onPressedChanged: if (!pressed) explodeFinished()
        }

        TornavellGui_MeasurementsPanel {
            id: measurements
            width: parent.width
            active: panel.visible
            onActiveChanged: if (measurementManager) measurementManager.updateFontSize(sizeSlider.value)
        }

        TornavellGui_Label {
            text: qsTr("Measurements size")
        }
        TornavellGui_Slider {
            id: sizeSlider
            objectName: "measurementsSizeSlider"
            width: parent.width
            from: 1
            to: 150
            stepSize: 1
            value: 10
            onValueChanged: if (measurements.measurementManager) measurements.measurementManager.updateFontSize(value)
        }
    }
}
