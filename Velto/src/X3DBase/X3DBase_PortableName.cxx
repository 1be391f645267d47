#include <X3DBase_PortableName.hxx>

namespace velto {
namespace internal {

std::string X3DBase_PortableName::Of (const std::string& theName)
{
    std::string aName;
    aName.reserve (theName.size());
    bool isInCharacter = false; // after the lead byte of a character of several bytes
    for (const char aChar : theName) {
        const unsigned char c = static_cast<unsigned char> (aChar);
        if ((c & 0xC0) == 0x80 && isInCharacter) {
            continue; // a continuation byte of the character already replaced
        }
        isInCharacter             = c >= 0xC0;
        const bool isPortable     = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        const bool isLeadingDigit = aName.empty() && c >= '0' && c <= '9';
        aName += (!isPortable || isLeadingDigit) ? '_' : aChar;
    }
    for (const char* aWord : { "DEF", "USE", "PROTO", "EXTERNPROTO", "IS", "ROUTE", "TO", "TRUE", "FALSE", "NULL" }) {
        if (aName == aWord) {
            aName += '_';
        }
    }
    return aName;
}

} // namespace internal
} // namespace velto
