import QtQuick 2.8

// An image rendered by its provider at the item's own size.
Image {
    sourceSize.width: width
    sourceSize.height: height
    fillMode: Image.PreserveAspectFit
}
