import QtQuick 2.8
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4 as S1
import QtQml.Models 2.2
import TornavellGui 1.2

// A multi-selection tree over a tree model (roles "label", "iconPath",
// "itemState": checked 0, unchecked 1, partially checked 2, loading 3).
// Selection changes go to the model's itemsSelectionChanged; the model's
// needExpand, needCollapse, needSelect, clearSelection and
// needChangePositionView are followed.
C1.TreeView {
    id: control

    // A row whose role noCheckBoxRole is true shows no check box; a row
    // whose role buttonRole is true shows a button that emits buttonClicked.
    property int noCheckBoxRole: -1
    // Whether the rows without a check box may be used.
    property bool noCheckBoxRowsEnabled: true
    property int buttonRole: -1
    property url buttonIcon: ""

    signal contextMenuRequired(int x, int y)
    signal itemStateClicked(var theIndex, int theState)
    signal buttonClicked(var theIndex)

    function roleIsSet(theIndex, theRole) {
        return theRole >= 0 && control.model && theIndex && theIndex.valid ? control.model.data(theIndex, theRole) === true : false
    }

    function itemState(theIndex) {
        return control.model && theIndex && theIndex.valid ? control.model.data(theIndex, 262) : 1
    }
    // theState: the row's "itemState" role, which the binding follows (a
    // call of the model's data() is not followed: the icon would keep the
    // state the row had when it was made).
    function stateIcon(theValue, theState) {
        if (theValue === undefined) {
            return ""
        }
        return theState === 0 ? Theme.iconStructureVisible : theState === 2 ? Theme.iconStructurePartiallyVisible
             : theState === 3 ? Theme.iconLoading : Theme.iconStructureInvisible
    }

    headerVisible: false
    alternatingRowColors: false
    backgroundVisible: true
    selectionMode: C1.SelectionMode.ExtendedSelection
    frameVisible: false

    selection: ItemSelectionModel {
        id: selectionModel
        model: control.model
        property var previous: []
        onSelectionChanged: {
            var aCurrent = selectedIndexes
            if (control.model && control.model.itemsSelectionChanged) {
                control.model.itemsSelectionChanged(previous, aCurrent)
            }
            previous = aCurrent
        }
    }

    Connections {
        target: control.model
        ignoreUnknownSignals: true
        onNeedExpand: control.expand(theIndex)
        onNeedCollapse: control.collapse(theIndex)
        onNeedSelect: selectionModel.select(theIndex, ItemSelectionModel.Select)
        onClearSelection: selectionModel.clearSelection()
        onNeedChangePositionView: control.__listView.positionViewAtIndex(control.__listView.currentIndex, ListView.Contain)
    }

    C1.TableViewColumn {
        role: "label"
        width: control.viewport.width
        delegate: Row {
            spacing: contextMargin / 2
            enabled: control.noCheckBoxRowsEnabled || !control.roleIsSet(styleData.index, control.noCheckBoxRole)
            opacity: enabled ? 1 : 0.5
            TornavellGui_Image {
                width: 2 * contextMargin
                height: width
                anchors.verticalCenter: parent.verticalCenter
                visible: !control.roleIsSet(styleData.index, control.noCheckBoxRole)
                source: control.stateIcon(styleData.value, model ? model.itemState : 1)
                MouseArea {
                    anchors.fill: parent
                    onClicked: control.itemStateClicked(styleData.index, control.itemState(styleData.index))
                }
            }
            TornavellGui_Label {
                text: styleData.value === undefined ? "" : styleData.value
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                isOnLight: Theme.structureItemTextOnLight
                anchors.verticalCenter: parent.verticalCenter
            }
            TornavellGui_Image {
                width: 2 * contextMargin
                height: width
                anchors.verticalCenter: parent.verticalCenter
                visible: styleData.value !== undefined && control.roleIsSet(styleData.index, control.buttonRole)
                source: control.buttonIcon
                MouseArea {
                    anchors.fill: parent
                    onClicked: control.buttonClicked(styleData.index)
                }
            }
        }
    }

    rowDelegate: TornavellGui_RowDelegate {
        height: 4 * contextMargin
    }

    style: S1.TreeViewStyle {
        backgroundColor: Theme.panelBgColorDefault
        branchDelegate: TornavellGui_Image {
            width: 2 * contextMargin
            height: width
            source: styleData.isExpanded ? Theme.iconStructureBranchExpanded : Theme.iconStructureBranch
        }
        handle: Rectangle {
            implicitWidth: 2 * contextMargin
            implicitHeight: 2 * contextMargin
            color: styleData.pressed ? Theme.universalBaseMediumColor : Theme.universalChromeHighColor
        }
        scrollBarBackground: Rectangle {
            implicitWidth: 2 * contextMargin
            implicitHeight: 2 * contextMargin
            color: Theme.universalChromeLowColor
        }
        incrementControl: Item { }
        decrementControl: Item { }
    }

    onDoubleClicked: isExpanded(index) ? collapse(index) : expand(index)

    Keys.onRightPressed: if (currentIndex.valid) expand(currentIndex)
    Keys.onLeftPressed: if (currentIndex.valid) collapse(currentIndex)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: {
            if (!selectionModel.hasSelection) {
                var anIndex = control.indexAt(mouse.x, mouse.y)
                if (anIndex.valid) {
                    selectionModel.select(anIndex, ItemSelectionModel.ClearAndSelect)
                }
            }
            control.contextMenuRequired(mouse.x, mouse.y)
        }
    }
}
