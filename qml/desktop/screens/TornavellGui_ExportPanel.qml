import QtQuick 2.8
import TornavellGui 1.3
import "../components"
import "../../js/AnalyticsConfig.js" as AnalyticsConfig

// The export page of the floating panel: the formats as tiles or as a list,
// the chosen one's save dialog, whose acceptance exports to the chosen file.
TornavellGui_StaticPanel {
    id: panel
    objectName: "exportPanel"

    property var settings: null
    // The formats (the application's export panel model).
    property var formats: typeof exportPanelModel !== "undefined" ? exportPanelModel : null
    readonly property bool isGrid: formats ? formats.viewMode === ExportPanelModel.GridViewMode : false
    property alias formatsView: formatsView

    signal exportToFile(var theUrl)
    signal openOptions(string theExporterName)

    title: qsTr("Export")
    screenName: AnalyticsConfig.exportScreen

    // The row chosen by a click: the model's selection follows.
    function choose(theIndex) {
        if (!formats || theIndex < 0) {
            return
        }
        formats.setData(formats.index(theIndex, 0), true, 259)
        formatsView.currentIndex = theIndex
        formats.selectedFormatIndex = theIndex
    }
    function openDialog() {
        if (typeof exportFileDialog === "undefined") {
            return
        }
        if (formats && formats.selectedFormatIndex !== -1) {
            exportFileDialog.nameFilters = formats.selectedFormatsFilterNames()
        }
        var aHandler = function () {
            panel.exportToFile(exportFileDialog.fileUrl)
        }
        exportFileDialog.accepted.connect(aHandler)
        exportFileDialog.open()
        exportFileDialog.accepted.disconnect(aHandler)
    }

    TornavellGui_SimpleButton {
        id: modeButton
        objectName: "exportViewModeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        text: panel.isGrid ? qsTr("List") : qsTr("Grid")
        onClicked: {
            if (panel.formats) {
                panel.formats.viewMode = panel.isGrid ? ExportPanelModel.ListViewMode : ExportPanelModel.GridViewMode
            }
        }
    }

    GridView {
        id: formatsView
        objectName: "exportFormatsView"
        anchors.top: modeButton.bottom
        anchors.bottom: exportButton.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: contextMargin
        clip: true
        model: panel.formats
        // A list is a grid of one column.
        cellWidth: panel.isGrid ? 10 * contextMargin : width
        cellHeight: panel.isGrid ? 10 * contextMargin : 4 * contextMargin
        currentIndex: panel.formats ? panel.formats.selectedFormatIndex : -1
        delegate: Rectangle {
            width: formatsView.cellWidth - contextMargin / 2
            height: formatsView.cellHeight - contextMargin / 2
            color: model.selected ? Theme.labeledIconButtonBgColorHightlight : "transparent"
            border.width: 1
            border.color: Theme.fontColorOnLight
            TornavellGui_Label {
                objectName: "formatText"
                anchors.centerIn: panel.isGrid ? parent : undefined
                anchors.verticalCenter: parent.verticalCenter
                x: panel.isGrid ? 0 : contextMargin
                // A long name in the list (IGES' with its two patterns) ran
                // past its row and the panel: it is set smaller to fit.
                width: panel.isGrid ? implicitWidth : parent.width - 2 * contextMargin
                fontSizeMode: panel.isGrid ? Text.FixedSize : Text.HorizontalFit
                minimumPointSize: Math.max(1, Math.floor(contextFontSize * 0.6))
                elide: Text.ElideMiddle
                text: panel.isGrid ? model.iconText : model.fullName
                wrapMode: Text.NoWrap
            }
            MouseArea {
                anchors.fill: parent
                onClicked: panel.choose(index)
                onDoubleClicked: {
                    panel.choose(index)
                    panel.openDialog()
                }
            }
        }
        Keys.onReturnPressed: panel.openDialog()
    }

    TornavellGui_P1Button {
        id: exportButton
        objectName: "exportButton"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        text: qsTr("Export")
        onClicked: panel.openDialog()
    }
}
