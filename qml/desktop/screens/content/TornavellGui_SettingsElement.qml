import QtQuick 2.8

// The base of the settings pages.
Rectangle {
    signal updated()

    color: "transparent"
}
