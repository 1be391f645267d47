#include <DXFRM_ACISExtractor.hxx>

#include <cstdlib>

namespace velto {
namespace internal {

namespace DXFRM_ACISExtractorTools {

bool ReadLine (std::istream& theStream, std::string& theLine)
{
    if (!std::getline (theStream, theLine)) {
        return false;
    }
    if (!theLine.empty() && theLine.back() == '\r') {
        theLine.pop_back();
    }
    return true;
}

} // namespace DXFRM_ACISExtractorTools

std::string DXFRM_ACISExtractor::Extract (std::istream& theStream) const
{
    using DXFRM_ACISExtractorTools::ReadLine;
    std::string aLine;
    bool        isFound = false;
    while (!isFound && ReadLine (theStream, aLine)) {
        isFound = aLine == "AcDbModelerGeometry";
    }
    if (!isFound) {
        return std::string();
    }
    // The version's group code 70 and its value.
    ReadLine (theStream, aLine);
    ReadLine (theStream, aLine);
    std::string aText;
    std::string aValue;
    while (ReadLine (theStream, aLine)) {
        const long aCode = std::strtol (aLine.c_str(), nullptr, 10);
        if (aCode != 1 && aCode != 3) {
            break;
        }
        // One value line per code: a code 3 continues the text of the code 1 before it.
        if (!ReadLine (theStream, aValue)) {
            break;
        }
        aText += aLine;
        aText += '\n';
        aText += aValue;
        aText += '\n';
    }
    return aText;
}

} // namespace internal
} // namespace velto
