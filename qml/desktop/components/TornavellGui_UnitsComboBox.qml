import QtQuick 2.8
import TornavellGui 1.2

// A choice of length or angle units in the order of the settings; the
// document keeps every box of one kind on the same choice.
TornavellGui_ComboBox {
    id: control

    property bool isAngle: false

    signal updated()

    // As wide as its widest unit with the paddings and the chevron: a
    // fixed width left no room for the text at all.
    width: Math.ceil(Math.max.apply(null, model.map(function (theUnit) { return unitMetrics.advanceWidth(theUnit) })))
           + leftPadding + rightPadding + 2
    model: isAngle ? ["deg", "rad"] : ["mm", "cm", "m", "in", "ft", "yd"]

    FontMetrics {
        id: unitMetrics
        font: control.font
    }
    onActivated: {
        currentIndex = index
        updated()
    }
}
