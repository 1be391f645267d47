import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2
import "../components"

// The software of other parties that the program uses and their licences,
// read from the attributions document (the one built in, unless one was
// installed beside the program).
TornavellGui_StaticPanel {
    id: panel
    objectName: "attributionsPanel"

    property string source: typeof attributionsLocation !== "undefined" ? attributionsLocation : ""
    property string document: ""

    title: qsTr("Attributions")

    function load() {
        if (document !== "" || source === "") {
            return
        }
        var aRequest = new XMLHttpRequest()
        aRequest.onreadystatechange = function() {
            if (aRequest.readyState === XMLHttpRequest.DONE) {
                panel.document = aRequest.responseText !== "" ? aRequest.responseText
                                                                : qsTr("The list of attributions cannot be read from %1.").arg(panel.source)
            }
        }
        aRequest.open("GET", source)
        aRequest.send()
    }

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: text.height
        clip: true
        ScrollBar.vertical: TornavellGui_ScrollBar { id: scrollBar }
        // Short of the scroll bar, which lies over the right edge.
        TornavellGui_Label {
            id: text
            objectName: "attributionsText"
            width: view.width - (scrollBar.visible ? scrollBar.width : 0)
            style: "h5"
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            text: panel.document
        }
    }
}
