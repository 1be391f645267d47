import QtQuick 2.8
import TornavellGui 1.2
import "../components"

// The view's tool row: fit all, fit area, the display modes and projections.
// It wraps where the view is narrow (both side panels open in a small
// window): in one row its last buttons lay under the right panel.
Flow {
    id: panel

    property var actionSet: null

    spacing: contextMargin / 2

    Repeater {
        model: panel.actionSet ? [panel.actionSet.fitAllAction, panel.actionSet.fitAreaAction,
                                  panel.actionSet.wireframeModeAction, panel.actionSet.flatModeAction,
                                  panel.actionSet.wireFrameAndFlatModeAction, panel.actionSet.boundariesAndFlatModeAction,
                                  panel.actionSet.isometricProjectionAction, panel.actionSet.perspectiveProjectionAction] : []
        delegate: TornavellGui_LabeledIconButton {
            objectName: modelData.objectName + "Button"
            action: modelData
            // Reached by Tab as the navigation bar's buttons are; a focused
            // button is drawn highlighted and Space clicks it.
            activeFocusOnTab: true
            isChoice: modelData.selectable && modelData !== panel.actionSet.fitAreaAction
            width: 5 * contextMargin
            height: 5 * contextMargin
            iconSource: modelData.iconSource + "/" + Theme.fontColorOnLight
            iconPressedSource: modelData.iconSource + "/" + Theme.mainColorBlue
            bgColorPressed: Theme.viewModesBgColor
        }
    }
}
