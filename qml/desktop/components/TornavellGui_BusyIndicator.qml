import QtQuick 2.8
import QtQuick.Controls 2.1

// The busy indicator, running while visible.
BusyIndicator {
    implicitWidth: 36 * contextScale
    implicitHeight: 36 * contextScale
    running: visible
}
