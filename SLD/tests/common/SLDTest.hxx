#ifndef _SLDTest_HeaderFile
#define _SLDTest_HeaderFile

// Small helpers shared by the SolidWorks tests (one unity batch holds
// several test files: nothing here may be defined twice).

#include <Base_ByteView.hxx>
#include <SLDUtils_Types.hxx>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace SLDTest {

namespace vi = velto::internal;

inline std::string Text (const vi::SLDUtils_Bytes& theBytes)
{
    return std::string (theBytes.begin(), theBytes.end());
}

inline vi::SLDUtils_Bytes Bytes (const std::string& theText)
{
    return vi::SLDUtils_Bytes (theText.begin(), theText.end());
}

inline vi::Base_ByteView View (const std::vector<uint8_t>& theBytes)
{
    return vi::Base_ByteView (theBytes.data(), theBytes.data() + theBytes.size());
}

//! Text that compresses, over several windows of either decoder, with a
//! byte of any value now and then.
inline std::string SampleText (size_t theSize, unsigned theSeed = 7)
{
    std::string  aText;
    std::mt19937 aRandom (theSeed);
    while (aText.size() < theSize) {
        aText += "face " + std::to_string (aRandom() % 97) + " edge " + std::to_string (aRandom() % 13) + " ";
        if (aRandom() % 5 == 0) {
            aText.push_back (static_cast<char> (aRandom() % 256));
        }
    }
    aText.resize (theSize);
    return aText;
}

} // namespace SLDTest

#endif
