import QtQuick 2.12
import QtTest 1.2
import TornavellGui 1.3
import "qrc:/qml/desktop/screens"
import "qrc:/qml/desktop/components"

// The measurement mode toggles and the context menu's entries over the
// workspace's real models (without a document: nothing selected, no view).
Item {
    id: root
    width: 600
    height: 600

    TornavellGui_MeasurementsPanel {
        id: measurements
        width: 300
        measurementManager: testMeasurementManager
    }
    TornavellGui_ContextMenu {
        id: menu
        model: testContextMenu
    }

    TestCase {
        name: "MeasurementsAndMenu"
        when: windowShown

        function test_modeTogglesSetAndReleaseTheMode() {
            var aCurrent = testMeasurementManager.currentItem
            compare(aCurrent.measurementMode, Measurement.Undefined)
            var aDistance = findChild(measurements, "measurementMode" + Measurement.Distance)
            verify(aDistance)
            mouseClick(aDistance)
            compare(aCurrent.measurementMode, Measurement.Distance)
            compare(aCurrent.rowCount(), 2, "a distance waits for two shapes")
            verify(aDistance.checked)
            var aRadius = findChild(measurements, "measurementMode" + Measurement.Radius)
            mouseClick(aRadius)
            compare(aCurrent.measurementMode, Measurement.Radius)
            verify(!aDistance.checked)
            mouseClick(aRadius)
            compare(aCurrent.measurementMode, Measurement.Undefined, "the checked toggle released")
            verify(!findChild(measurements, "measurementSave").enabled, "nothing to save")
            // Explode on: the toggles wait.
            measurements.assemblyExplodeIsActive = true
            verify(!aDistance.enabled)
            measurements.assemblyExplodeIsActive = false
        }

        function test_menuEntriesFollowTheSelection() {
            // Nothing selected and nothing in the tree: only ghosts and the
            // properties act.
            verify(!menu.isEntryEnabled("hide"))
            verify(!menu.isEntryEnabled("showOnly"))
            verify(!menu.isEntryEnabled("showAll"))
            verify(!menu.isEntryEnabled("clearSelection"))
            verify(!menu.isEntryEnabled("manipulate"))
            verify(menu.isEntryEnabled("displayGhosts"))
            var aGhosts = testContextMenu.ghostHidden
            menu.openAt(10, 10)
            verify(menu.visible)
            menu.entryTriggered("displayGhosts")
            compare(testContextMenu.ghostHidden, !aGhosts)
            menu.entryTriggered("displayGhosts")
            compare(testContextMenu.ghostHidden, aGhosts)
            menu.entryTriggered("manipulate")
            verify(testContextMenu.manipulatorEnabled, "the entry asks for a manipulation")
            testContextMenu.manipulatorEnabled = false
            menu.close()
            verify(!menu.visible)
        }
    }
}
