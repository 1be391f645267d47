import QtQuick 2.8
import TornavellGui 1.2

// A choice of length or angle units in the order of the settings; the
// document keeps every box of one kind on the same choice.
TornavellGui_ComboBox {
    id: control

    property bool isAngle: false

    signal updated()

    width: fittingWidth
    model: isAngle ? ["deg", "rad"] : ["mm", "cm", "m", "in", "ft", "yd"]

    onActivated: {
        currentIndex = index
        updated()
    }
}
