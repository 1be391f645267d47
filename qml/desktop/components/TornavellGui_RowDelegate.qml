import QtQuick 2.8
import TornavellGui 1.2

// The row background of the tree view: shown only for selected rows.
Rectangle {
    color: styleData.selected ? Theme.structureTreeViewColorPressed
         : (styleData.alternate ? Theme.structureTreeViewColorAlternate : Theme.structureTreeViewColor)
    opacity: styleData.selected ? 0.5 : 1.0
    visible: styleData.selected
}
