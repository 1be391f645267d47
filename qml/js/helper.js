.pragma library

// Small helpers shared by the desktop QML.

function removeUrlPrefix(theUrl) {
    var aText = theUrl.toString()
    if (Qt.platform.os === "windows") {
        aText = aText.replace(/\//g, "\\")
        aText = aText.replace("file:", "")
        aText = aText.replace("\\\\\\", "")
        return aText
    }
    aText = aText.replace("file:", "")
    return aText.replace("//", "")
}

function addUrlPrefix(thePath) {
    var aPath = thePath.toString().replace(/\\/g, "/").replace(/"/g, "")
    if (Qt.platform.os === "windows") {
        return aPath.indexOf("//") === 0 ? "file:" + aPath : "file:///" + aPath
    }
    return "file:" + "//" + aPath
}

function isDarkTextColor(bgColor) {
    return 0.299 * bgColor.r + 0.587 * bgColor.g + 0.114 * bgColor.b > 186 / 256
}

function isLong(theValue) {
    return Math.abs(theValue) > 1e5
}

function formatNumber(theValue, theFormat) {
    var aRounded = Math.round(theValue * 100) / 100
    return Number(aRounded).toLocaleString(Qt.locale(), theFormat, 2)
}

function formatMaybeLongNumber(theValue) {
    return formatNumber(theValue, isLong(theValue) ? "e" : "f")
}

function formatFileSize(theSize) {
    if (theSize === undefined) {
        return ""
    }
    var aUnits = ["B", "KB", "MB", "GB"]
    var aValue = theSize
    for (var i = 0; i < aUnits.length; ++i) {
        if (aValue < 1024) {
            return formatNumber(aValue, "f") + aUnits[i]
        }
        aValue = aValue / 1024
    }
    return ""
}

function maxTextRow(theText) {
    var aRows = theText.toString().split("\n")
    var aLongest = ""
    for (var i = 0; i < aRows.length; ++i) {
        if (aRows[i].length > aLongest.length) {
            aLongest = aRows[i]
        }
    }
    return aLongest
}

function fixExtention() {
}
