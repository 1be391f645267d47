/*
 * Translates text between the string notation of an exchange file and UTF-8 or UTF-16. Encode
 * takes code points one at a time and sends them through a GroupWriter, which doubles quotes and
 * backslashes and opens and closes the hexadecimal groups. Decode walks the bytes once, turns
 * doubled characters, directives and raw high bytes into UTF-16 units, and ends with
 * ReplaceForbidden going over the whole result. Both directions work on the contents without
 * enclosing apostrophes. Input that does not parse is kept as text or replaced, not refused.
 */
#include <P21Base_StringCodec.hxx>

#include <Base_Logger.hxx>

#include <cstdint>

namespace velto {
namespace internal {

namespace P21Base_StringCodecLocal {

// Holds UTF-16 code units, not characters: a code point above U+FFFF takes two elements.
typedef Base_UTF16String::StringType UTF16;

//! Upper halves (0xA0 to 0xFF) of ISO 8859-2 to 8859-9; unassigned
//! positions read as U+FFFD. Parts 1 (the default page) map to themselves.
static const uint16_t THE_PAGES[8][96] = {
    { // ISO 8859-2
      0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164,
      0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
      0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
      0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
      0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
      0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
      0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
      0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
    },
    { // ISO 8859-3
      0x00A0, 0x0126, 0x02D8, 0x00A3, 0x00A4, 0xFFFD, 0x0124, 0x00A7, 0x00A8, 0x0130, 0x015E, 0x011E,
      0x0134, 0x00AD, 0xFFFD, 0x017B, 0x00B0, 0x0127, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x0125, 0x00B7,
      0x00B8, 0x0131, 0x015F, 0x011F, 0x0135, 0x00BD, 0xFFFD, 0x017C, 0x00C0, 0x00C1, 0x00C2, 0xFFFD,
      0x00C4, 0x010A, 0x0108, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
      0xFFFD, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x0120, 0x00D6, 0x00D7, 0x011C, 0x00D9, 0x00DA, 0x00DB,
      0x00DC, 0x016C, 0x015C, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0xFFFD, 0x00E4, 0x010B, 0x0109, 0x00E7,
      0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0xFFFD, 0x00F1, 0x00F2, 0x00F3,
      0x00F4, 0x0121, 0x00F6, 0x00F7, 0x011D, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x016D, 0x015D, 0x02D9,
    },
    { // ISO 8859-4
      0x00A0, 0x0104, 0x0138, 0x0156, 0x00A4, 0x0128, 0x013B, 0x00A7, 0x00A8, 0x0160, 0x0112, 0x0122,
      0x0166, 0x00AD, 0x017D, 0x00AF, 0x00B0, 0x0105, 0x02DB, 0x0157, 0x00B4, 0x0129, 0x013C, 0x02C7,
      0x00B8, 0x0161, 0x0113, 0x0123, 0x0167, 0x014A, 0x017E, 0x014B, 0x0100, 0x00C1, 0x00C2, 0x00C3,
      0x00C4, 0x00C5, 0x00C6, 0x012E, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x0116, 0x00CD, 0x00CE, 0x012A,
      0x0110, 0x0145, 0x014C, 0x0136, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x0172, 0x00DA, 0x00DB,
      0x00DC, 0x0168, 0x016A, 0x00DF, 0x0101, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x012F,
      0x010D, 0x00E9, 0x0119, 0x00EB, 0x0117, 0x00ED, 0x00EE, 0x012B, 0x0111, 0x0146, 0x014D, 0x0137,
      0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x0173, 0x00FA, 0x00FB, 0x00FC, 0x0169, 0x016B, 0x02D9,
    },
    { // ISO 8859-5
      0x00A0, 0x0401, 0x0402, 0x0403, 0x0404, 0x0405, 0x0406, 0x0407, 0x0408, 0x0409, 0x040A, 0x040B,
      0x040C, 0x00AD, 0x040E, 0x040F, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
      0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
      0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
      0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
      0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
      0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, 0x2116, 0x0451, 0x0452, 0x0453,
      0x0454, 0x0455, 0x0456, 0x0457, 0x0458, 0x0459, 0x045A, 0x045B, 0x045C, 0x00A7, 0x045E, 0x045F,
    },
    { // ISO 8859-6
      0x00A0, 0xFFFD, 0xFFFD, 0xFFFD, 0x00A4, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
      0x060C, 0x00AD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
      0xFFFD, 0xFFFD, 0xFFFD, 0x061B, 0xFFFD, 0xFFFD, 0xFFFD, 0x061F, 0xFFFD, 0x0621, 0x0622, 0x0623,
      0x0624, 0x0625, 0x0626, 0x0627, 0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,
      0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x0637, 0x0638, 0x0639, 0x063A, 0xFFFD,
      0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0x0640, 0x0641, 0x0642, 0x0643, 0x0644, 0x0645, 0x0646, 0x0647,
      0x0648, 0x0649, 0x064A, 0x064B, 0x064C, 0x064D, 0x064E, 0x064F, 0x0650, 0x0651, 0x0652, 0xFFFD,
      0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
    },
    { // ISO 8859-7
      0x00A0, 0x2018, 0x2019, 0x00A3, 0x20AC, 0x20AF, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x037A, 0x00AB,
      0x00AC, 0x00AD, 0xFFFD, 0x2015, 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x0385, 0x0386, 0x00B7,
      0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F, 0x0390, 0x0391, 0x0392, 0x0393,
      0x0394, 0x0395, 0x0396, 0x0397, 0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,
      0x03A0, 0x03A1, 0xFFFD, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7, 0x03A8, 0x03A9, 0x03AA, 0x03AB,
      0x03AC, 0x03AD, 0x03AE, 0x03AF, 0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,
      0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF, 0x03C0, 0x03C1, 0x03C2, 0x03C3,
      0x03C4, 0x03C5, 0x03C6, 0x03C7, 0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0xFFFD,
    },
    { // ISO 8859-8
      0x00A0, 0xFFFD, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00D7, 0x00AB,
      0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
      0x00B8, 0x00B9, 0x00F7, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
      0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
      0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
      0xFFFD, 0xFFFD, 0xFFFD, 0x2017, 0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7,
      0x05D8, 0x05D9, 0x05DA, 0x05DB, 0x05DC, 0x05DD, 0x05DE, 0x05DF, 0x05E0, 0x05E1, 0x05E2, 0x05E3,
      0x05E4, 0x05E5, 0x05E6, 0x05E7, 0x05E8, 0x05E9, 0x05EA, 0xFFFD, 0xFFFD, 0x200E, 0x200F, 0xFFFD,
    },
    { // ISO 8859-9
      0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB,
      0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
      0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3,
      0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
      0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB,
      0x00DC, 0x0130, 0x015E, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
      0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x011F, 0x00F1, 0x00F2, 0x00F3,
      0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,
    },
};

// Groups are written with capital digits; HexValue takes small ones too.
static const char THE_HEX[] = "0123456789ABCDEF";

// Gives 0 to 15, or -1 for a character that is no digit. Decode also uses the -1 to find where a
// run of digits stops.
static int HexValue (char theChar)
{
    if (theChar >= '0' && theChar <= '9') {
        return theChar - '0';
    }
    if (theChar >= 'A' && theChar <= 'F') {
        return theChar - 'A' + 10;
    }
    if (theChar >= 'a' && theChar <= 'f') {
        return theChar - 'a' + 10;
    }
    return -1;
}

//! Reads theCount hexadecimal digits; false when one is not a digit.
static bool ReadHex (const char* theText, size_t theCount, uint32_t& theValue)
{
    // The end of the text is not checked here: the caller makes sure that theCount characters are
    // there. After a failure theValue holds only the digits read so far and means nothing. Eight
    // digits fill the 32 bits, so a larger theCount would push the first ones out.
    theValue = 0;
    for (size_t i = 0; i < theCount; ++i) {
        const int aDigit = HexValue (theText[i]);
        if (aDigit < 0) {
            return false;
        }
        theValue = (theValue << 4) | static_cast<uint32_t> (aDigit);
    }
    return true;
}

// Appends one unit, or a surrogate pair from 0x10000 up. U+1F600 leaves 0xF600 after the
// subtraction; its upper bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00. A code in
// the surrogate range passes through as it is, and ReplaceForbidden judges it later, when its
// neighbours are known.
static void AppendCodePoint (UTF16& theOut, uint32_t theCode)
{
    if (theCode > 0x10FFFF) {
        theCode = 0xFFFD;
    }
    if (theCode >= 0x10000) {
        theCode -= 0x10000;
        theOut.push_back (static_cast<unsigned short> (0xD800 + (theCode >> 10)));
        theOut.push_back (static_cast<unsigned short> (0xDC00 + (theCode & 0x3FF)));
    } else {
        theOut.push_back (static_cast<unsigned short> (theCode));
    }
}

//! Reads one UTF-8 sequence at theText; returns its length, or 0 when the
//! bytes there are not well-formed UTF-8.
static size_t ReadUTF8 (const unsigned char* theText, size_t theLeft, uint32_t& theCode)
{
    // Read without a check, so theLeft must be at least 1; both callers loop only while bytes
    // remain. theCode is written even when the result is 0, and a caller then has to set its own.
    const unsigned char c = theText[0];
    size_t aLength = 0;
    uint32_t aMin = 0;
    if (c < 0x80) {
        theCode = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        aLength = 2; aMin = 0x80; theCode = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        aLength = 3; aMin = 0x800; theCode = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        aLength = 4; aMin = 0x10000; theCode = c & 0x07;
    } else {
        // A continuation byte (80 to BF) or a byte from F8 up cannot start a sequence.
        return 0;
    }
    // Tested before the loop, so that a sequence cut off by the end of the text is not read past
    // it.
    if (aLength > theLeft) {
        return 0;
    }
    for (size_t i = 1; i < aLength; ++i) {
        if ((theText[i] & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives (3 << 6) | 0x29 =
        // 0xE9.
        theCode = (theCode << 6) | (theText[i] & 0x3F);
    }
    // aMin refuses a code point spelled with more bytes than it needs: C0 80 would give 0, below
    // 0x80. Surrogates and values above 0x10FFFF are not characters in UTF-8 either.
    if (theCode < aMin || theCode > 0x10FFFF || (theCode >= 0xD800 && theCode <= 0xDFFF)) {
        return 0;
    }
    return aLength;
}

//! Writes a run of characters that are not printable ASCII as one group.
class GroupWriter
{
public:
    explicit GroupWriter (P21Base_StringCodec::StringType& theOut) : myOut (theOut), myGroup (0) {}
    // Ends a group still open after the last character. The text is therefore complete only once
    // the writer is gone, and myOut must outlive it.
    ~GroupWriter() { Close(); }

    void Plain (char theChar)
    {
        // The group has to end first, or the character would stand among its hexadecimal digits.
        Close();
        // Within a string both characters have a meaning of their own, and doubling makes them
        // text again; Decode turns each pair back into one.
        if (theChar == '\'' || theChar == '\\') {
            myOut.push_back (theChar);
        }
        myOut.push_back (theChar);
    }

    // Adds theCode to the open group, or opens one of the right width: four digits up to 0xFFFF,
    // eight above. Neighbours of the same width share a group, so 0xE9 followed by 0xE8 gives
    // "\X2\00E900E8\X0\". A change of width closes the one group before the other opens.
    void Wide (uint32_t theCode)
    {
        const int aGroup = theCode > 0xFFFF ? 4 : 2;
        if (aGroup != myGroup) {
            Close();
            myOut.append (aGroup == 4 ? "\\X4\\" : "\\X2\\");
            myGroup = aGroup;
        }
        // Writes the highest digit first: the shift starts at 12 for four digits and at 28 for
        // eight. Leading zeros are kept, because the reader splits a group by a fixed width.
        for (int aShift = (aGroup == 4 ? 8 : 4) * 4 - 4; aShift >= 0; aShift -= 4) {
            myOut.push_back (THE_HEX[(theCode >> aShift) & 0xF]);
        }
    }

    void Close()
    {
        // Does nothing outside a group, so Plain and the destructor may call it at any time.
        if (myGroup != 0) {
            myOut.append ("\\X0\\");
            myGroup = 0;
        }
    }

private:
    P21Base_StringCodec::StringType& myOut;
    int myGroup; //!< 0 outside a group, 2 or 4 inside one
};

static void EncodeCodePoint (GroupWriter& theWriter, uint32_t theCode)
{
    // Control characters, line feed included, and 0x7F go into a group along with everything above
    // ASCII, so the encoded text consists of printable ASCII alone.
    if (theCode >= 0x20 && theCode <= 0x7E) {
        theWriter.Plain (static_cast<char> (theCode));
    } else {
        theWriter.Wide (theCode);
    }
}

//! Decodes a "\X2\" or "\X4\" group starting after its opening directive;
//! returns the position after "\X0\", or null when the group is malformed.
static const char* DecodeGroup (const char* p, const char* theEnd, size_t theDigits, UTF16& theOut)
{
    // Collected apart from theOut, so that a group found malformed halfway leaves nothing behind
    // and Decode can still keep it as written.
    UTF16 aGroup;
    for (;;) {
        // Looked for before the digits at every step. A backslash is no hexadecimal digit, so the
        // end cannot be mistaken for a value; a group with no digits at all is accepted and gives
        // nothing.
        if (theEnd - p >= 4 && p[0] == '\\' && p[1] == 'X' && p[2] == '0' && p[3] == '\\') {
            theOut.append (aGroup);
            return p + 4;
        }
        uint32_t aValue = 0;
        // The length is tested first because ReadHex does not know the end. This also ends the
        // loop for a group without "\X0\": each round uses up digits until too few are left.
        if (static_cast<size_t> (theEnd - p) < theDigits || !ReadHex (p, theDigits, aValue)) {
            return nullptr;
        }
        // Four digits are one UTF-16 unit, taken as it stands, so a character above U+FFFF may
        // come as two units, D83D then DE00. Eight digits are a whole code point and may have to
        // be split.
        if (theDigits == 4) {
            aGroup.push_back (static_cast<unsigned short> (aValue));
        } else {
            AppendCodePoint (aGroup, aValue);
        }
        p += theDigits;
    }
}

//! Replaces by U+FFFD what no text may hold (XML 1.0 refuses it and a
//! C string would end there): NUL, the C0 controls but tab, line feed and
//! carriage return, and surrogates that are not half of a pair. Warns once
//! per text that had any.
static void ReplaceForbidden (UTF16& theText)
{
    // Each replacement is one unit for one unit, so the length and the positions still to be
    // visited do not change.
    size_t aCount = 0;
    const size_t aLength = theText.size();
    for (size_t i = 0; i < aLength; ++i) {
        const unsigned short c = theText[i];
        if (c < 0x20) {
            if (c != 0x09 && c != 0x0A && c != 0x0D) {
                theText[i] = 0xFFFD;
                ++aCount;
            }
        } else if (c >= 0xD800 && c <= 0xDBFF) {
            // Stepping over the second half here means that the branch for low halves below meets
            // only those without a high half before them. When no low half follows, only the high
            // one is replaced and the next unit is judged by itself.
            if (i + 1 < aLength && theText[i + 1] >= 0xDC00 && theText[i + 1] <= 0xDFFF) {
                ++i; // a pair
            } else {
                theText[i] = 0xFFFD;
                ++aCount;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            theText[i] = 0xFFFD;
            ++aCount;
        }
    }
    if (aCount != 0) {
        VELTO_LOG_WARNING ("A text of the file holds " << static_cast<unsigned long> (aCount)
                           << (aCount == 1 ? " character" : " characters")
                           << " no text may hold (NUL, control characters or half surrogate pairs): "
                           << "each is read as U+FFFD");
    }
}

} // namespace P21Base_StringCodecLocal

// =======================================================================
P21Base_StringCodec::StringType P21Base_StringCodec::Encode (const char* theUTF8, size_t theLength)
{
    // The reserved room suits text that is mostly plain; groups take more, and the string then
    // grows.
    StringType aResult;
    aResult.reserve (theLength + 2);
    {
        // The inner block destroys the writer, and so closes the last group, before the return.
        // Without it the return value could be made before "\X0\" is appended.
        P21Base_StringCodecLocal::GroupWriter aWriter (aResult);
        const unsigned char* aText = reinterpret_cast<const unsigned char*> (theUTF8);
        for (size_t i = 0; i < theLength;) {
            uint32_t aCode = 0;
            size_t aLength = P21Base_StringCodecLocal::ReadUTF8 (aText + i, theLength - i, aCode);
            // A byte that starts no well-formed sequence is taken as the character of its own
            // value, as in ISO 8859-1: a lone E9 becomes "\X2\00E9\X0\". The choice is made byte
            // by byte, while Decode makes it once for the whole string.
            if (aLength == 0) {
                aCode = aText[i];
                aLength = 1;
            }
            P21Base_StringCodecLocal::EncodeCodePoint (aWriter, aCode);
            i += aLength;
        }
    }
    return aResult;
}

// =======================================================================
P21Base_StringCodec::StringType P21Base_StringCodec::Encode (const Base_String& theUTF8)
{
    return Encode (theUTF8.Data(), theUTF8.Length());
}

// =======================================================================
P21Base_StringCodec::StringType P21Base_StringCodec::Encode (const Base_UTF16String& theText)
{
    StringType aResult;
    aResult.reserve (theText.Length() + 2);
    {
        P21Base_StringCodecLocal::GroupWriter aWriter (aResult);
        const Base_UTF16String::CharType* aText = theText.Data();
        const size_t aLength = theText.Length();
        for (size_t i = 0; i < aLength; ++i) {
            uint32_t aCode = aText[i];
            // Joins a surrogate pair into one code point, so that it is written as one eight-digit
            // value: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A half without its
            // partner goes out as four digits with its own value, which Decode reads back as
            // U+FFFD.
            if (aCode >= 0xD800 && aCode <= 0xDBFF && i + 1 < aLength
             && aText[i + 1] >= 0xDC00 && aText[i + 1] <= 0xDFFF) {
                aCode = 0x10000 + ((aCode - 0xD800) << 10) + (aText[i + 1] - 0xDC00);
                ++i;
            }
            P21Base_StringCodecLocal::EncodeCodePoint (aWriter, aCode);
        }
    }
    return aResult;
}

// =======================================================================
bool P21Base_StringCodec::IsUTF8 (const char* theText, size_t theLength)
{
    // True for an empty text and for pure ASCII, directives included, since these are ASCII
    // themselves. One bad sequence anywhere makes the answer false.
    const unsigned char* aText = reinterpret_cast<const unsigned char*> (theText);
    for (size_t i = 0; i < theLength;) {
        uint32_t     aCode   = 0;
        const size_t aLength = P21Base_StringCodecLocal::ReadUTF8 (aText + i, theLength - i, aCode);
        if (aLength == 0) {
            return false;
        }
        i += aLength;
    }
    return true;
}

// =======================================================================
Base_UTF16String P21Base_StringCodec::Decode (const char* theText, size_t theLength)
{
    // One rule for the whole string: a writer that puts bytes of another
    // code page in its strings may make a few of them look like UTF-8
    // (GBK's D4 B2 is one), and those read as UTF-8 among the others' ISO
    // 8859-1 would say neither what the file holds nor what the reader
    // tells.
    const bool isUTF8 = IsUTF8 (theText, theLength);
    P21Base_StringCodecLocal::UTF16 aResult;
    // No branch below adds more units than it uses up bytes, so this room is enough.
    aResult.reserve (theLength);
    const char* p = theText;
    const char* anEnd = theText + theLength;
    // Set by "\P" and read only by "\S\"; it holds until the next "\P" or the end of this text,
    // and every call starts again at 0.
    int aPage = 0; // 0 is ISO 8859-1, k is ISO 8859-(k+1)
    size_t aNbMalformed = 0; // "\X2\" and "\X4\" groups that are not whole characters or have no end
    while (p < anEnd) {
        const char c = *p;
        // Two apostrophes give one. A single one, which the notation does not allow inside a
        // string, is read as an apostrophe too.
        if (c == '\'') {
            aResult.push_back ('\'');
            p += (p + 1 < anEnd && p[1] == '\'') ? 2 : 1;
            continue;
        }
        if (static_cast<unsigned char> (c) >= 0x80) {
            uint32_t aCode = 0;
            size_t aLength = isUTF8 ? P21Base_StringCodecLocal::ReadUTF8 (
                reinterpret_cast<const unsigned char*> (p), static_cast<size_t> (anEnd - p), aCode) : 0;
            // Reached only when the string as a whole is not UTF-8. Directives use up ASCII bytes
            // alone, so in a UTF-8 string p stands at the start of a sequence here and ReadUTF8
            // succeeds. The page set by "\P" plays no part for such raw bytes.
            if (aLength == 0) {
                aCode = static_cast<unsigned char> (c);
                aLength = 1;
            }
            P21Base_StringCodecLocal::AppendCodePoint (aResult, aCode);
            p += aLength;
            continue;
        }
        if (c != '\\') {
            aResult.push_back (static_cast<unsigned char> (c));
            ++p;
            continue;
        }
        const size_t aLeft = static_cast<size_t> (anEnd - p);
        // Must come before the directives: after an escaped backslash, "X2\" is ordinary text and
        // opens no group.
        if (aLeft >= 2 && p[1] == '\\') {
            aResult.push_back ('\\');
            p += 2;
            continue;
        }
        uint32_t aValue = 0;
        // "\X\E9" is the character 0xE9 whatever the page. When the two digits are not there,
        // nothing is used up and the backslash ends as text at the bottom of the loop.
        if (aLeft >= 5 && p[1] == 'X' && p[2] == '\\'
         && P21Base_StringCodecLocal::ReadHex (p + 3, 2, aValue)) {
            aResult.push_back (static_cast<unsigned short> (aValue));
            p += 5;
            continue;
        }
        if (aLeft >= 4 && p[1] == 'X' && (p[2] == '2' || p[2] == '4') && p[3] == '\\') {
            const char* anAfter = P21Base_StringCodecLocal::DecodeGroup (
                p + 4, anEnd, p[2] == '2' ? 4 : 8, aResult);
            if (anAfter) {
                p = anAfter;
                continue;
            }
            ++aNbMalformed;
            // Hexadecimal digits that are not whole characters, closed by
            // "\X0\": no character is meant for sure, and the group is kept
            // as written, end directive and all, so that the end's
            // backslash is not read with the next directive's as an
            // escaped backslash and what follows reads as written.
            const char* aDigit = p + 4;
            while (aDigit < anEnd && P21Base_StringCodecLocal::HexValue (*aDigit) >= 0) {
                ++aDigit;
            }
            // In "\X2\00E9F\X0\" the fifth digit makes DecodeGroup fail; the scan passes all five,
            // finds the end and copies the 13 characters unchanged. Without an end directive right
            // after the digits, only the backslash is kept below, and reading goes on with the
            // character after it.
            if (anEnd - aDigit >= 4 && aDigit[0] == '\\' && aDigit[1] == 'X' && aDigit[2] == '0' && aDigit[3] == '\\') {
                for (; p < aDigit + 4; ++p) {
                    aResult.push_back (static_cast<unsigned char> (*p));
                }
                continue;
            }
        }
        // The character stands for the one 0x80 higher in the current page. The two limits on it
        // give 0xA0 to 0xFF, which are the 96 columns of THE_PAGES.
        if (aLeft >= 4 && p[1] == 'S' && p[2] == '\\'
         && static_cast<unsigned char> (p[3]) >= 0x20 && static_cast<unsigned char> (p[3]) < 0x80) {
            const unsigned aByte = static_cast<unsigned char> (p[3]) + 0x80u;
            if (aPage == 0 || aByte < 0xA0) {
                aResult.push_back (static_cast<unsigned short> (aByte));
            } else {
                // After "\PE\" aPage is 4, which is row 3, ISO 8859-5: "\S\0" gives 0x30 + 0x80 =
                // 0xB0, column 16, U+0410.
                aResult.push_back (P21Base_StringCodecLocal::THE_PAGES[aPage - 1][aByte - 0xA0]);
            }
            p += 4;
            continue;
        }
        if (aLeft >= 4 && p[1] == 'P' && p[2] >= 'A' && p[2] <= 'I' && p[3] == '\\') {
            // "A" gives 0 and "I" gives 8, the last row of THE_PAGES. The directive itself adds no
            // character.
            aPage = p[2] - 'A';
            p += 4;
            continue;
        }
        // Not a directive: the backslash is text.
        aResult.push_back ('\\');
        ++p;
    }
    if (aNbMalformed != 0) {
        VELTO_LOG_WARNING ("A text of the file holds " << static_cast<unsigned long> (aNbMalformed)
                           << (aNbMalformed == 1 ? " \\X2\\ or \\X4\\ group" : " \\X2\\ or \\X4\\ groups")
                           << " whose hexadecimal digits are not whole characters or that \\X0\\ does not end: "
                           << "kept as written");
    }
    // Has to wait for the whole text: the halves of a surrogate pair may come from two separate
    // groups and are neighbours only now. It also catches controls spelled by a directive, such as
    // "\X\00".
    P21Base_StringCodecLocal::ReplaceForbidden (aResult);
    return Base_UTF16String (aResult);
}

// =======================================================================
Base_UTF16String P21Base_StringCodec::Decode (const StringType& theText)
{
    return Decode (theText.data(), theText.size());
}

// =======================================================================
Base_String P21Base_StringCodec::DecodeToUTF8 (const StringType& theText)
{
    // Half surrogates are gone by now, so the conversion meets only whole pairs.
    return Decode (theText).ToUTF8();
}

} // namespace internal
} // namespace velto
