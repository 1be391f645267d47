import QtQuick 2.8
import TornavellGui 1.2
import "../components"

// The page of an entry whose plug-in cannot be loaded or offers no options.
TornavellGui_OptionsBase {
    implicitHeight: row.height + 2 * contextMargin

    Row {
        id: row
        x: contextMargin
        y: contextMargin
        spacing: contextMargin
        TornavellGui_Image {
            width: 3 * contextMargin
            height: width
            source: Theme.iconInformation
        }
        Text {
            text: qsTr("Cannot load plugin")
            color: Theme.universalBaseHighColor
            font.pointSize: contextFontSize
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
