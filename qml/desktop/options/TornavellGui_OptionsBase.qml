import QtQuick 2.8

// The base of every options page: it tells of each change the user makes.
Item {
    signal updated()

    width: parent ? parent.width : implicitWidth
}
