#include <STLBase_AsciiParser.hxx>

#include <Base_StreamProgressStatusHelper.hxx>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <system_error>

namespace velto {
namespace internal {

namespace {

inline bool STLBase_AsciiParser_IsSpace (int c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f';
}

} // namespace

bool STLBase_AsciiParser::SkipSpace (std::streambuf& theBuffer)
{
    for (int c = theBuffer.sgetc();; c = theBuffer.snextc()) {
        if (c == std::char_traits<char>::eof()) {
            return false;
        }
        if (!STLBase_AsciiParser_IsSpace (c)) {
            return true;
        }
    }
}

bool STLBase_AsciiParser::ReadWord (std::streambuf& theBuffer, std::string& theWord)
{
    theWord.clear();
    if (!SkipSpace (theBuffer)) {
        return false;
    }
    for (int c = theBuffer.sgetc(); c != std::char_traits<char>::eof() && !STLBase_AsciiParser_IsSpace (c);
         c = theBuffer.snextc()) {
        theWord.push_back (static_cast<char> (c));
    }
    return true;
}

bool STLBase_AsciiParser::ReadLine (std::streambuf& theBuffer, std::string& theLine)
{
    theLine.clear();
    int c = theBuffer.sbumpc();
    if (c == std::char_traits<char>::eof()) {
        return false;
    }
    // A line ends at a line feed, a carriage return and line feed, or a
    // carriage return alone (old Mac files, which slicers read).
    for (; c != std::char_traits<char>::eof() && c != '\n' && c != '\r'; c = theBuffer.sbumpc()) {
        theLine.push_back (static_cast<char> (c));
    }
    if (c == '\r' && theBuffer.sgetc() == '\n') {
        theBuffer.sbumpc();
    }
    return true;
}

Base_UTF16String STLBase_AsciiParser::ParseName (const std::string& theLine) const
{
    if (theLine.size() <= 5) {
        return Base_UTF16String();
    }
    return ExtractName (theLine.data() + 5, theLine.size() - 5);
}

bool STLBase_AsciiParser::ReadNumber (std::streambuf& theBuffer, double& theValue)
{
    if (!ReadWord (theBuffer, myWord)) {
        myError = "the file ends inside a facet";
        myIsCut = true;
        return false;
    }
    // "nan" and "inf" read as such: those facets are left out later rather
    // than failing the whole solid. from_chars takes no leading "+".
    const char* aText  = myWord.c_str();
    const char* aFirst = aText + (myWord.size() > 1 && aText[0] == '+' && aText[1] != '-' ? 1 : 0);
    const char* anEnd  = aText + myWord.size();
    const std::from_chars_result aResult = std::from_chars (aFirst, anEnd, theValue);
    if (aResult.ec == std::errc::result_out_of_range) {
        // Beyond double: as strtod gives it (infinity or zero).
        theValue = std::strtod (aText, nullptr);
    } else if (aResult.ec != std::errc() || aResult.ptr != anEnd) {
        myError = "\"" + myWord.substr (0, 64) + "\" is not a number";
        return false;
    }
    return true;
}

bool STLBase_AsciiParser::IsKeyword (const std::string& theWord, const char* theKeyword)
{
    // Writers differ in case ("FACET NORMAL"), never in spelling.
    size_t i = 0;
    for (; i < theWord.size() && theKeyword[i] != '\0'; ++i) {
        if (std::tolower (static_cast<unsigned char> (theWord[i])) != theKeyword[i]) {
            return false;
        }
    }
    return i == theWord.size() && theKeyword[i] == '\0';
}

bool STLBase_AsciiParser::ReadKeyword (std::streambuf& theBuffer, const char* theKeyword)
{
    if (!ReadWord (theBuffer, myWord)) {
        myError = "the file ends inside a facet";
        myIsCut = true;
        return false;
    }
    if (!IsKeyword (myWord, theKeyword)) {
        // A misspelt keyword is damage like a broken number: what follows
        // it cannot be trusted to be the facet's numbers.
        myError = "\"" + myWord.substr (0, 64) + "\" stands where \"" + theKeyword + "\" is expected";
        return false;
    }
    return true;
}

bool STLBase_AsciiParser::ParseTriangle (std::streambuf& theBuffer, double* theCoords)
{
    double aNormal[3];
    if (!ReadKeyword (theBuffer, "normal")) {
        return false;
    }
    for (double& aValue : aNormal) {
        if (!ReadNumber (theBuffer, aValue)) {
            // Normals are not used: a word that is no number there costs
            // the normal only, unless the facet goes on without one.
            if (myIsCut || IsKeyword (myWord, "outer")) {
                return false;
            }
            myError.clear();
            CountStrayWord (myWord);
        }
    }
    if (!ReadKeyword (theBuffer, "outer") || !ReadKeyword (theBuffer, "loop")) {
        return false;
    }
    for (int v = 0; v < 3; ++v) {
        if (!ReadKeyword (theBuffer, "vertex")) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (!ReadNumber (theBuffer, theCoords[3 * v + i])) {
                return false;
            }
        }
    }
    if (!ReadKeyword (theBuffer, "endloop")) {
        return false;
    }
    PassOverStrayWords (theBuffer);
    if (!ReadKeyword (theBuffer, "endfacet")) {
        return false;
    }
    PassOverStrayWords (theBuffer);
    return true;
}

void STLBase_AsciiParser::PassOverStrayWords (std::streambuf& theBuffer)
{
    // Words some writers put after "endloop" or "endfacet" on the same line.
    for (;;) {
        int c = theBuffer.sgetc();
        while (c == ' ' || c == '\t') {
            c = theBuffer.snextc();
        }
        if (c == std::char_traits<char>::eof() || STLBase_AsciiParser_IsSpace (c)) {
            return;
        }
        std::string aWord;
        for (; c != std::char_traits<char>::eof() && !STLBase_AsciiParser_IsSpace (c); c = theBuffer.snextc()) {
            aWord.push_back (static_cast<char> (c));
        }
        CountStrayWord (aWord);
    }
}

bool STLBase_AsciiParser::SkipToFacet (std::streambuf& theBuffer)
{
    // The word the damaged facet stopped at may itself be the next start.
    for (bool isFirst = true;; isFirst = false) {
        if (!isFirst && !ReadWord (theBuffer, myWord)) {
            return false;
        }
        if (IsKeyword (myWord, "facet") || myWord.find ("endsolid") != std::string::npos) {
            return true;
        }
    }
}

void STLBase_AsciiParser::CountStrayWord (const std::string& theWord)
{
    if (myNbStrayWords++ == 0) {
        myFirstStrayWord = theWord.substr (0, 64);
    }
}

bool STLBase_AsciiParser::ParseTriangles (std::istream& theStream,
                                          double theFactor,
                                          Base_StreamProgressStatusHelper& theProgress,
                                          Base_UTF16String& theName,
                                          PointList& thePoints)
{
    myError.clear();
    myIsCut = false;
    std::streambuf* aBuffer = theStream.rdbuf();
    if (!aBuffer || !ReadLine (*aBuffer, myLine)) {
        myError = "the solid is empty";
        return false;
    }
    if (!myLine.empty() && myLine.back() == '\r') {
        myLine.pop_back();
    }
    theName = ParseName (myLine);
    thePoints.reserve (thePoints.size() + 3 * (RemainingBytes (theStream) / 120));

    double       aCoords[9];
    size_t       aNbFacets = 0;
    const size_t aFirstPoint = thePoints.size();
    myNbDamaged = 0;
    myFirstDamaged.clear();
    // After a damaged facet the word that ended it may start the next one.
    bool hasWord = false;
    while (hasWord || ReadWord (*aBuffer, myWord)) {
        hasWord = false;
        if (myWord.find ("endsolid") != std::string::npos) {
            ReadLine (*aBuffer, myLine);
            return true;
        }
        ++aNbFacets;
        if (!IsKeyword (myWord, "facet")) {
            myError = "\"" + myWord.substr (0, 64) + "\" stands where \"facet\" or \"endsolid\" is expected";
        }
        if (!myError.empty() || !ParseTriangle (*aBuffer, aCoords)) {
            if (!myIsCut && aBuffer->sgetc() == std::char_traits<char>::eof()) {
                // The word that does not fit is the last of the file: the
                // file was cut inside it ("n" of "normal").
                myError = "the file ends inside a facet";
                myIsCut = true;
            }
            // Where: the facet, and the byte the reading stopped at when the
            // stream can tell.
            const std::streamoff aByte = aBuffer->pubseekoff (0, std::ios::cur, std::ios::in);
            myError += " (in facet " + std::to_string (aNbFacets)
                     + (aByte >= 0 ? ", reading stopped at byte " + std::to_string (static_cast<long long> (aByte)) : std::string())
                     + "; expected \"facet normal\", three numbers, \"outer loop\", three vertices of three numbers each, \"endloop\" and \"endfacet\")";
            if (myIsCut) {
                theStream.setstate (std::ios::failbit);
                return false;
            }
            // A facet that does not parse costs that facet only: the reading
            // goes on at the next "facet" or "endsolid", and the damaged
            // facets are told (NumberOfDamaged()).
            if (myNbDamaged++ == 0) {
                myFirstDamaged = myError;
            }
            myError.clear();
            if (!SkipToFacet (*aBuffer)) {
                break;
            }
            hasWord = true;
            continue;
        }
        if (!theProgress.CheckAndUpdate()) {
            myError = "reading was cancelled";
            return false;
        }
        AddFacet (aCoords, theFactor, thePoints);
    }
    // A file cut after whole facets: they are what is left of the solid, and
    // the end of the stream ends the reading (facets left out for their
    // numbers do not count).
    theStream.setstate (std::ios::eofbit | std::ios::failbit);
    if (thePoints.size() > aFirstPoint) {
        const std::streamoff aByte = aBuffer->pubseekoff (0, std::ios::cur, std::ios::in);
        myError = "the file ends before \"endsolid\""
                + (aByte >= 0 ? " (at byte " + std::to_string (static_cast<long long> (aByte)) + ")" : std::string());
        myIsCut = true;
        return false;
    }
    myError = "the solid ends before \"endsolid\"";
    return false;
}

} // namespace internal
} // namespace velto
