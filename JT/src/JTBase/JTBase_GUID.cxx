/*
 * Converts 16-byte identifiers to and from dashed hexadecimal text. The constructor fills the
 * bytes from the last to the first, while ToString walks them forward and puts its dashes at the
 * same four places, so printed text parses back to equal bytes.
 */
#include <JTBase_GUID.hxx>

#include <ostream>

namespace velto {
namespace internal {

namespace {

// Any other character counts as 0, so malformed text still gives a GUID and raises no error.
int JTBase_GUID_HexValue (char theChar)
{
    if (theChar >= '0' && theChar <= '9') {
        return theChar - '0';
    }
    if (theChar >= 'a' && theChar <= 'f') {
        return theChar - 'a' + 10;
    }
    if (theChar >= 'A' && theChar <= 'F') {
        return theChar - 'A' + 10;
    }
    return 0;
}

} // namespace

JTBase_GUID::JTBase_GUID (const char* theText)
{
    // Cleared first because null or short text leaves the leading bytes unwritten: "ff" sets byte
    // 15 to 0xff and the rest stay 0.
    std::memset (myBytes, 0, sizeof (myBytes));
    if (!theText) {
        return;
    }
    size_t aLength = 0;
    while (aLength < 63 && theText[aLength] != '\0') {
        ++aLength;
    }
    // From the end backwards, two digits a byte; separators stand before
    // bytes 10, 8, 6 and 4.
    long aPos = static_cast<long> (aLength) - 1;
    for (int aByte = 15; aByte >= 0 && aPos >= 1; --aByte) {
        const int aLow  = JTBase_GUID_HexValue (theText[aPos]);
        const int aHigh = JTBase_GUID_HexValue (theText[aPos - 1]);
        myBytes[aByte]  = static_cast<unsigned char> ((aHigh << 4) | aLow);
        aPos -= 2;
        // In 36-character text byte 10 takes positions 24 and 25, which leaves aPos on the dash at
        // 23; the extra step moves it to 22.
        if (aByte == 10 || aByte == 8 || aByte == 6 || aByte == 4) {
            --aPos;
        }
    }
}

const JTBase_GUID& JTBase_GUID::Null()
{
    static const JTBase_GUID THE_NULL;
    return THE_NULL;
}

std::string JTBase_GUID::ToString() const
{
    static const char THE_DIGITS[] = "0123456789abcdef";
    std::string aText;
    aText.reserve (36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            aText.push_back ('-');
        }
        aText.push_back (THE_DIGITS[myBytes[i] >> 4]);
        aText.push_back (THE_DIGITS[myBytes[i] & 0xf]);
    }
    return aText;
}

std::ostream& operator<< (std::ostream& theStream, const JTBase_GUID& theGuid)
{
    return theStream << theGuid.ToString();
}

} // namespace internal
} // namespace velto
