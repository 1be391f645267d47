import QtQuick 2.8
import QtGraphicalEffects 1.0

// A coloured panel with a drop shadow on the chosen sides and, with a blur
// source, a blurred copy of what lies behind it.
FocusScope {
    id: control

    property color color: "white"
    property real shadowWidth: 2 * contextMargin
    property bool leftShadow: false
    property bool rightShadow: true
    property bool topShadow: false
    property bool bottomShadow: false
    property Item blurSourceItem: null

    Item {
        id: shadowSource
        anchors.fill: parent
        anchors.leftMargin: control.leftShadow ? 0 : control.shadowWidth
        anchors.rightMargin: control.rightShadow ? 0 : control.shadowWidth
        anchors.topMargin: control.topShadow ? 0 : control.shadowWidth
        anchors.bottomMargin: control.bottomShadow ? 0 : control.shadowWidth
        visible: false
        Rectangle { anchors.fill: parent; color: "black" }
    }
    DropShadow {
        anchors.fill: shadowSource
        source: shadowSource
        radius: control.shadowWidth
        samples: 24
        color: "#80000000"
        visible: control.leftShadow || control.rightShadow || control.topShadow || control.bottomShadow
    }
    ShaderEffectSource {
        id: blurSource
        anchors.fill: parent
        sourceItem: control.blurSourceItem
        sourceRect: control.blurSourceItem ? Qt.rect(control.x, control.y, control.width, control.height) : Qt.rect(0, 0, 0, 0)
        visible: false
        live: true
    }
    FastBlur {
        anchors.fill: parent
        source: blurSource
        radius: 140
        visible: control.blurSourceItem !== null
    }
    Rectangle {
        anchors.fill: parent
        color: control.color
    }
}
