/*
 * Appends tagged fields to one growing byte string. The field methods write a tag byte, then the
 * payload through the untagged helpers, and return the writer itself, so calls chain and the order
 * of calls is the order of bytes. Nothing is checked or patched afterwards, so malformed input can
 * be built too.
 */
#ifndef _ACISTestSab_HeaderFile
#define _ACISTestSab_HeaderFile

// Builds SAB bytes field by field, for inputs no program at hand writes.

#include <cstdint>
#include <cstring>
#include <string>

namespace ACISTest {

class SabWriter
{
public:
    std::string Data;

    // Shifting the unsigned value puts the low byte first whatever the host's byte order: 700
    // (0x2BC) gives BC 02 00 00, and -1 gives four FF bytes.
    SabWriter& Raw (int32_t theValue)
    {
        for (int i = 0; i < 4; ++i) {
            Data.push_back (static_cast<char> ((static_cast<uint32_t> (theValue) >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    SabWriter& Byte (int theValue)
    {
        Data.push_back (static_cast<char> (theValue));
        return *this;
    }
    SabWriter& RawReal (double theValue)
    {
        // The bits are copied into an integer so that the shifts can emit them low byte first; 1.0
        // ends in F0 3F.
        uint64_t aBits = 0;
        std::memcpy (&aBits, &theValue, 8);
        for (int i = 0; i < 8; ++i) {
            Data.push_back (static_cast<char> ((aBits >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    SabWriter& Long (int32_t theValue) { return Byte (4).Raw (theValue); }
    SabWriter& Real (double theValue) { return Byte (6).RawReal (theValue); }
    //! Tag 7 (length byte), 8 (16 bits) or 9 (32 bits); theLength overrides
    //! the announced length.
    SabWriter& String (const std::string& theText, int theTag = 7, int64_t theLength = -1)
    {
        // Only the announced count changes, theText is still appended whole: String ("abc", 8, 10)
        // gives 08 0A 00 61 62 63, ten bytes announced and three present.
        const uint64_t aLength = theLength < 0 ? theText.size() : static_cast<uint64_t> (theLength);
        Byte (theTag);
        const int aWidth = theTag == 7 ? 1 : (theTag == 8 ? 2 : 4);
        for (int i = 0; i < aWidth; ++i) {
            Data.push_back (static_cast<char> ((aLength >> (8 * i)) & 0xFF));
        }
        Data += theText;
        return *this;
    }
    // The length takes one byte, so the text must stay within 255 bytes; LongIdent has four bytes
    // for it.
    SabWriter& Ident (const std::string& theText) { return Byte (13).Byte (static_cast<int> (theText.size())).Text (theText); }
    SabWriter& NamePart (const std::string& theText) { return Byte (14).Byte (static_cast<int> (theText.size())).Text (theText); }
    SabWriter& LongIdent (const std::string& theText)
    {
        return Byte (18).Raw (static_cast<int32_t> (theText.size())).Text (theText);
    }
    SabWriter& Pointer (int32_t theNumber) { return Byte (12).Raw (theNumber); }
    SabWriter& Logical (bool theValue) { return Byte (theValue ? 10 : 11); }
    SabWriter& Position (double theX, double theY, double theZ)
    {
        return Byte (19).RawReal (theX).RawReal (theY).RawReal (theZ);
    }
    SabWriter& Vector (double theX, double theY, double theZ)
    {
        return Byte (20).RawReal (theX).RawReal (theY).RawReal (theZ);
    }
    SabWriter& Enum (int32_t theValue) { return Byte (21).Raw (theValue); }
    SabWriter& End() { return Byte (17); }
    SabWriter& Text (const std::string& theText)
    {
        Data += theText;
        return *this;
    }

    //! "ACIS BinaryFile", the four header numbers and, from version 200, the
    //! strings and reals.
    SabWriter& Header (int32_t theVersion, const std::string& theProduct = "test", int32_t theRecords = 0)
    {
        // The header numbers carry no tag bytes, unlike the strings and reals after them.
        Text ("ACIS BinaryFile").Raw (theVersion).Raw (theRecords).Raw (1).Raw (0);
        if (theVersion >= 200) {
            String (theProduct).String ("ACIS 28.0").String ("Thu Jan  1 00:00:00 1970");
            Real (1.0).Real (1e-7).Real (1e-12);
        }
        return *this;
    }
};

} // namespace ACISTest

#endif
