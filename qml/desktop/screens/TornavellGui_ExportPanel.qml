import QtQuick 2.8
import TornavellGui 1.2
import "../components"
import "../../js/AnalyticsConfig.js" as AnalyticsConfig

// The export page of the floating panel: the save dialog over the chosen
// format's filter, whose acceptance exports to the chosen file.
TornavellGui_StaticPanel {
    id: panel
    objectName: "exportPanel"

    property var settings: null

    signal exportToFile(var theUrl)
    signal openOptions(string theExporterName)

    title: qsTr("Export")
    screenName: AnalyticsConfig.exportScreen

    function openDialog() {
        if (typeof exportFileDialog === "undefined") {
            return
        }
        if (exportPanelModel && exportPanelModel.selectedFormatIndex !== -1) {
            exportFileDialog.nameFilters = exportPanelModel.selectedFormatsFilterNames()
        }
        var aHandler = function () {
            panel.exportToFile(exportFileDialog.fileUrl)
        }
        exportFileDialog.accepted.connect(aHandler)
        exportFileDialog.open()
        exportFileDialog.accepted.disconnect(aHandler)
    }

    TornavellGui_P1Button {
        objectName: "exportButton"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        text: qsTr("Export")
        onClicked: panel.openDialog()
    }
}
