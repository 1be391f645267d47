import QtQuick 2.12
import QtTest 1.2
import TornavellGui 1.3
import "qrc:/qml/desktop/screens"

// The export panel over the application's model of formats: tiles or
// lines, and the choice of a format.
Item {
    id: root
    width: 500
    height: 400

    TornavellGui_ExportPanel {
        id: panel
        anchors.fill: parent
    }

    TestCase {
        name: "ExportPanel"
        when: windowShown

        function texts() {
            var aTexts = []
            for (var i = 0; i < panel.formatsView.count; ++i) {
                panel.formatsView.currentIndex = i
                var anItem = panel.formatsView.currentItem
                aTexts.push(findChild(anItem, "formatText").text)
            }
            return aTexts
        }

        function test_listAndGridShowTheFormats() {
            compare(panel.formatsView.count, 3)
            panel.formats.viewMode = ExportPanelModel.ListViewMode
            compare(panel.isGrid, false)
            compare(texts(), ["STEP (*.stp *.step)", "Stereolithography (*.stl)", "Foo (*.foo)"])
            var aButton = findChild(panel, "exportViewModeButton")
            aButton.clicked()
            compare(panel.formats.viewMode, ExportPanelModel.GridViewMode)
            compare(panel.isGrid, true)
            compare(texts(), ["STEP", "STL", "Undef"])
            verify(panel.formatsView.cellWidth < panel.formatsView.width, "tiles stand side by side")
            aButton.clicked()
            compare(panel.formats.viewMode, ExportPanelModel.ListViewMode)
        }

        function test_aClickChoosesTheFormatAndItsFilter() {
            panel.formats.selectedFormatIndex = -1
            compare(panel.formats.selectedFormatsFilterNames(), [])
            compare(panel.formats.selectedFormatExporterName(), "")
            panel.formatsView.currentIndex = 1
            mouseClick(panel.formatsView.currentItem)
            compare(panel.formats.selectedFormatIndex, 1)
            compare(panel.formats.selectedFormatsFilterNames(), ["STL files (*.stl)"])
            compare(panel.formats.selectedFormatExporterName(), "STL")
            compare(panel.formats.data(panel.formats.index(1, 0), 259), true)
            panel.formatsView.currentIndex = 0
            mouseClick(panel.formatsView.currentItem)
            compare(panel.formats.data(panel.formats.index(1, 0), 259), false, "the selection moved")
            compare(panel.formats.selectedFormatExporterName(), "STEP")
        }
    }
}
