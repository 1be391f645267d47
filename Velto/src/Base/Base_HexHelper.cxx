#include <Base_Helper.hxx>

#include <boost/algorithm/hex.hpp>

#include <cctype>
#include <iterator>
#include <sstream>

namespace velto {
namespace internal {

void Base_HexHelper::ToHexString (unsigned char theByte, std::string& theOut)
{
    static const char THE_DIGITS[] = "0123456789ABCDEF";
    theOut.push_back (THE_DIGITS[theByte >> 4]);
    theOut.push_back (THE_DIGITS[theByte & 0x0F]);
}

std::string Base_HexHelper::ToHexString (unsigned char theByte)
{
    std::string aRes;
    ToHexString (theByte, aRes);
    return aRes;
}

std::string Base_HexHelper::FromHexString (const std::string& theText)
{
    // White space only separates pairs; any other character opens a pair
    // with the one after it, so a stray blank inside a pair is bad input.
    std::string aPairs;
    aPairs.reserve (theText.size());
    for (size_t i = 0; i < theText.size();) {
        if (std::isspace (static_cast<unsigned char> (theText[i]))) {
            ++i;
            continue;
        }
        aPairs.push_back (theText[i]);
        if (i + 1 < theText.size()) {
            aPairs.push_back (theText[i + 1]);
        }
        i += 2;
    }
    std::string aRes;
    boost::algorithm::unhex (aPairs.begin(), aPairs.end(), std::back_inserter (aRes));
    return aRes;
}

uint64_t Base_HexHelper::HexToDec (const std::string& theText)
{
    std::istringstream aStream (theText);
    aStream.imbue (std::locale::classic());
    uint64_t aValue = 0;
    aStream >> std::hex >> aValue;
    return aStream.fail() ? 0 : aValue;
}

} // namespace internal
} // namespace velto
