import QtQuick 2.8

// The start-up object: the splash window at once, the main window loaded
// behind it.
QtObject {
    id: root

    signal mainWindowLoaded()

    property alias mainWindow: mainWindowLoader.item
    property alias splashScreen: splashLoader.item
    property bool pendingShowStartPage: false

    function showMainWindow(showStartPage) {
        if (splashLoader.item) {
            doShowMainWindow(showStartPage)
        } else {
            pendingShowStartPage = showStartPage
            splashLoader.loaded.connect(function () { root.doShowMainWindow(root.pendingShowStartPage) })
        }
    }

    function doShowMainWindow(showStartPage) {
        if (uiMode === "desktop") {
            mainWindowLoader.loaded.connect(function () {
                if (mainWindowLoader.status !== Loader.Ready) {
                    return
                }
                if (showStartPage) {
                    mainWindowLoader.item.showStartPage()
                } else {
                    mainWindowLoader.item.showDocument()
                }
            })
            mainWindowLoader.source = "desktop/TornavellGui_MainWindow.qml"
        }
    }

    property Loader splashLoader: Loader {
        id: splashLoader
        asynchronous: false
        source: "desktop/TornavellGui_SplashScreen.qml"
    }

    property Loader mainWindowLoader: Loader {
        id: mainWindowLoader
        objectName: "mwloader"
        asynchronous: true
        onStatusChanged: {
            if (status === Loader.Ready) {
                if (splashLoader.item) {
                    splashLoader.item.close()
                }
                splashLoader.source = ""
                root.mainWindowLoaded()
            } else if (status === Loader.Error) {
                root.mainWindowLoaded()
            }
        }
    }
}
