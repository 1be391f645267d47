import QtQuick 2.8
import TornavellGui 1.2
import "components"
import "../js/AnalyticsConfig.js" as AnalyticsConfig

// The navigation bar: a menu button that shows the button texts, the first
// buttons of the model at the top, the others at the bottom. A model entry
// holds name, icon, kind ("floating", "leftPinned", "rightPinned"), show()
// and hide(); its button is kept in the entry's "button". The buttons are
// made by count and find their entry by index: a delegate's modelData is a
// copy of the entry, so neither its place in the model nor a write to it
// reaches the entry itself.
TornavellGui_ShadowedItem {
    id: panel
    objectName: "navigationPanel"

    property var model: []
    property int firstGroupCount: 5
    property bool showTexts: false
    property int openLeftIndex: -1
    property int openRightIndex: -1
    readonly property real collapsedWidth: 6 * contextMargin
    readonly property real expandedWidth: 25 * contextMargin

    color: Theme.navigationPanelBgColor
    rightShadow: true
    width: showTexts ? expandedWidth : collapsedWidth
    Behavior on width { TornavellGui_NumberAnimation { } }

    function attachButton(theIndex, theButton) {
        theButton.entryIndex = theIndex
        model[theIndex].button = theButton
    }
    function button(theIndex) {
        return theIndex >= 0 && theIndex < model.length ? model[theIndex].button : null
    }
    function isChecked(theIndex) {
        var aButton = button(theIndex)
        return aButton ? aButton.checked : false
    }
    function setChecked(theIndex, theValue) {
        var aButton = button(theIndex)
        if (aButton && aButton.checked !== theValue) {
            aButton.checked = theValue
        }
    }
    function anyCheckedOutsideRight(theExcept) {
        for (var i = 0; i < model.length; ++i) {
            if (i !== theExcept && model[i].kind !== "rightPinned" && isChecked(i)) {
                return true
            }
        }
        return false
    }
    function onButtonChecked(theIndex) {
        var anEntry = model[theIndex]
        if (anEntry.kind === "leftPinned") {
            openLeftIndex = theIndex
        } else if (anEntry.kind === "rightPinned") {
            openRightIndex = theIndex
        }
        if (anEntry.kind === "rightPinned") {
            // The floating panels close; an open left panel stays beside the
            // right one (unchecked here, it forgot itself before it could be
            // checked again, and Properties closed Structure).
            for (var i = 0; i < model.length; ++i) {
                if (i !== theIndex && model[i].kind !== "leftPinned") {
                    setChecked(i, false)
                }
            }
            if (openLeftIndex >= 0) {
                setChecked(openLeftIndex, true)
            }
        } else {
            for (var j = 0; j < model.length; ++j) {
                if (j !== theIndex && model[j].kind !== "rightPinned") {
                    setChecked(j, false)
                }
            }
        }
        anEntry.show()
    }
    function onButtonUnchecked(theIndex) {
        var anEntry = model[theIndex]
        if (anEntry.kind === "rightPinned") {
            if (openRightIndex === theIndex) {
                openRightIndex = -1
            }
            anEntry.hide()
        } else if (anEntry.kind === "leftPinned") {
            if (!anyCheckedOutsideRight(theIndex)) {
                anEntry.hide()
                openLeftIndex = -1
            }
        } else {
            if (!anyCheckedOutsideRight(theIndex) && openLeftIndex >= 0) {
                setChecked(openLeftIndex, true)
            }
            anEntry.hide()
        }
    }

    onActiveFocusChanged: {
        if (activeFocus) {
            if (typeof analytics !== "undefined" && analytics) {
                analytics.screenName = AnalyticsConfig.mainScreen
            }
        } else {
            showTexts = false
        }
    }

    Column {
        id: topColumn
        width: parent.width
        TornavellGui_NavigationPanelButton {
            objectName: "navigationMenuButton"
            width: parent.width
            text: qsTr("Menu")
            showText: panel.showTexts
            // The bar shows icons only until the menu opens it wide.
            tooltip: panel.showTexts ? "" : text
            checkable: false
            iconSource: Theme.iconMenu
            onClicked: {
                panel.showTexts = !panel.showTexts
                if (panel.showTexts && typeof analytics !== "undefined" && analytics) {
                    analytics.sendEvent(AnalyticsConfig.clicks, AnalyticsConfig.navPanelMenu, "", 0)
                }
            }
        }
        Repeater {
            model: Math.min(panel.firstGroupCount, panel.model.length)
            delegate: navigationButton
            onItemAdded: panel.attachButton(index, item)
        }
    }
    Column {
        anchors.bottom: parent.bottom
        width: parent.width
        Repeater {
            model: Math.max(0, panel.model.length - panel.firstGroupCount)
            delegate: navigationButton
            onItemAdded: panel.attachButton(panel.firstGroupCount + index, item)
        }
    }

    Component {
        id: navigationButton
        TornavellGui_NavigationPanelButton {
            id: aButton
            property int entryIndex: -1
            readonly property var entry: entryIndex >= 0 && entryIndex < panel.model.length ? panel.model[entryIndex] : null
            objectName: entry ? "navigationButton_" + entry.name : ""
            width: parent ? parent.width : 0
            text: entry ? entry.text : ""
            showText: panel.showTexts
            // Its key, if it has one, even where the bar shows the text.
            tooltip: entry && entry.keys ? text + " (" + entry.keys + ")" : panel.showTexts ? "" : text
            iconSource: entry ? entry.icon : ""
            enabled: !entry || entry.enabled === undefined ? true : entry.enabled
            onCheckedChanged: {
                if (entryIndex >= 0) {
                    checked ? panel.onButtonChecked(entryIndex) : panel.onButtonUnchecked(entryIndex)
                }
            }
        }
    }
}
