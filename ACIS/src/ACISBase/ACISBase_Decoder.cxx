/*
 * Decodes embedded ACIS text into one growing string. Parse looks at the first character that is
 * not white space to choose between bare lines and group-code/value pairs, then calls ParseLine or
 * ParsePair until the end or an error. In pair mode a line is left open after its value, because a
 * later pair may still extend it; EndLine closes it when the next line starts and once more after
 * the loop. Parse does not clear the text or the line count, so a further call adds to both.
 */
#include <ACISBase_Decoder.hxx>

#include <Base_IFStream.hxx>

#include <vector>

namespace velto {
namespace internal {

ACISBase_Decoder::ACISBase_Decoder()
    : myLinesRead (0), myIsPairMode (false), myLineOpen (false), myContinues (false), myHeldReturns (0)
{
    myOutput.reserve (16384);
}

char* ACISBase_Decoder::Decode (const char* theInput, char* theOutput)
{
    const unsigned char* anIn  = reinterpret_cast<const unsigned char*> (theInput);
    char*                anOut = theOutput;
    for (; *anIn != 0; ++anIn) {
        const unsigned char aChar = *anIn;
        // White space is copied as it is. Any other character becomes 159 minus its code, a
        // mapping that is its own inverse: 'n' (110) becomes '1' (49), and '^' (94) becomes 'A'
        // (65).
        if ((aChar >= 9 && aChar <= 13) || aChar == ' ') {
            *anOut++ = static_cast<char> (aChar);
            continue;
        }
        *anOut++ = static_cast<char> (static_cast<unsigned char> (159 - aChar));
        // "^ " stands for one character, as "^" alone does.
        if (aChar == '^' && anIn[1] == ' ') {
            ++anIn;
        }
    }
    *anOut = '\0';
    return anOut;
}

std::string ACISBase_Decoder::DecodeText (const std::string& theText) const
{
    // Decoding never lengthens the text, so its size plus the terminator is enough room.
    std::vector<char> aBuffer (theText.size() + 1);
    const char*       anEnd = Decode (theText.c_str(), aBuffer.data());
    // A zero byte ends the decoded text as it ends the input.
    return std::string (aBuffer.data(), static_cast<size_t> (anEnd - aBuffer.data()));
}

bool ACISBase_Decoder::Parse (const Base_UTF16String& thePath)
{
    Base_IFStream aFile (thePath, false);
    if (!aFile.IsOpen()) {
        return false;
    }
    return Parse (aFile.Stream());
}

bool ACISBase_Decoder::Parse (std::istream& theStream)
{
    std::streambuf* aBuf = theStream.rdbuf();
    for (int aChar = aBuf->sgetc(); aChar == ' ' || (aChar >= 9 && aChar <= 13); aChar = aBuf->snextc()) {
    }
    const int  aFirst   = aBuf->sgetc();
    // Encoded digits are letters ('0' is stored as 'o', 159 - 48 = 111), whereas a pair starts
    // with a numeric group code. An empty stream counts as pair mode and succeeds with no text.
    const bool isLetter = (aFirst >= 'a' && aFirst <= 'z') || (aFirst >= 'A' && aFirst <= 'Z');
    myIsPairMode        = !isLetter;
    bool isAtEnd        = false;
    if (!myIsPairMode) {
        while (!isAtEnd) {
            ParseLine (theStream, isAtEnd);
        }
        return true;
    }
    bool isOk = true;
    while (isOk && !isAtEnd) {
        isOk = ParsePair (theStream, isAtEnd);
    }
    // Needed on failure too, so that the last line decoded gets its line break.
    EndLine();
    return isOk;
}

bool ACISBase_Decoder::ParseLine (std::istream& theStream, bool& theAtEnd)
{
    if (!theStream.good()) {
        theAtEnd = true;
        return false;
    }
    ++myLinesRead;
    std::string aLine;
    std::getline (theStream, aLine);
    const bool isFailed = theStream.fail();
    // After a final line break getline fails with nothing read, and no extra blank line is added.
    // A last line without a break sets only eofbit and is kept.
    if (!(isFailed && aLine.empty())) {
        myOutput += DecodeText (aLine);
        myOutput += '\n';
    }
    theAtEnd = isFailed || theStream.eof();
    return !theAtEnd;
}

bool ACISBase_Decoder::ReadValueLine (std::istream& theStream, std::string& theLine, bool& theIsEmpty)
{
    char aBuffer[THE_MAX_VALUE + 2];
    theStream.getline (aBuffer, sizeof (aBuffer) - 1);
    // gcount includes the line break, so a blank line gives 1 and only a stream with nothing left
    // gives 0.
    const std::streamsize aRead = theStream.gcount();
    theIsEmpty                  = aRead == 0;
    theLine.assign (aBuffer);
    return !theStream.fail();
}

void ACISBase_Decoder::EndLine()
{
    if (!myLineOpen) {
        return;
    }
    myOutput.append (static_cast<size_t> (myHeldReturns), '\r');
    myOutput += '\n';
    myLineOpen    = false;
    myContinues   = false;
    myHeldReturns = 0;
}

bool ACISBase_Decoder::ParsePair (std::istream& theStream, bool& theAtEnd)
{
    ++myLinesRead;
    std::string aCodeLine;
    bool        isEmpty = false;
    if (!ReadValueLine (theStream, aCodeLine, isEmpty)) {
        // Nothing left where a code should stand is the regular end, returned as true; a code line
        // that is too long is an error.
        theAtEnd = isEmpty;
        return isEmpty;
    }
    int    aCode = 0;
    size_t aPos  = 0;
    while (aPos < aCodeLine.size() && (aCodeLine[aPos] == ' ' || aCodeLine[aPos] == '\t')) {
        ++aPos;
    }
    bool   isNegative = aPos < aCodeLine.size() && aCodeLine[aPos] == '-';
    size_t aDigits    = 0;
    for (aPos += isNegative ? 1 : 0; aPos < aCodeLine.size() && aCodeLine[aPos] >= '0' && aCodeLine[aPos] <= '9';
         ++aPos, ++aDigits) {
        aCode = aCode * 10 + (aCodeLine[aPos] - '0');
        // Stops before a long run of digits can overflow the int; such a code is rejected below
        // anyway.
        if (aCode > 100000) {
            break;
        }
    }
    if (aDigits == 0) {
        aCode = -1;
    } else if (isNegative) {
        aCode = -aCode;
    }
    ++myLinesRead;
    // Another group code ends the decoding before its value line is read. The text decoded so far
    // is kept.
    if (aCode != 1 && aCode != 3) {
        theAtEnd = theStream.fail();
        return false;
    }
    std::string aValue;
    ReadValueLine (theStream, aValue, isEmpty);
    std::string aText = DecodeText (aValue);
    if (aCode == 1) {
        // A value of full length goes on in the next one; any other ends its
        // line when the next line starts, so that a code 3 value can still
        // continue it.
        if (!myContinues) {
            EndLine();
        }
        size_t aReturns = 0;
        while (aReturns < aText.size() && aText[aText.size() - 1 - aReturns] == '\r') {
            ++aReturns;
        }
        myOutput.append (aText, 0, aText.size() - aReturns);
        // The returns are held back because only the next pair shows whether they end the line.
        // "ab\r" followed by a code 3 value "cd" gives "abcd"; followed by a new line it gives
        // "ab\r\n".
        myHeldReturns = static_cast<int> (aReturns);
        myLineOpen    = true;
        myContinues   = aText.size() == static_cast<size_t> (THE_MAX_VALUE);
    } else {
        while (!aText.empty() && aText.back() == '\r') {
            aText.pop_back();
        }
        myOutput += aText;
        myHeldReturns = 0;
        myLineOpen    = true;
        myContinues   = false;
    }
    theAtEnd = theStream.fail();
    return true;
}

} // namespace internal
} // namespace velto
