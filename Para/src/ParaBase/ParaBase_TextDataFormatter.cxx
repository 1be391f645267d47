#include <ParaBase_TextDataFormatter.hxx>

#include <Base_StreamBuffer.hxx>
#include <ParaBase_Parser.hxx>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {
namespace ParaBase {

size_t TextDataFormatter::RealText (double theValue, char* theText)
{
    // The shortest text that reads back as the same double, in the C
    // locale whatever locale the thread has: a binary file carries the
    // double's eight bytes, and both forms must give one model. Sixteen
    // digits ("%.16g") move about one value in ten by its last bit, which
    // is enough for a reader's decisions on nearly equal knots or vertices
    // to differ between the two forms.
    const std::to_chars_result aResult = std::to_chars (theText, theText + 31, theValue);
    *aResult.ptr                       = 0;
    return static_cast<size_t> (aResult.ptr - theText);
}

bool TextDataFormatter::FormatString (const char* theChars, size_t theLength, Base_StreamBuffer& theBuffer,
                                      int theSchemaId) const
{
    if (theLength == 0) {
        return true;
    }
    bool isSpecial = false;
    for (size_t i = 0; i < theLength && !isSpecial; ++i) {
        const char c = theChars[i];
        isSpecial    = c == 0 || c == '\n' || c == '\r' || c == '\\';
    }
    if (!isSpecial) {
        theBuffer.Append (theChars, theLength);
        return true;
    }
    if (theSchemaId < Parser::EscSchemaId()) {
        // Without escapes a reader drops line breaks inside a string and takes
        // one more character in their place, which shifts the rest of the
        // file: a blank keeps the count.
        for (size_t i = 0; i < theLength; ++i) {
            const char c = theChars[i];
            theBuffer.Append ((c == '\n' || c == '\r') ? ' ' : c);
        }
        return true;
    }
    for (size_t i = 0; i < theLength; ++i) {
        const char c = theChars[i];
        switch (c) {
            case 0: theBuffer.Append ("\\0", 2); break;
            case '\n': theBuffer.Append ("\\n", 2); break;
            case '\r': theBuffer.Append ("\\r", 2); break;
            case '\\': theBuffer.Append ("\\\\", 2); break;
            default: theBuffer.Append (c); break;
        }
    }
    return true;
}

bool TextDataFormatter::FormatChar (char theValue, Base_StreamBuffer& theBuffer) const
{
    // The text reader skips blanks and line ends before a character, so one of
    // them (read from a binary file) would shift every later value: it is
    // written as "?", the mark of an unknown value.
    const bool isSkipped = theValue == ' ' || theValue == '\n' || theValue == '\r';
    theBuffer.Append (isSkipped ? '?' : theValue);
    return true;
}

bool TextDataFormatter::FormatByte (int theValue, Base_StreamBuffer& theBuffer) const
{
    return FormatInt32 (theValue, theBuffer);
}

bool TextDataFormatter::FormatPositiveInt (int theValue, Base_StreamBuffer& theBuffer) const
{
    return FormatInt32 (theValue, theBuffer);
}

bool TextDataFormatter::FormatInt16 (int theValue, Base_StreamBuffer& theBuffer) const
{
    return FormatInt32 (theValue, theBuffer);
}

bool TextDataFormatter::FormatInt32 (int theValue, Base_StreamBuffer& theBuffer) const
{
    char                       aText[16];
    const std::to_chars_result aResult = std::to_chars (aText, aText + 15, theValue);
    *aResult.ptr                       = ' ';
    theBuffer.Append (aText, static_cast<size_t> (aResult.ptr - aText) + 1);
    return true;
}

bool TextDataFormatter::FormatReal (double theValue, Base_StreamBuffer& theBuffer) const
{
    if (theValue == THE_NULL_REAL) {
        theBuffer.Append ('?');
        return true;
    }
    char         aText[40];
    const size_t aLength = RealText (theValue, aText);
    aText[aLength]       = ' ';
    theBuffer.Append (aText, aLength + 1);
    return true;
}

bool TextDataFormatter::FormatLogical (bool theValue, Base_StreamBuffer& theBuffer) const
{
    theBuffer.Append (theValue ? 'T' : 'F');
    return true;
}

bool TextDataFormatter::FormatInterval (const Interval& theValue, Base_StreamBuffer& theBuffer) const
{
    if (theValue.Low == THE_NULL_REAL) {
        theBuffer.Append ('?');
        return true;
    }
    FormatReal (theValue.Low, theBuffer);
    return FormatReal (theValue.High, theBuffer);
}

bool TextDataFormatter::FormatVector (const Vector& theValue, Base_StreamBuffer& theBuffer) const
{
    if (theValue.X == THE_NULL_REAL) {
        theBuffer.Append ('?');
        return true;
    }
    FormatReal (theValue.X, theBuffer);
    FormatReal (theValue.Y, theBuffer);
    return FormatReal (theValue.Z, theBuffer);
}

bool TextDataFormatter::Format (std::ostream& theStream, const Base_StreamBuffer& theBuffer)
{
    // Every 80 characters a line break: after the 80th character, or, when
    // that is a blank, in place of the first blank of the run that ends the
    // line, with one blank added, so the separator survives on the next line
    // (a line break alone separates nothing for the reader). A line break of
    // the data starts a new line, unless one was just written. The text is
    // copied a line piece at a time.
    std::vector<char>& anOut = myLine;
    for (const Base_StreamBuffer::Chunk* aChunk = theBuffer.FirstChunk(); aChunk; aChunk = aChunk->myNext) {
        const size_t aSize = static_cast<size_t> (aChunk->myPos - aChunk->myFirst);
        if (aSize == 0) {
            continue;
        }
        anOut.clear();
        anOut.reserve (aSize + aSize / 40 + 16);
        const char* p = aChunk->myFirst;
        while (p != aChunk->myPos) {
            // Up to the character that completes the line (every character
            // does once a run of blanks has filled one).
            const size_t aRoom  = myColumn < 80 ? static_cast<size_t> (80 - myColumn) : 1;
            const size_t aCount = std::min (aRoom, static_cast<size_t> (aChunk->myPos - p));
            const char*  aBreak = static_cast<const char*> (std::memchr (p, '\n', aCount));
            if (aBreak) {
                anOut.insert (anOut.end(), p, aBreak);
                if (anOut.empty() || anOut.back() != '\n') {
                    anOut.push_back ('\n');
                }
                myColumn = 0;
                p        = aBreak + 1;
                continue;
            }
            anOut.insert (anOut.end(), p, p + aCount);
            p += aCount;
            myColumn += static_cast<int> (aCount);
            if (myColumn < 80) {
                continue;
            }
            if (anOut.back() != ' ') {
                anOut.push_back ('\n');
                myColumn = 0;
                continue;
            }
            size_t aFirst = anOut.size() - 1;
            while (aFirst > 0 && anOut[aFirst - 1] == ' ') {
                --aFirst;
            }
            const int aBlanks = static_cast<int> (anOut.size() - aFirst);
            anOut[aFirst]     = '\n';
            anOut.push_back (' ');
            myColumn = aBlanks;
        }
        theStream.write (anOut.data(), static_cast<std::streamsize> (anOut.size()));
    }
    return theStream.good();
}

} // namespace ParaBase
} // namespace internal
} // namespace velto
