#ifndef _IFCTestText_HeaderFile
#define _IFCTestText_HeaderFile

// Reading written files back as text.

#include <fstream>
#include <sstream>
#include <string>

namespace IFCTest {

inline std::string ReadAll (const std::string& thePath)
{
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

//! How often theWord stands in theText, overlaps counted.
inline size_t Count (const std::string& theText, const std::string& theWord)
{
    size_t aCount = 0;
    for (size_t aPos = theText.find (theWord); aPos != std::string::npos; aPos = theText.find (theWord, aPos + 1)) {
        ++aCount;
    }
    return aCount;
}

} // namespace IFCTest

#endif
