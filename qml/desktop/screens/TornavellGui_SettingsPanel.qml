import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2
import "../components"
import "content"
import "../../js/AnalyticsConfig.js" as AnalyticsConfig

// The settings page of the floating panel: General, Importers, Exporters
// and Meshers.
TornavellGui_StaticPanel {
    id: panel
    objectName: "settingsPanel"

    property var stackView: null

    title: qsTr("Settings")
    screenName: AnalyticsConfig.settingsScreen

    readonly property var pages: [general, importers, exporters, meshers]

    function pushPage(theIndex) {
        if (stackView) {
            stackView.push(pages[theIndex])
        }
    }
    function matches(theEntries, theName) {
        if (theName === "" || !theEntries) {
            return -1
        }
        for (var i = 0; i < theEntries.length; ++i) {
            if (theEntries[i].label.indexOf(theName) >= 0) {
                return i
            }
        }
        return -1
    }
    function hasImportSettings(pluginName) {
        return matches(importers.model, pluginName) >= 0
    }
    function hasExportSettings(pluginName) {
        return matches(exporters.model, pluginName) >= 0
    }
    function openSettings(settingsIndex, pluginName) {
        var aPage = pages[settingsIndex]
        var anIndex = matches(aPage.model, pluginName)
        if (aPage.closeAllItems) {
            aPage.closeAllItems()
        }
        if (anIndex >= 0) {
            aPage.openItem(anIndex)
        }
        pushPage(settingsIndex)
    }

    TornavellGui_SettingsListView {
        id: groups
        width: parent.width
        model: [
            { "title": qsTr("General"), "icon": Theme.iconSettingsGeneral },
            { "title": qsTr("Importers"), "icon": Theme.iconSettingsImport },
            { "title": qsTr("Exporters"), "icon": Theme.iconSettingsExport },
            { "title": qsTr("Meshers"), "icon": Theme.iconSettingsMesh }
        ]
        onRowClicked: {
            if (typeof analytics !== "undefined" && analytics) {
                analytics.sendEvent(AnalyticsConfig.options, AnalyticsConfig.click, panel.pages[theIndex].title, 0)
            }
            panel.pushPage(theIndex)
        }
    }

    TornavellGui_SettingsGeneral {
        id: general
        visible: false
    }
    TornavellGui_SettingsPlugins {
        id: importers
        objectName: "importSettings"
        title: qsTr("Importers")
        visible: false
    }
    TornavellGui_SettingsPlugins {
        id: exporters
        objectName: "exportSettings"
        title: qsTr("Exporters")
        visible: false
    }
    TornavellGui_SettingsPlugins {
        id: meshers
        objectName: "meshSettings"
        title: qsTr("Meshers")
        visible: false
    }
}
