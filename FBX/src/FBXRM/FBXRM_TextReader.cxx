/*
 * Turns the bytes of a text FBX file into a tree of records in one forward pass over a shared
 * cursor, myPos. Read starts ReadList on the top level; ReadList takes a name and its colon and
 * hands the new record to ReadValues, which adds the values and calls ReadList again at an opening
 * brace. The number and array readers expect the cursor on the first byte of their item and leave
 * it just past the last. Malformed input ends in Fail, which throws, while a stop asked for by the
 * progress function sets myStopped and unwinds by plain returns.
 */
#include <FBXRM_TextReader.hxx>

#include <FBXBase_Error.hxx>
#include <FBXRM_ArrayDecoder.hxx>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>

namespace velto {
namespace internal {

namespace FBXRM_TextReaderTools {

// Serves both record names and bare words among the values. Digits and '-' count too, so
// ReadValues has to test for a number first.
bool IsNameChar (char theChar)
{
    return (theChar >= 'A' && theChar <= 'Z') || (theChar >= 'a' && theChar <= 'z') || (theChar >= '0' && theChar <= '9')
        || theChar == '_' || theChar == '|' || theChar == '-';
}

bool IsNumberStart (char theChar)
{
    return (theChar >= '0' && theChar <= '9') || theChar == '-' || theChar == '+' || theChar == '.';
}

// Ends a number token. The braces and ';' are included so that "5}" gives 5 and leaves the brace
// to ReadValues.
bool IsDelimiter (char theChar)
{
    return theChar == ',' || theChar == ' ' || theChar == '\t' || theChar == '\r' || theChar == '\n' || theChar == '{'
        || theChar == '}' || theChar == ';';
}

//! Whether [theFirst, theLast) is a word the C++ library reads as a number
//! that is not finite ("nan", "inf", "infinity" in any case).
bool IsNotFinite (const char* theFirst, const char* theLast)
{
    std::string aWord (theFirst, theLast);
    // std::tolower is undefined for negative values other than EOF, so each byte goes through
    // unsigned char first.
    std::transform (aWord.begin(), aWord.end(), aWord.begin(), [] (char c) { return static_cast<char> (std::tolower (static_cast<unsigned char> (c))); });
    return aWord == "nan" || aWord == "inf" || aWord == "infinity";
}

} // namespace FBXRM_TextReaderTools

FBXRM_TextReader::FBXRM_TextReader (const char* theData, size_t theSize)
: myData (theData), mySize (theSize), myPos (0), myProgress (nullptr), myNextReport (0), myStopped (false)
{}

// An '&' that does not begin the full six-character escape is copied as it is. The output never
// outgrows the input, so the reserve suffices: a&quot;b goes from 8 bytes to 3.
std::string FBXRM_TextReader::Unescape (const char* theFirst, const char* theLast)
{
    std::string aText;
    aText.reserve (static_cast<size_t> (theLast - theFirst));
    static const char   THE_QUOTE[]  = "&quot;";
    static const size_t THE_QUOTE_LENGTH = sizeof (THE_QUOTE) - 1;
    for (const char* aPos = theFirst; aPos < theLast;) {
        // The length is tested before memcmp, which could otherwise read past theLast when the
        // text ends in "&qu".
        if (*aPos == '&' && static_cast<size_t> (theLast - aPos) >= THE_QUOTE_LENGTH
            && std::memcmp (aPos, THE_QUOTE, THE_QUOTE_LENGTH) == 0) {
            aText.push_back ('"');
            aPos += THE_QUOTE_LENGTH;
        } else {
            aText.push_back (*aPos++);
        }
    }
    return aText;
}

void FBXRM_TextReader::Fail (const std::string& theWhat) const
{
    const size_t aLine = 1 + static_cast<size_t> (std::count (myData, myData + std::min (myPos, mySize), '\n'));
    throw FBXBase_Error ("FBX: " + theWhat + " on line " + std::to_string (aLine));
}

// Calls the progress function at most once per 1 MiB (1u << 20) of cursor movement, the first time
// at once as myNextReport starts at 0. The divisor is at least 1, so empty text causes no division
// by zero.
bool FBXRM_TextReader::Report()
{
    if (myPos >= myNextReport) {
        myNextReport = myPos + (1u << 20);
        if (!(*myProgress) (static_cast<double> (myPos) / static_cast<double> (std::max<size_t> (mySize, 1)))) {
            myStopped = true;
        }
    }
    return !myStopped;
}

void FBXRM_TextReader::SkipBlanks()
{
    while (myPos < mySize && (myData[myPos] == ' ' || myData[myPos] == '\t')) {
        ++myPos;
    }
}

void FBXRM_TextReader::SkipSpace()
{
    while (myPos < mySize) {
        const char aChar = myData[myPos];
        if (aChar == ' ' || aChar == '\t' || aChar == '\r' || aChar == '\n') {
            ++myPos;
        } else if (aChar == ';') {
            // The comment is skipped up to its newline, which the loop then takes as white space;
            // without a newline it runs to the end of the text.
            const void* anEnd = std::memchr (myData + myPos, '\n', mySize - myPos);
            myPos             = anEnd ? static_cast<size_t> (static_cast<const char*> (anEnd) - myData) : mySize;
        } else {
            break;
        }
    }
}

// Resets the cursor, the report mark and the stop flag, so a reader can be run again, but records
// are appended to what theRoot already holds. The progress function is kept by address and has to
// live until the call returns.
bool FBXRM_TextReader::Read (FBXBase_Record& theRoot, const std::function<bool (double)>& theProgress)
{
    myProgress   = &theProgress;
    myPos        = 0;
    myNextReport = 0;
    myStopped    = false;
    // A UTF-8 byte order mark is stepped over, as it would be refused as a record name.
    if (mySize >= 3 && std::memcmp (myData, "\xEF\xBB\xBF", 3) == 0) {
        myPos = 3;
    }
    ReadList (theRoot.Children(), 0, true);
    return !myStopped;
}

// The top level is depth 0 and each block adds 1, so depth 64 is read and 65 refused, which bounds
// the recursion with ReadValues. A nested list consumes its own '}'.
void FBXRM_TextReader::ReadList (std::vector<FBXBase_Record>& theList, int theDepth, bool theIsTop)
{
    if (theDepth > THE_MAX_DEPTH) {
        Fail ("blocks are nested deeper than " + std::to_string (THE_MAX_DEPTH) + " levels");
    }
    for (;;) {
        SkipSpace();
        if (!Report()) {
            return;
        }
        if (myPos >= mySize) {
            if (!theIsTop) {
                Fail ("the file ends inside a block");
            }
            return;
        }
        if (myData[myPos] == '}') {
            if (theIsTop) {
                Fail ("a block is closed that was never opened");
            }
            ++myPos;
            return;
        }
        const size_t aStart = myPos;
        while (myPos < mySize && FBXRM_TextReaderTools::IsNameChar (myData[myPos])) {
            ++myPos;
        }
        if (myPos == aStart) {
            Fail ("a record name is expected");
        }
        const size_t anEnd = myPos;
        SkipBlanks();
        if (myPos >= mySize || myData[myPos] != ':') {
            Fail ("':' is expected after \"" + std::string (myData + aStart, std::min<size_t> (anEnd - aStart, 64)) + "\"");
        }
        ++myPos;
        // Nested records go into the child list of this record, so theList does not grow while the
        // values are read and the reference from back() stays valid.
        theList.emplace_back (std::string (myData + aStart, anEnd - aStart));
        const bool isBlock = ReadValues (theList.back(), theDepth);
        // ReadValues also returns true when reading was stopped inside a block, so the flag has to
        // be looked at here.
        if (myStopped) {
            return;
        }
        if (theIsTop && !isBlock) {
            SkipSpace();
            if (myPos >= mySize) {
                Fail ("the file ends with \"" + theList.back().Name() + "\", not with a closed block (cut short?)");
            }
        }
    }
}

// Takes one value, comma or line end per turn. isAfterComma lets a list run over line ends and
// allows the next value, so "Key: 1, 2" gives two values and "Key: 1 2" fails. The result is true
// after a block or an array, both of which end the record.
bool FBXRM_TextReader::ReadValues (FBXBase_Record& theRecord, int theDepth)
{
    bool isAfterComma = false;
    SkipBlanks();
    while (myPos < mySize) {
        const char aChar = myData[myPos];
        if (aChar == '\r' || aChar == '\n' || aChar == ';') {
            const size_t aLineEnd = myPos;
            SkipSpace();
            if (isAfterComma) {
                continue;
            }
            // A block may open on the next line.
            if (myPos < mySize && myData[myPos] == '{') {
                continue;
            }
            // What follows belongs to the next record. The cursor returns to the line end and
            // ReadList skips the same space again.
            myPos = aLineEnd;
            return false;
        }
        if (aChar == '{') {
            ++myPos;
            ReadList (theRecord.Children(), theDepth + 1, false);
            return true;
        }
        // This brace closes the enclosing block and is left for ReadList, as in "A: { B: 1 }".
        if (aChar == '}') {
            return false;
        }
        if (aChar == ',') {
            ++myPos;
            isAfterComma = true;
            SkipBlanks();
            continue;
        }
        if (!isAfterComma && !theRecord.Values().empty()) {
            Fail ("',' is expected between the values of \"" + theRecord.Name() + "\"");
        }
        if (aChar == '"') {
            const char* aFirst = myData + myPos + 1;
            // The first quote found closes the text, since one inside it is written as an escape.
            // Line breaks in between are kept.
            const void* aClose = std::memchr (aFirst, '"', mySize - myPos - 1);
            if (!aClose) {
                Fail ("a quoted text is not closed");
            }
            const char* aLast = static_cast<const char*> (aClose);
            theRecord.Add (FBXBase_Value::Text (Unescape (aFirst, aLast)));
            myPos = static_cast<size_t> (aLast - myData) + 1;
        } else if (aChar == '*') {
            ReadArray (theRecord);
            return true;
        } else if (FBXRM_TextReaderTools::IsNumberStart (aChar)) {
            ReadNumber (theRecord);
        } else if (FBXRM_TextReaderTools::IsNameChar (aChar)) {
            const size_t aStart = myPos;
            while (myPos < mySize && FBXRM_TextReaderTools::IsNameChar (myData[myPos])) {
                ++myPos;
            }
            double aReal = 0.0;
            // A single character is stored by its code, so Y becomes 89 and different letters stay
            // apart.
            if (myPos - aStart == 1) {
                theRecord.Add (FBXBase_Value::Integer (FBXBase_Value::Bool, static_cast<unsigned char> (myData[aStart])));
            } else if (FBXRM_TextReaderTools::IsNotFinite (myData + aStart, myData + myPos)
                       && FBXRM_ArrayDecoder::ParseReal (myData + aStart, myData + myPos, aReal)) {
                // "nan" and "inf" are the numbers a writer printed, as "-inf"
                // and "1.#INF" are: read as text, a coordinate or a scale of
                // them became 0 without a word, where the checks of the scene
                // tell a number that is not finite.
                theRecord.Add (FBXBase_Value::Real (FBXBase_Value::Double, aReal));
            } else {
                theRecord.Add (FBXBase_Value::Text (std::string (myData + aStart, myPos - aStart)));
            }
        } else {
            Fail ("an unexpected character in the values of \"" + theRecord.Name() + "\"");
        }
        isAfterComma = false;
        SkipBlanks();
    }
    return false;
}

// Takes everything up to a delimiter as one token and notes on the way whether it has to be read
// as a real. The letters n and i and the '#' cover spellings such as "-inf" and "1.#INF".
void FBXRM_TextReader::ReadNumber (FBXBase_Record& theRecord)
{
    const size_t aStart = myPos;
    bool         isReal = false;
    while (myPos < mySize && !FBXRM_TextReaderTools::IsDelimiter (myData[myPos])) {
        const char aChar = myData[myPos++];
        isReal           = isReal || aChar == '.' || aChar == 'e' || aChar == 'E' || aChar == '#' || aChar == 'n'
              || aChar == 'N' || aChar == 'i' || aChar == 'I';
    }
    const char* aFirst = myData + aStart;
    const char* aLast  = myData + myPos;
    // std::from_chars does not accept a leading plus sign.
    if (*aFirst == '+') {
        ++aFirst;
    }
    if (!isReal) {
        int64_t                      anInt   = 0;
        const std::from_chars_result aResult = std::from_chars (aFirst, aLast, anInt);
        // The whole token has to be used up. An integer beyond int64_t, such as
        // 9223372036854775808, gives an error code here and is tried as a double below.
        if (aResult.ec == std::errc() && aResult.ptr == aLast) {
            theRecord.Add (FBXBase_Value::Integer (FBXBase_Value::Int64, anInt));
            return;
        }
    }
    double aReal = 0.0;
    if (!FBXRM_ArrayDecoder::ParseReal (aFirst, aLast, aReal)) {
        Fail ("\"" + std::string (aFirst, std::min<size_t> (static_cast<size_t> (aLast - aFirst), 32)) + "\" is not a number");
    }
    theRecord.Add (FBXBase_Value::Real (FBXBase_Value::Double, aReal));
}

// Starts on the '*'. The numbers are not parsed, only bounded: the record gets a pointer and a
// length into the text, along with the announced count.
void FBXRM_TextReader::ReadArray (FBXBase_Record& theRecord)
{
    ++myPos;
    const size_t aCountStart = myPos;
    while (myPos < mySize && myData[myPos] >= '0' && myData[myPos] <= '9') {
        ++myPos;
    }
    uint64_t aCount = 0;
    // Ten digits at most fit in uint64_t, so from_chars below cannot overflow; the count is capped
    // at UINT32_MAX when stored.
    if (myPos == aCountStart || myPos - aCountStart > 10) {
        Fail ("an array length is expected after '*'");
    }
    std::from_chars (myData + aCountStart, myData + myPos, aCount);
    SkipSpace();
    if (myPos >= mySize || myData[myPos] != '{') {
        Fail ("'{' is expected after an array length");
    }
    ++myPos;
    SkipSpace();
    size_t aFirst = myPos;
    // An empty array may leave out "a:". For "*0 { }" aFirst stays on the closing brace and the
    // pending text has length 0.
    if (myPos < mySize && myData[myPos] == 'a') {
        ++myPos;
        SkipBlanks();
        if (myPos >= mySize || myData[myPos] != ':') {
            Fail ("\"a:\" is expected in an array");
        }
        aFirst = ++myPos;
    } else if (myPos >= mySize || myData[myPos] != '}') {
        Fail ("\"a:\" is expected in an array");
    }
    const void* aClose = std::memchr (myData + aFirst, '}', mySize - aFirst);
    if (!aClose) {
        Fail ("an array is not closed");
    }
    const size_t aLast = static_cast<size_t> (static_cast<const char*> (aClose) - myData);
    // The '}' found above could lie within a comment or a quoted text, so either sign before it
    // refuses the array rather than ending it too early.
    if (std::memchr (myData + aFirst, ';', aLast - aFirst) || std::memchr (myData + aFirst, '"', aLast - aFirst)) {
        Fail ("an array holds something that is not a number");
    }
    theRecord.Add (FBXBase_Value::PendingArray (
        FBXBase_Value::DoubleArray,
        FBXBase_Value::Pending { myData + aFirst, aLast - aFirst, static_cast<uint32_t> (std::min<uint64_t> (aCount, UINT32_MAX)), 2 }));
    myPos = aLast + 1;
}

} // namespace internal
} // namespace velto
