import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2
import "../../components"

// A page of plug-in options: one drop-down per settings entry; an entry's
// page is made when its drop-down first opens, then filled from the
// plug-in object, and every change of it goes back there.
TornavellGui_StaticPanel {
    id: page

    property var model: []
    readonly property alias count: repeater.count

    function closeAllItems() {
        for (var i = 0; i < repeater.count; ++i) {
            repeater.itemAt(i).close()
        }
    }
    function openItem(theIndex) {
        var anItem = repeater.itemAt(theIndex)
        if (!anItem) {
            return
        }
        anItem.open()
        flick.contentY = Math.min(anItem.y, Math.max(0, flick.contentHeight - flick.height))
    }
    function labelAt(theIndex) {
        return theIndex >= 0 && theIndex < model.length ? model[theIndex].label : ""
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        ScrollBar.vertical: TornavellGui_ScrollBar { id: scrollBar }
        // Short of the scroll bar, which lies over the right edge.
        Column {
            id: column
            width: flick.width - (scrollBar.visible ? scrollBar.width : 0)
            spacing: contextMargin / 2
            Repeater {
                id: repeater
                model: page.model
                delegate: TornavellGui_DropdownItem {
                    id: dropdown
                    objectName: "settingsEntry_" + index
                    readonly property var entry: modelData
                    property bool wasOpened: false
                    width: column.width
                    text: entry.label
                    buttonTextStyle: "h3"
                    state: "close"
                    onOpened: {
                        if (!wasOpened) {
                            wasOpened = true
                            contentComponent = pageComponent
                        }
                    }
                    Component {
                        id: pageComponent
                        Loader {
                            width: dropdown.width
                            sourceComponent: dropdown.entry.itemComponent
                            onLoaded: {
                                dropdown.entry.reset(item)
                                item.updated.connect(function () { dropdown.entry.update(item) })
                            }
                        }
                    }
                }
            }
        }
    }
}
