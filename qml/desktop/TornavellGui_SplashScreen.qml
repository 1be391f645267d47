import QtQuick 2.8
import QtQuick.Window 2.2
import QtGraphicalEffects 1.0
import TornavellGui 1.2

// The splash window: the logo over a blurred copy of the screen behind it.
Window {
    id: splash
    objectName: "splashScreen"

    title: "Tornavell"
    color: "transparent"
    modality: Qt.ApplicationModal
    flags: Qt.SplashScreen
    width: screenBehind.sourceSize.width
    height: screenBehind.sourceSize.height
    x: (Screen.width - width) / 2
    y: (Screen.height - height) / 2

    Rectangle {
        id: background
        anchors.fill: parent
        color: Theme.splashScreenBackground
    }
    Image {
        id: screenBehind
        anchors.fill: parent
        source: "image://screenprovider/icon"
        sourceSize.width: 1146 * contextScale
        sourceSize.height: 600 * contextScale
        visible: false
        cache: false
    }
    GaussianBlur {
        anchors.fill: parent
        source: screenBehind
        radius: 16
        samples: 33
        deviation: 25
        opacity: 0.15
    }
    Image {
        anchors.centerIn: parent
        width: Math.min(parent.width, 400 * contextScale)
        height: width / 3
        fillMode: Image.PreserveAspectFit
        source: Theme.iconSplashScreen
    }

    Component.onCompleted: visible = true
}
