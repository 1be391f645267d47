import QtQuick 2.8
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.1
import TornavellGui 1.2

// A combo box with a chevron and a themed popup list.
T.ComboBox {
    id: control

    signal delegateClicked(int theIndex)

    implicitWidth: 20 * contextMargin
    implicitHeight: 5 * contextMargin
    padding: contextMargin
    leftPadding: 2 * contextMargin
    rightPadding: 2 * contextMargin + indicator.width
    font.pointSize: contextFontSize

    // As wide as its widest entry with the paddings and the chevron, for a
    // box whose entries are a list: a fixed width elides short words.
    readonly property real fittingWidth: {
        var anEntries = Array.isArray(model) ? model : []
        var aWidest = 0
        for (var anIndex = 0; anIndex < anEntries.length; ++anIndex) {
            var anEntry = anEntries[anIndex]
            var aText = textRole && typeof anEntry === "object" ? anEntry[textRole] : anEntry
            aWidest = Math.max(aWidest, entryMetrics.advanceWidth(String(aText)))
        }
        return Math.ceil(aWidest) + leftPadding + rightPadding + 2
    }
    FontMetrics {
        id: entryMetrics
        font: control.font
    }

    delegate: TornavellGui_ComboBoxItemDelegate {
        width: control.width
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
        isCurrent: control.currentIndex === index
        highlighted: control.highlightedIndex === index
        onClicked: control.delegateClicked(index)
    }

    indicator: TornavellGui_Image {
        x: control.width - width - contextMargin
        y: (control.height - height) / 2
        width: 2 * contextMargin
        height: width
        source: Theme.iconChevronDown + "/" + (control.enabled ? Theme.comboBoxTextColor : Theme.comboBoxTextColorDisabled)
    }

    contentItem: Text {
        text: control.displayText
        font: control.font
        color: control.enabled ? Theme.comboBoxTextColor : Theme.comboBoxTextColorDisabled
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: !control.enabled ? Theme.comboBoxBgColorDisabled : control.pressed ? Theme.comboBoxBgColorPressed : Theme.comboBoxBgColor
        border.width: Theme.comboBoxBorderWidth
        border.color: !control.enabled ? Theme.comboBoxBorderColorDisabled
                    : control.pressed ? Theme.comboBoxBorderColorPressed : Theme.comboBoxBorderColor
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.universalDefaultThickness
            visible: control.visualFocus
            color: Theme.comboBoxBgColorActiveFocus
            opacity: Theme.comboBoxBgColorActiveFocusOpacity
        }
    }

    popup: T.Popup {
        y: control.height
        width: control.width
        implicitHeight: Math.min(listView.contentHeight, 66 * contextMargin)
        padding: 0
        contentItem: ListView {
            id: listView
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollBar.vertical: TornavellGui_ScrollBar { }
        }
        background: Rectangle {
            color: Theme.comboBoxPopupBgColor
            border.width: Theme.comboBoxPopupBorderWidth
            border.color: Theme.comboBoxPopupBorderColor
        }
    }
}
