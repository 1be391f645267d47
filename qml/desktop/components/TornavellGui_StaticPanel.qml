import QtQuick 2.8

// A page of a side panel; it names the analytics screen when it gets focus.
FocusScope {
    id: panel

    property string screenName: ""
    property string title: qsTr("No title")
    property var additionalOptionsModel: null

    implicitWidth: 350 * contextScale
    implicitHeight: 350 * contextScale

    onActiveFocusChanged: {
        if (activeFocus && screenName !== "" && typeof analytics !== "undefined" && analytics) {
            analytics.screenName = screenName
        }
    }
}
