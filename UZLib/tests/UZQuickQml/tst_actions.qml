import QtQuick 2.12
import QtTest 1.2
import UZQuickLib.Internal 1.2

Item {
    id: root
    width: 200
    height: 100
    focus: true

    UZQuick_Action { id: find; actionId: 7; shortcut: "Ctrl+F" }
    UZQuick_Action { id: shaded; selectable: true }
    UZQuick_Action { id: wireframe; selectable: true }
    UZQuick_Action { id: hidden; selectable: true }
    // A handler that reads the signal's argument by its name, as the
    // program's own actions do.
    UZQuick_Action {
        id: body
        selectable: true
        property var seen: []
        onToggled: seen.push(checked)
    }
    UZQuick_ActionSwitcher { id: modes; actions: [shaded, wireframe, hidden] }

    SignalSpy { id: findSpy; target: find; signalName: "triggered" }
    SignalSpy { id: shadedToggled; target: shaded; signalName: "toggled" }

    TestCase {
        name: "Actions"
        when: windowShown

        function test_shortcutKeyClickTriggers() {
            root.forceActiveFocus()
            findSpy.clear()
            keyClick(Qt.Key_F, Qt.ControlModifier)
            compare(findSpy.count, 1)
            keyClick(Qt.Key_F)             // without the modifier: another key
            keyClick(Qt.Key_Control)       // a modifier alone
            compare(findSpy.count, 1)
            keyClick(Qt.Key_F, Qt.ControlModifier)
            compare(findSpy.count, 2)
        }

        function test_switcherKeepsOneSelected() {
            compare(modes.actions.length, 3)
            shaded.trigger()
            wireframe.trigger()
            verify(!shaded.selected)
            verify(wireframe.selected)
            verify(!hidden.selected)
            hidden.trigger()
            verify(!wireframe.selected)
            verify(hidden.selected)
            compare(shadedToggled.count, 1) // switched off without a toggle of its own
        }

        function test_toggledHandlerSeesItsArgument() {
            body.seen = []
            body.trigger()
            body.trigger()
            compare(body.seen, [true, false])
        }

        function test_disabledActionIgnoresItsShortcut() {
            find.enabled = false
            findSpy.clear()
            keyClick(Qt.Key_F, Qt.ControlModifier)
            compare(findSpy.count, 0)
            find.enabled = true
        }
    }
}
