import QtQuick 2.8
import QtQuick.Controls 2.1
import TornavellGui 1.2
import "../../components"

// The general settings: the values the application reads and stores.
TornavellGui_StaticPanel {
    id: page
    objectName: "generalSettings"

    property bool multiCores: true
    property bool isCollectAnalytics: false
    property bool isCheckNews: false
    property bool ghostHidden: true
    property bool highlightEnabled: false
    property bool delayedDisplayEnabled: false
    property int viewerMouserControl: 4
    property int brepMeshGranularityIndex: 0
    property int lengthUnits: 0
    property var analyticsSource: typeof mainWindow !== "undefined" ? mainWindow : null
    property bool locked: analyticsSource ? analyticsSource.locked : false

    signal updated()

    title: qsTr("General")

    onMultiCoresChanged: updated()
    onIsCollectAnalyticsChanged: updated()
    onIsCheckNewsChanged: updated()
    onGhostHiddenChanged: updated()
    onHighlightEnabledChanged: updated()
    onDelayedDisplayEnabledChanged: updated()
    onViewerMouserControlChanged: updated()
    onBrepMeshGranularityIndexChanged: updated()

    Connections {
        target: page.analyticsSource
        ignoreUnknownSignals: true
        onStateOfAnalyticsChanged: {
            page.isCollectAnalytics = page.analyticsSource.stateOfAnalytics === 1
            // Yes to the first-start question allows the site's news and
            // release checks too; no leaves them as they are.
            if (page.analyticsSource.stateOfAnalytics === 1)
                page.isCheckNews = true
            page.updated()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        ScrollBar.vertical: TornavellGui_ScrollBar { id: scrollBar; objectName: "generalSettingsScrollBar" }
        // Short of the scroll bar, which lies over the right edge: the
        // descriptions' last words ran under it.
        Column {
            id: column
            width: parent.width - (scrollBar.visible ? scrollBar.width : 0)
            spacing: contextMargin

            TornavellGui_GroupBox {
                width: parent.width
                title: qsTr("Multithreading")
                Column {
                    width: parent.width
                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("Improve application performance on multi-core systems by using parallel computations. Set this option to \"On\" to achieve maximum performance.")
                    }
                    TornavellGui_Switch {
                        objectName: "multiCoresSwitch"
                        text: checked ? qsTr("On") : qsTr("Off")
                        checked: page.multiCores
                        onToggled: page.multiCores = checked
                    }
                }
            }
            TornavellGui_GroupBox {
                width: parent.width
                title: qsTr("Analytics")
                Column {
                    width: parent.width
                    TornavellGui_Label {
                        width: parent.width
                        textFormat: Text.StyledText
                        text: qsTr("Enable collection of non-personal data (number of clicks, workflows, processing time, etc) to help improve user experience. Refer to ")
                              + "<a href=\"" + (typeof companyUrl !== "undefined" ? companyUrl : "") + "/company/privacy-policy.html\">"
                              + qsTr("privacy policy") + "</a>."
                        onLinkActivated: Qt.openUrlExternally(link)
                    }
                    TornavellGui_Switch {
                        objectName: "analyticsSwitch"
                        text: checked ? qsTr("On") : qsTr("Off")
                        checked: page.isCollectAnalytics
                        onToggled: {
                            page.isCollectAnalytics = checked
                            // The switch answers the window's question too.
                            if (page.analyticsSource) {
                                page.analyticsSource.stateOfAnalytics = checked ? 1 : 0
                            }
                        }
                    }
                }
            }
            TornavellGui_GroupBox {
                width: parent.width
                title: qsTr("News and updates")
                Column {
                    width: parent.width
                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("Look up the latest news and new releases on the maker's web site.")
                    }
                    TornavellGui_Switch {
                        objectName: "newsSwitch"
                        text: checked ? qsTr("On") : qsTr("Off")
                        checked: page.isCheckNews
                        onToggled: page.isCheckNews = checked
                    }
                }
            }
            TornavellGui_GroupBox {
                width: parent.width
                title: qsTr("3D viewer mouse button")
                Column {
                    width: parent.width
                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("The button that controls 3D view operations - rotation, zoom, etc.")
                    }
                    ButtonGroup { id: mouseGroup }
                    TornavellGui_RadioButton {
                        objectName: "leftButtonRadio"
                        text: qsTr("Left")
                        ButtonGroup.group: mouseGroup
                        checked: page.viewerMouserControl === 1
                        onClicked: page.viewerMouserControl = 1
                    }
                    TornavellGui_RadioButton {
                        objectName: "middleButtonRadio"
                        text: qsTr("Middle")
                        ButtonGroup.group: mouseGroup
                        checked: page.viewerMouserControl !== 1
                        onCheckedChanged: if (checked && page.viewerMouserControl === 1) page.viewerMouserControl = 4
                    }
                }
            }
            TornavellGui_GroupBox {
                width: parent.width
                title: qsTr("Ghost hidden objects")
                Column {
                    width: parent.width
                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("Displays hidden objects with semi-transparency to enhance visual navigation. If checked off, hidden objects will be fully erased from the scene.")
                    }
                    TornavellGui_Switch {
                        objectName: "ghostHiddenSwitch"
                        text: checked ? qsTr("On") : qsTr("Off")
                        checked: page.ghostHidden
                        onToggled: page.ghostHidden = checked
                    }
                }
            }
            TornavellGui_GroupBox {
                width: parent.width
                title: qsTr("Highlight")
                Column {
                    width: parent.width
                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("Enable the highlight of the object when hover over it.")
                    }
                    TornavellGui_Switch {
                        objectName: "highlightSwitch"
                        text: checked ? qsTr("On") : qsTr("Off")
                        checked: page.highlightEnabled
                        onToggled: page.highlightEnabled = checked
                    }
                }
            }
            TornavellGui_GroupBox {
                width: parent.width
                title: qsTr("Delayed display")
                Column {
                    width: parent.width
                    TornavellGui_Label {
                        width: parent.width
                        text: qsTr("Save time importing large assemblies by enabling delayed display. If checked on, 3D won't be displayed until you specify the exact elements to be displayed in 'Structure'.")
                    }
                    TornavellGui_Switch {
                        objectName: "delayedDisplaySwitch"
                        text: checked ? qsTr("On") : qsTr("Off")
                        checked: page.delayedDisplayEnabled
                        onToggled: page.delayedDisplayEnabled = checked
                    }
                }
            }
            TornavellGui_DropdownItem {
                width: parent.width
                text: qsTr("Advanced settings")
                state: "close"
                contentComponent: Component {
                    TornavellGui_GroupBox {
                        width: column.width
                        title: qsTr("B-Rep display quality")
                        Column {
                            width: parent.width
                            TornavellGui_Label {
                                width: parent.width
                                textFormat: Text.StyledText
                                text: qsTr("B-Rep representation is displayed with the help of mesh generated by visualization mesher.<br>Set required visualization mesher granularity.")
                            }
                            TornavellGui_ComboBox {
                                objectName: "brepQualityBox"
                                enabled: !page.locked
                                model: [qsTr("Coarse"), qsTr("Medium"), qsTr("Fine")]
                                currentIndex: page.brepMeshGranularityIndex
                                onActivated: page.brepMeshGranularityIndex = index
                            }
                        }
                    }
                }
            }
        }
    }
}
