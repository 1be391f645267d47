import QtQuick 2.8
import UZQuickLib 1.2
import UZQuickLib.Internal 1.2
import TornavellGui 1.2
import "ActionIDs.js" as ActionIDs
import "../js/AnalyticsConfig.js" as AnalyticsConfig

// The actions of the main window. Those with an id are routed by the
// application to the document; the others act on the view here.
QtObject {
    id: root
    objectName: "actionsContainer"

    property var view3d: null
    property var mainWindow: null

    function sendViewMode(theLabel) {
        if (typeof analytics !== "undefined" && analytics) {
            analytics.sendEvent(AnalyticsConfig.viewModes, theLabel, "", 0)
        }
    }

    property UZQuick_Action wireframeModeAction: UZQuick_Action {
        objectName: "wireframeModeAction"
        actionId: ActionIDs.ID_REP_WIREFRAME
        text: qsTr("Wireframe")
        description: qsTr("Edges only")
        tooltip: qsTr("Displays the model using face or mesh boundaries")
        selectable: true
        iconSource: (typeof uiMode === "undefined" || uiMode === "desktop") ? Theme.iconWireFrame : Theme.iconAndroidViewEdges
        iconPressedSource: Theme.iconWireFramePressed
        onToggled: if (checked) { root.flatAndShadowModeAction.selected = false; root.sendViewMode(AnalyticsConfig.wireframe) }
    }
    property UZQuick_Action flatModeAction: UZQuick_Action {
        objectName: "flatModeAction"
        actionId: ActionIDs.ID_REP_SHADING
        text: qsTr("Shading")
        description: qsTr("Faces only")
        tooltip: qsTr("Displays the model using shaded faces or mesh")
        selectable: true
        selected: true
        iconSource: (typeof uiMode === "undefined" || uiMode === "desktop") ? Theme.iconFlat : Theme.iconAndroidViewFlat
        iconPressedSource: Theme.iconFlatPressed
        onToggled: if (checked) { root.flatAndShadowModeAction.selected = false; root.sendViewMode(AnalyticsConfig.flat) }
    }
    property UZQuick_Action wireFrameAndFlatModeAction: UZQuick_Action {
        objectName: "wireFrameAndFlatModeAction"
        actionId: ActionIDs.ID_REP_SHADINGWITHBOUNDARIES
        text: qsTr("Shading with boundaries")
        description: qsTr("Faces and edges")
        tooltip: qsTr("Displays shaded faces together with face or mesh boundaries")
        selectable: true
        iconSource: (typeof uiMode === "undefined" || uiMode === "desktop") ? Theme.iconWireFrameAndFlat : Theme.iconAndroidViewFlatAndEdges
        iconPressedSource: Theme.iconWireFrameAndFlatPressed
        onToggled: if (checked) { root.flatAndShadowModeAction.selected = false; root.sendViewMode(AnalyticsConfig.wireFrameAndFlat) }
    }
    property UZQuick_Action boundariesAndFlatModeAction: UZQuick_Action {
        objectName: "boundariesAndFlatModeAction"
        actionId: ActionIDs.ID_REP_SHADINGWITHSURFACEBOUNDARIES
        text: qsTr("Shading with surface boundaries")
        description: qsTr("Faces and surface edges")
        tooltip: qsTr("Displays shaded faces together with the boundaries of the underlying surfaces")
        selectable: true
        iconSource: (typeof uiMode === "undefined" || uiMode === "desktop") ? Theme.iconSurfaceWireFrameAndFlat : Theme.iconAndroidViewFlatAndSurfaceEdges
        iconPressedSource: Theme.iconSurfaceWireFrameAndFlatPressed
        onToggled: if (checked) { root.flatAndShadowModeAction.selected = false; root.sendViewMode(AnalyticsConfig.boundariesAndFlat) }
    }
    property UZQuick_ActionSwitcher displayModeSwitcher: UZQuick_ActionSwitcher {
        actions: [root.wireframeModeAction, root.flatModeAction, root.wireFrameAndFlatModeAction, root.boundariesAndFlatModeAction]
    }

    property UZQuick_Action isometricProjectionAction: UZQuick_Action {
        objectName: "isometricProjectionAction"
        text: qsTr("Isometric")
        description: qsTr("Parallel projection")
        tooltip: qsTr("Shows the model without perspective distortion")
        selectable: true
        selected: root.view3d ? root.view3d.projectionType === UZQuickOcc_View3d.Isometric : true
        iconSource: (typeof uiMode === "undefined" || uiMode === "desktop") ? Theme.iconIsometricProjection : Theme.iconAndroidIsometricMode
        onToggled: {
            if (!checked) {
                return
            }
            root.perspectiveProjectionAction.selected = false
            if (root.view3d) {
                root.view3d.projectionType = UZQuickOcc_View3d.Isometric
            }
            root.sendViewMode(AnalyticsConfig.isometric)
        }
    }
    property UZQuick_Action perspectiveProjectionAction: UZQuick_Action {
        objectName: "perspectiveProjectionAction"
        text: qsTr("Perspective")
        description: qsTr("Central projection")
        tooltip: qsTr("Shows the model as a camera sees it")
        selectable: true
        selected: root.view3d ? root.view3d.projectionType === UZQuickOcc_View3d.Perspective : false
        iconSource: (typeof uiMode === "undefined" || uiMode === "desktop") ? Theme.iconPerspectiveProjection : Theme.iconAndroidPerspectiveMode
        onToggled: {
            if (!checked) {
                return
            }
            root.isometricProjectionAction.selected = false
            if (root.view3d) {
                root.view3d.projectionType = UZQuickOcc_View3d.Perspective
            }
            root.sendViewMode(AnalyticsConfig.perspective)
        }
    }
    property UZQuick_Action flatAndShadowModeAction: UZQuick_Action {
        objectName: "flatAndShadowModeAction"
        text: qsTr("SHADING+SHADOW")
        selectable: true
        enabled: false
        iconSource: Theme.iconFlatAndShadow
        onToggled: {
            if (checked) {
                root.wireframeModeAction.selected = false
                root.flatModeAction.selected = false
                root.wireFrameAndFlatModeAction.selected = false
                root.boundariesAndFlatModeAction.selected = false
            }
        }
    }
    property UZQuick_Action faceSelectionModeAction: UZQuick_Action {
        objectName: "faceSelectionModeAction"
        actionId: ActionIDs.ID_SELECTIONMODE_FACE
        text: qsTr("Face")
        selectable: true
        iconSource: Theme.iconFaceSelectionMode
        onToggled: if (checked) { root.bodySelectionModeAction.selected = false; root.partSelectionModeAction.selected = false }
    }
    property UZQuick_Action bodySelectionModeAction: UZQuick_Action {
        objectName: "bodySelectionModeAction"
        actionId: ActionIDs.ID_SELECTIONMODE_BODY
        text: qsTr("Body")
        selectable: true
        iconSource: Theme.iconBodySelectionMode
        onToggled: if (checked) { root.faceSelectionModeAction.selected = false; root.partSelectionModeAction.selected = false }
    }
    property UZQuick_Action partSelectionModeAction: UZQuick_Action {
        objectName: "partSelectionModeAction"
        actionId: ActionIDs.ID_SELECTIONMODE_PART
        text: qsTr("Part")
        selectable: true
        selected: true
        iconSource: Theme.iconStructure
        onToggled: if (checked) { root.faceSelectionModeAction.selected = false; root.bodySelectionModeAction.selected = false }
    }
    property UZQuick_Action fitAllAction: UZQuick_Action {
        objectName: "fitAllAction"
        text: qsTr("ZOOM OUT")
        tooltip: qsTr("Fits the whole model into the view (F)")
        iconSource: Theme.iconFitAll
        iconPressedSource: Theme.iconFitAllPressed
        onTriggered: {
            if (root.mainWindow) {
                root.mainWindow.fitAll()
            }
            if (typeof analytics !== "undefined" && analytics) {
                analytics.sendEvent(AnalyticsConfig.clicks, AnalyticsConfig.fitAll, "", 0)
            }
        }
    }
    property UZQuick_Action fitAreaAction: UZQuick_Action {
        objectName: "fitAreaAction"
        text: qsTr("ZOOM AREA")
        tooltip: qsTr("Zooms to a rectangle drawn in the view")
        selectable: true
        iconSource: Theme.iconFitArea
        iconPressedSource: Theme.iconFitAreaPressed
        onToggled: {
            if (root.view3d) {
                root.view3d.mouseMode = checked ? UZQuickOcc_View3d.FitArea : UZQuickOcc_View3d.Normal
            }
            if (checked && typeof analytics !== "undefined" && analytics) {
                analytics.sendEvent(AnalyticsConfig.clicks, AnalyticsConfig.fitArea, "", 0)
            }
        }
    }
    property UZQuick_Action modelBrowserAction: UZQuick_Action {
        objectName: "modelBrowserAction"
        actionId: ActionIDs.ID_DOCUMENT_MODELBROWSER
        shortcut: "Ctrl+Shift+B"
    }
    property UZQuick_Action antiAliasingAction: UZQuick_Action {
        objectName: "antiAliasingAction"
        selectable: true
        shortcut: "Ctrl+Shift+A"
    }
}
