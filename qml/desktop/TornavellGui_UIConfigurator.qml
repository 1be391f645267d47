import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2
import "components"
import "components/helpers"

// The developer's configurator of the view: lights, background, material,
// line width and view-cube colours.
Rectangle {
    id: configurator
    objectName: "uiConfigurator"

    property var view3d: null

    color: Theme.panelBgColorWithTransparent
    width: 40 * contextMargin
    height: Math.min(column.height + 2 * contextMargin, parent ? parent.height * 0.8 : column.height)

    function applyLight(theLight) {
        if (view3d && visible) {
            view3d.changeLight(theLight.index, theLight.isOn, theLight.type, theLight.color, theLight.isHeadlight,
                               theLight.orientation)
        }
    }
    function applyBackground() {
        if (view3d && visible) {
            view3d.setBackground(backgroundType.currentIndex + 1, background1.color, background2.color)
        }
    }
    function applyMaterial() {
        if (view3d && visible) {
            view3d.changeMaterial(ambient.color, diffuse.color, specular.color, emissive.color, shininess.value)
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: contextMargin
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: contextMargin
            Repeater {
                model: [
                    { "isOn": true, "type": 1, "color": "#8c8c8c", "headlight": true, "orientation": 25 },
                    { "isOn": true, "type": 1, "color": "#8c8c8c", "headlight": true, "orientation": 22 },
                    { "isOn": true, "type": 1, "color": "#4d4d4d", "headlight": true, "orientation": 17 },
                    { "isOn": true, "type": 0, "color": "#222222", "headlight": true, "orientation": 0 },
                    { "isOn": false, "type": 1, "color": "#ffffff", "headlight": true, "orientation": 0 },
                    { "isOn": false, "type": 1, "color": "#ffffff", "headlight": true, "orientation": 0 }
                ]
                delegate: TornavellGui_LightConfigurator {
                    id: light
                    index: model.index
                    isOn: modelData.isOn
                    type: modelData.type
                    color: modelData.color
                    isHeadlight: modelData.headlight
                    orientation: modelData.orientation
                    onChanged: configurator.applyLight(light)
                }
            }
            TornavellGui_ComboBox {
                id: backgroundType
                model: ["Hor", "Ver", "Diag1", "Diag2", "Corner1", "Corner2", "Corner3", "Corner4"]
                currentIndex: 1
                onActivated: configurator.applyBackground()
            }
            TornavellGui_ColorChooser {
                id: background1
                color: "#216CAA"
                onColorChanged: configurator.applyBackground()
            }
            TornavellGui_ColorChooser {
                id: background2
                color: "#B9D1E6"
                onColorChanged: configurator.applyBackground()
            }
            TornavellGui_P3Button {
                text: qsTr("Swap colours")
                onClicked: {
                    var aColor = background1.color
                    background1.color = background2.color
                    background2.color = aColor
                }
            }
            TornavellGui_MaterialItem { id: ambient; text: qsTr("Ambient"); color: "#333333"; onColorChanged: configurator.applyMaterial() }
            TornavellGui_MaterialItem { id: diffuse; text: qsTr("Diffuse"); color: "#CDCDCD"; onColorChanged: configurator.applyMaterial() }
            TornavellGui_MaterialItem { id: specular; text: qsTr("Specular"); color: "#666666"; onColorChanged: configurator.applyMaterial() }
            TornavellGui_MaterialItem { id: emissive; text: qsTr("Emissive"); color: "#000000"; enabled: false }
            TornavellGui_Slider {
                id: shininess
                from: 0
                to: 1
                stepSize: 0.01
                value: 0.8
                onMoved: configurator.applyMaterial()
            }
            TornavellGui_ComboBox {
                id: materials
                model: ["BRASS", "BRONZE", "COPPER", "GOLD", "PEWTER", "PLASTER", "PLASTIC", "SILVER", "STEEL", "STONE",
                        "SHINY_PLASTIC", "SATIN", "METALIZED", "NEON_GNC", "CHROME", "ALUMINIUM", "OBSIDIAN", "NEON_PHC",
                        "JADE", "CHARCOAL", "WATER", "GLASS", "DIAMOND", "DEFAULT", "UserDefined"]
                currentIndex: 24
                QtObject {
                    id: materialValues
                    property color ambient
                    property color diffuse
                    property color specular
                    property color emissive
                    property real shininess
                }
                onActivated: {
                    if (configurator.view3d) {
                        configurator.view3d.changeMaterial(index, materialValues)
                        ambient.color = materialValues.ambient
                        diffuse.color = materialValues.diffuse
                        specular.color = materialValues.specular
                    }
                }
            }
            TornavellGui_Slider {
                from: 1
                to: 10
                stepSize: 0.25
                value: 1
                onMoved: if (configurator.view3d) configurator.view3d.changeThickness(value)
            }
            TornavellGui_ColorChooser { id: cubeNormal; color: Theme.view3dCubeColor }
            TornavellGui_ColorChooser { id: cubeHighlight; color: Theme.view3dCubeColorHightlight }
            TornavellGui_ColorChooser { id: cubePressed; color: Theme.view3dCubeColorPressed }
            TornavellGui_ColorChooser { id: cubeText; color: Theme.view3dCubeTextColor }
            TornavellGui_P3Button {
                text: qsTr("Apply view cube colours")
                onClicked: if (configurator.view3d) configurator.view3d.changeViewCube(cubeNormal.color, cubeHighlight.color,
                                                                                   cubePressed.color, cubeText.color, cubeText.color)
            }
            TornavellGui_ColorChooser { color: Theme.view3dCubeArrowColor; onColorChanged: if (configurator.view3d) configurator.view3d.normalArrowColor = color }
            TornavellGui_ColorChooser { color: Theme.view3dCubeArrowColorHightlight; onColorChanged: if (configurator.view3d) configurator.view3d.hoveredArrowColor = color }
            TornavellGui_ColorChooser { color: Theme.view3dCubeArrowColorPressed; onColorChanged: if (configurator.view3d) configurator.view3d.pressedArrowColor = color }
        }
    }
}
