#ifndef _ParaTest_HeaderFile
#define _ParaTest_HeaderFile

// Helpers shared by the XT tests: parsing bytes and files, writing models,
// small hand-built transmit files, and the shared real file.

#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_StreamBuffer.hxx>
#include <ParaBase_BinaryDataParser.hxx>
#include <ParaBase_Formatter.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_NeutralBinaryDataFormatter.hxx>
#include <ParaBase_Parser.hxx>
#include <ParaBase_TextDataFormatter.hxx>
#include <ParaBase_TextDataParser.hxx>
#include <Para_Writer_Private.hxx>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ParaTest {

using namespace velto::internal;

//! The shared real transmit file.
inline std::string RealFilePath()
{
    return VeltoTest::DataPath ("xt/native-rgb-box.x_t");
}

inline std::string ReadFile (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aFile), std::istreambuf_iterator<char>());
}

//! Parses bytes; the parser keeps the model.
inline bool Parse (ParaBase::Parser& theParser, const std::string& theBytes, bool theSkipHeader = false)
{
    std::istringstream aStream (theBytes);
    return theParser.Parse (aStream, theSkipHeader);
}

//! The model written as a transmit file; empty when Format fails.
inline std::string Write (const std::shared_ptr<ParaBase_Model>& theModel, ParaBase_Formatter::FileFormat theFormat,
                          bool theSkipHeader = false, bool* theIsOk = nullptr)
{
    ParaBase_Formatter aFormatter (Para_Writer_Private::GetDriverTable());
    std::ostringstream aStream;
    const bool         isOk = aFormatter.Format (theModel, theFormat, aStream, theSkipHeader);
    if (theIsOk) {
        *theIsOk = isOk;
    }
    return isOk ? aStream.str() : std::string();
}

//! The bytes of a buffer.
inline std::string Bytes (const Base_StreamBuffer& theBuffer)
{
    std::ostringstream aStream;
    theBuffer.Write (aStream);
    return aStream.str();
}

//! Hexadecimal of bytes, upper case, without separators.
inline std::string Hex (const std::string& theBytes)
{
    static const char THE_DIGITS[] = "0123456789ABCDEF";
    std::string       aText;
    for (const unsigned char c : theBytes) {
        aText.push_back (THE_DIGITS[c >> 4]);
        aText.push_back (THE_DIGITS[c & 15]);
    }
    return aText;
}

//! A text transmit file without a header: "T", the version text, the key,
//! the user field size, then theRecords (tokens as written) and the
//! terminator.
inline std::string TextFile (const std::string& theKey, const std::string& theRecords,
                             const std::string& theVersion = ": TRANSMIT FILE created by modeller version 1300000")
{
    return "T" + std::to_string (theVersion.size()) + " " + theVersion + std::to_string (theKey.size()) + " " + theKey
         + "0 " + theRecords + "1 0\n";
}

//! Replaces the first occurrence of theFrom by theTo (same length), the
//! line breaks of a text file inside the occurrence left where they are.
inline bool ReplaceInFile (std::string& theBytes, const std::string& theFrom, const std::string& theTo)
{
    for (size_t aStart = 0; aStart < theBytes.size(); ++aStart) {
        std::vector<size_t> aPlaces;
        for (size_t i = aStart; i < theBytes.size() && aPlaces.size() < theFrom.size(); ++i) {
            if (theBytes[i] == '\n' && !aPlaces.empty()) {
                continue;
            }
            if (theBytes[i] != theFrom[aPlaces.size()]) {
                break;
            }
            aPlaces.push_back (i);
        }
        if (aPlaces.size() == theFrom.size()) {
            for (size_t k = 0; k < aPlaces.size(); ++k) {
                theBytes[aPlaces[k]] = theTo[k];
            }
            return true;
        }
    }
    return false;
}

} // namespace ParaTest

#endif
