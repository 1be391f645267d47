import QtQuick 2.8
import UZQuickLib 1.2
import TornavellGui 1.2

// The document's 3D view: the view item styled by the theme, taking the
// files dropped on it.
UZQuickOcc_View3d {
    id: view
    objectName: "view3d"

    property bool mergeOnDrag: false
    property real viewCubeTopMargin: 0
    property color normalArrowColor: Theme.view3dCubeArrowColor
    property color hoveredArrowColor: Theme.view3dCubeArrowColorHightlight
    property color pressedArrowColor: Theme.view3dCubeArrowColorPressed
    readonly property int cubeSize: 120 * contextScale

    signal filesDropped(var theUrls)

    // The cube is drawn once the renderer is up.
    property bool isInited: false
    onInited: isInited = theStatus
    viewCubeGeometry: isInited ? Qt.rect(width - cubeSize - contextMargin, viewCubeTopMargin, cubeSize, cubeSize)
                               : Qt.rect(0, 0, 0, 0)

    function applyTheme() {
        setBackground(Theme.view3dBackgroundType, Theme.view3dColor1, Theme.view3dColor2)
        changeViewCube(Theme.view3dCubeColor, Theme.view3dCubeColorHightlight, Theme.view3dCubeColorPressed,
                       Theme.view3dCubeTextColor, Theme.view3dCubeTextColor)
        changeManipulatorStyle(Theme.view3dManipulatorActiveColor, Theme.view3dManipulatorNonActiveColor,
                               Theme.view3dManipulatorRulerColor, Theme.view3dManipulatorProtractorColor,
                               Theme.view3dManipulatorTextColor)
    }

    Component.onCompleted: applyTheme()
    Connections {
        target: Theme
        onChanged_view3dColor1: view.applyTheme()
        onChanged_view3dColor2: view.applyTheme()
        onChanged_view3dBackgroundType: view.applyTheme()
        onChanged_view3dCubeColor: view.applyTheme()
    }

    DropArea {
        anchors.fill: parent
        onEntered: {
            drag.accepted = drag.hasUrls && fileChecker && fileChecker.hasAcceptableImportUrls(drag.urls)
        }
        onDropped: {
            var aValid = fileChecker ? fileChecker.acceptableImportUrls(drop.urls) : []
            if (aValid.length > 0) {
                drop.acceptProposedAction()
                view.filesDropped(aValid)
            }
        }
    }
}
