#include <DXFBase_PairChecker.hxx>

#include <DXFBase_PairReader.hxx>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace velto {
namespace internal {

size_t DXFBase_PairChecker::Check (const char* theData, size_t theSize, std::string& theMessage)
{
    theMessage.clear();
    if (!theData || theSize == 0) {
        return theSize;
    }
    // What the reader skips before the first pair of a text drawing; the
    // lines skipped still count for the line numbers told.
    const bool isBinary = DXFBase_PairReader::IsBinary (theData, theSize);
    size_t     aStart   = !isBinary && theSize >= 3 && std::memcmp (theData, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
    size_t     aLines   = 0;
    while (!isBinary && aStart < theSize && std::isspace (static_cast<unsigned char> (theData[aStart]))) {
        aLines += theData[aStart] == '\n' ? 1 : 0;
        ++aStart;
    }
    DXFBase_PairReader aPairs (theData + aStart, theSize - aStart);
    size_t             aWhole = aStart; // where the entity being read starts
    size_t             aLast  = aLines; // the last line of a whole pair
    while (aPairs.Next()) {
        const int aCode = aPairs.GroupCode();
        if (aCode < 0 || aCode > MaxGroupCode) {
            std::string aText (aPairs.Code().substr (0, 40));
            std::replace_if (aText.begin(), aText.end(), [] (char c) { return static_cast<unsigned char> (c) < 0x20; }, '?');
            const std::string aPlace = isBinary ? aPairs.Place() : "line " + std::to_string (aLines + aPairs.Line());
            theMessage = "DXF: " + aPlace + " holds no group code (\"" + aText + "\"): the rest of the drawing is left out";
            return aWhole;
        }
        aLast = aLines + aPairs.Line() + 1;
        if (aCode == 0) {
            if (aPairs.Value() == "EOF") {
                return theSize;
            }
            aWhole = aStart + aPairs.Start();
        }
    }
    if (isBinary) {
        theMessage = "DXF: the binary drawing ends without EOF at byte " + std::to_string (aPairs.Start()) + ": the file is cut short";
        return aWhole;
    }
    // A group code without its value is the last line of a file cut short
    // too; a 0 there still ends the entity before it.
    if (aPairs.Position() > aPairs.Start()) {
        aLast = aLines + aPairs.Line();
        if (aPairs.GroupCode() == 0) {
            aWhole = aStart + aPairs.Start();
        }
    }
    theMessage = "DXF: the drawing ends without EOF after line " + std::to_string (aLast) + ": the file is cut short";
    return aWhole;
}

} // namespace internal
} // namespace velto
