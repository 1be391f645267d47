/*
 * Writes a tree of records as FBX text, indented by depth with tabs. Write puts out the version
 * head and hands each top-level record to WriteRecord, which calls itself for the children. One
 * string buffer serves all levels, so a record's line must reach the stream before its children
 * are written. Stream errors and cancelling are looked at between top-level records, not inside
 * them.
 */
#include <FBXWM_TextWriter.hxx>

#include <charconv>
#include <cmath>

namespace velto {
namespace internal {

namespace FBXWM_TextWriterTools {

void AppendInteger (std::string& theText, int64_t theValue)
{
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room. It adds no closing zero, hence the end pointer, and it ignores the locale, so no
    // digit grouping can slip in.
    char aBuffer[24];
    const std::to_chars_result aResult = std::to_chars (aBuffer, aBuffer + sizeof (aBuffer), theValue);
    theText.append (aBuffer, aResult.ptr);
}

// A quote inside the text would end the value early, so it goes out as &quot;. Other characters,
// backslashes and line breaks included, pass unchanged.
void AppendQuoted (std::string& theText, const std::string& theValue)
{
    theText.push_back ('"');
    for (const char aChar : theValue) {
        if (aChar == '"') {
            theText.append ("&quot;");
        } else {
            theText.push_back (aChar);
        }
    }
    theText.push_back ('"');
}

void AppendBase64 (std::string& theText, const std::string& theBytes)
{
    static const char THE_DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    theText.push_back ('"');
    size_t i = 0;
    // Three bytes make four digits: "Man" gives TWFu. The test adds to i instead of subtracting
    // from the size, which would wrap around for fewer than two bytes. The casts to unsigned char
    // keep bytes from 0x80 up from spreading their sign over the word.
    for (; i + 2 < theBytes.size(); i += 3) {
        const unsigned aWord = (static_cast<unsigned char> (theBytes[i]) << 16) | (static_cast<unsigned char> (theBytes[i + 1]) << 8)
                             | static_cast<unsigned char> (theBytes[i + 2]);
        theText.push_back (THE_DIGITS[(aWord >> 18) & 63]);
        theText.push_back (THE_DIGITS[(aWord >> 12) & 63]);
        theText.push_back (THE_DIGITS[(aWord >> 6) & 63]);
        theText.push_back (THE_DIGITS[aWord & 63]);
    }
    // One or two bytes are left over and are padded to four characters: "M" gives TQ== and "Ma"
    // gives TWE=.
    if (i < theBytes.size()) {
        const bool     isTwo = i + 1 < theBytes.size();
        const unsigned aWord = (static_cast<unsigned char> (theBytes[i]) << 16) | (isTwo ? static_cast<unsigned char> (theBytes[i + 1]) << 8 : 0);
        theText.push_back (THE_DIGITS[(aWord >> 18) & 63]);
        theText.push_back (THE_DIGITS[(aWord >> 12) & 63]);
        theText.push_back (isTwo ? THE_DIGITS[(aWord >> 6) & 63] : '=');
        theText.push_back ('=');
    }
    theText.push_back ('"');
}

void AppendScalar (std::string& theText, const FBXBase_Value& theValue)
{
    switch (theValue.GetType()) {
        case FBXBase_Value::Bool: {
            const int64_t aValue = theValue.AsInt();
            // A letter read from a text file goes back as that letter.
            if ((aValue >= 'A' && aValue <= 'Z') || (aValue >= 'a' && aValue <= 'z')) {
                theText.push_back (static_cast<char> (aValue));
            } else {
                theText.push_back (aValue != 0 ? 'T' : 'F');
            }
            return;
        }
        case FBXBase_Value::Int16:
        case FBXBase_Value::Int32:
        case FBXBase_Value::Int64: AppendInteger (theText, theValue.AsInt()); return;
        case FBXBase_Value::Float:
        case FBXBase_Value::Double: FBXWM_TextWriter::AppendNumber (theText, theValue.AsDouble()); return;
        case FBXBase_Value::Raw: AppendBase64 (theText, theValue.AsString()); return;
        default: AppendQuoted (theText, theValue.AsString()); return;
    }
}

} // namespace FBXWM_TextWriterTools

FBXWM_TextWriter::FBXWM_TextWriter (int theVersion)
: myVersion (theVersion)
{}

// Writes the shortest digits that read back as the same double, with a point whatever the locale:
// 0.1 stays 0.1, and 1.0 becomes 1. NaN and infinity are handled first, as the conversion would
// spell them as words such as nan and inf. The longest result has 24 characters, so the buffer
// suffices.
void FBXWM_TextWriter::AppendNumber (std::string& theText, double theValue)
{
    if (std::isnan (theValue)) {
        theText.append ("-1.#IND");
        return;
    }
    if (std::isinf (theValue)) {
        theText.append (theValue < 0.0 ? "-1.#INF" : "1.#INF");
        return;
    }
    char aBuffer[32];
    const std::to_chars_result aResult = std::to_chars (aBuffer, aBuffer + sizeof (aBuffer), theValue);
    theText.append (aBuffer, aResult.ptr);
}

void FBXWM_TextWriter::WriteRecord (const FBXBase_Record& theRecord, int theDepth, std::ostream& theStream, std::string& theBuffer)
{
    // Starting with assign drops whatever the previous record left, while the buffer keeps its
    // capacity for reuse.
    theBuffer.assign (static_cast<size_t> (theDepth), '\t');
    theBuffer.append (theRecord.Name());
    theBuffer.push_back (':');
    const std::vector<FBXBase_Value>& aValues = theRecord.Values();
    // An array stands alone as the record's value: "*N {" and one "a:" line.
    if (aValues.size() == 1 && aValues.front().IsArray()) {
        const FBXBase_Value& anArray = aValues.front();
        const size_t         aSize   = anArray.ArraySize();
        const bool           isReal  = anArray.GetType() == FBXBase_Value::DoubleArray || anArray.GetType() == FBXBase_Value::FloatArray;
        theBuffer.append (" *");
        FBXWM_TextWriterTools::AppendInteger (theBuffer, static_cast<int64_t> (aSize));
        theBuffer.append (" {\n");
        theBuffer.append (static_cast<size_t> (theDepth + 1), '\t');
        theBuffer.append ("a: ");
        for (size_t i = 0; i < aSize; ++i) {
            if (i != 0) {
                theBuffer.push_back (',');
            }
            if (isReal) {
                AppendNumber (theBuffer, anArray.DoubleAt (i));
            } else {
                FBXWM_TextWriterTools::AppendInteger (theBuffer, anArray.IntAt (i));
            }
            // Passing on the text beyond 1 MiB (1048576 bytes) keeps a large mesh from piling up
            // in memory. Clearing in mid-array does no harm, as the next value brings its own
            // comma.
            if (theBuffer.size() > (1u << 20)) {
                theStream.write (theBuffer.data(), static_cast<std::streamsize> (theBuffer.size()));
                theBuffer.clear();
            }
        }
        theBuffer.push_back ('\n');
        theBuffer.append (static_cast<size_t> (theDepth), '\t');
        theBuffer.append ("} \n");
        theStream.write (theBuffer.data(), static_cast<std::streamsize> (theBuffer.size()));
        return;
    }
    theBuffer.push_back (' ');
    for (size_t i = 0; i < aValues.size(); ++i) {
        if (i != 0) {
            theBuffer.push_back (',');
            // Text starts after a blank, numbers right after the comma.
            if (aValues[i].IsText()) {
                theBuffer.push_back (' ');
            }
        }
        FBXWM_TextWriterTools::AppendScalar (theBuffer, aValues[i]);
    }
    // A record without values gets braces even when it has no children, as References does, so
    // that it still reads as an empty block.
    const bool isBlock = !theRecord.Children().empty() || aValues.empty();
    if (isBlock) {
        theBuffer.append (aValues.empty() ? " {\n" : " {\n");
    } else {
        theBuffer.push_back ('\n');
    }
    // Must come before the loop, because each child overwrites the shared buffer. For the same
    // reason the closing brace is built afresh after it.
    theStream.write (theBuffer.data(), static_cast<std::streamsize> (theBuffer.size()));
    if (isBlock) {
        for (const FBXBase_Record& aChild : theRecord.Children()) {
            WriteRecord (aChild, theDepth + 1, theStream, theBuffer);
        }
        theBuffer.assign (static_cast<size_t> (theDepth), '\t');
        theBuffer.append ("}\n");
        theStream.write (theBuffer.data(), static_cast<std::streamsize> (theBuffer.size()));
    }
}

// Returns false as soon as theProgress returns false or the stream has failed; what was written
// until then stays in the stream. theProgress must hold a callable, as it is called without a
// test.
bool FBXWM_TextWriter::Write (const FBXBase_Record& theRoot, std::ostream& theStream, const std::function<bool (double)>& theProgress)
{
    std::string aHead = "; FBX ";
    // Version 7400 gives 7 and then 400 / 100 = 4, so the head reads "FBX 7.4.0 project file".
    FBXWM_TextWriterTools::AppendInteger (aHead, myVersion / 1000);
    aHead.push_back ('.');
    FBXWM_TextWriterTools::AppendInteger (aHead, (myVersion % 1000) / 100);
    aHead.append (".0 project file\n; ----------------------------------------------------\n\n");
    theStream.write (aHead.data(), static_cast<std::streamsize> (aHead.size()));
    std::string  aBuffer;
    const size_t aCount = theRoot.Children().size();
    for (size_t i = 0; i < aCount; ++i) {
        WriteRecord (theRoot.Children()[i], 0, theStream, aBuffer);
        // Progress counts top-level records, not bytes: with eight of them it rises by 0.125 each
        // time, however large the Objects record is.
        if (!theProgress (static_cast<double> (i + 1) / static_cast<double> (aCount)) || !theStream.good()) {
            return false;
        }
    }
    return theStream.good();
}

} // namespace internal
} // namespace velto
