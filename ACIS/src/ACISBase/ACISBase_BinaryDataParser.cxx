/*
 * Reads values of the binary form straight from the stream buffer: the tagged parsers check a tag
 * byte, then decode its payload with the Read helpers. Because the buffer is used directly, no
 * whitespace is skipped, and the helpers set eofbit and failbit themselves when the bytes run out.
 * Names pass through ReadName and then ApplyDictionary, whose map is kept between calls.
 * SetFileHeader decides whether that map exists, so it has to run before the first name is read. A
 * double that is not finite is told apart from broken input, so the rest of its record can still
 * be read.
 */
#include <ACISBase_BinaryDataParser.hxx>

#include <ACISBase_FileHeader.hxx>

#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <climits>
#include <cstring>

namespace velto {
namespace internal {

// Starts without a dictionary: names read before SetFileHeader creates one are returned as they
// stand.
ACISBase_BinaryDataParser::ACISBase_BinaryDataParser() {}

ACISBase_BinaryDataParser::~ACISBase_BinaryDataParser() {}

// The existence of the map is the switch that ApplyDictionary tests. A qualifying header gets a
// new, empty map, so indexes of a former file cannot reach the next one. With version 2799, or a
// high original version, the map is dropped.
void ACISBase_BinaryDataParser::SetFileHeader (const ACISBase_FileHeader& theHeader)
{
    if (theHeader.Version() >= 2800 && !theHeader.IsHighOriginalVersion()) {
        myDictionary.reset (new std::unordered_map<unsigned int, std::string>());
    } else {
        myDictionary.reset();
    }
}

bool ACISBase_BinaryDataParser::ReadByte (std::istream& theStream, int& theByte)
{
    if (IsFailed (theStream)) {
        return false;
    }
    // The byte comes back as a non-negative int, so 0xFF is 255 and cannot be mistaken for the end
    // of the input.
    theByte = theStream.rdbuf()->sbumpc();
    if (theByte == std::char_traits<char>::eof()) {
        theStream.setstate (std::ios::eofbit | std::ios::failbit);
        return false;
    }
    return true;
}

bool ACISBase_BinaryDataParser::ExpectTag (std::istream& theStream, int theTag)
{
    int aTag = 0;
    return ReadByte (theStream, aTag) && aTag == theTag;
}

bool ACISBase_BinaryDataParser::ReadRaw (std::istream& theStream, void* theData, size_t theSize)
{
    if (IsFailed (theStream)) {
        return false;
    }
    const std::streamsize aRead =
        theStream.rdbuf()->sgetn (static_cast<char*> (theData), static_cast<std::streamsize> (theSize));
    // A short read is a failure, but the bytes that did arrive are already in theData.
    if (aRead != static_cast<std::streamsize> (theSize)) {
        theStream.setstate (std::ios::eofbit | std::ios::failbit);
        return false;
    }
    return true;
}

bool ACISBase_BinaryDataParser::ReadInt32 (std::istream& theStream, int& theValue)
{
    unsigned char aBytes[4];
    if (!ReadRaw (theStream, aBytes, 4)) {
        return false;
    }
    // Built by shifts, so the byte order of the host does not matter: 01 02 00 00 gives 1 + 2 *
    // 256 = 513, and four FF bytes give -1. The bytes are widened to unsigned first, which keeps
    // the shift by 24 clear of a sign bit.
    const unsigned int aValue = static_cast<unsigned int> (aBytes[0]) | (static_cast<unsigned int> (aBytes[1]) << 8)
                              | (static_cast<unsigned int> (aBytes[2]) << 16)
                              | (static_cast<unsigned int> (aBytes[3]) << 24);
    theValue = static_cast<int> (aValue);
    return true;
}

bool ACISBase_BinaryDataParser::ReadDouble (std::istream& theStream, double& theValue)
{
    unsigned char aBytes[8];
    if (!ReadRaw (theStream, aBytes, 8)) {
        return false;
    }
    unsigned long long aBits = 0;
    // Runs from the last byte to the first, since the first one in the file is the least
    // significant. The bits are then copied, not converted, which needs a 64-bit double of the
    // same layout on the host.
    for (int i = 7; i >= 0; --i) {
        aBits = (aBits << 8) | aBytes[i];
    }
    std::memcpy (&theValue, &aBits, sizeof (double));
    return true;
}

bool ACISBase_BinaryDataParser::ReadBytes (std::istream& theStream, unsigned long long theLength,
                                           std::string& theText)
{
    theText.clear();
    // Never reserved from the announced length: a damaged length costs only
    // the bytes that are really there.
    char aChunk[16384];
    while (theLength > 0) {
        // A length of 40000 is taken as 16384, 16384 and 7232 bytes.
        const size_t aPart = theLength < sizeof (aChunk) ? static_cast<size_t> (theLength) : sizeof (aChunk);
        if (IsFailed (theStream)) {
            return false;
        }
        const std::streamsize aRead = theStream.rdbuf()->sgetn (aChunk, static_cast<std::streamsize> (aPart));
        // Appended before the size check, so after a failure theText holds what was there.
        if (aRead > 0) {
            theText.append (aChunk, static_cast<size_t> (aRead));
        }
        if (aRead != static_cast<std::streamsize> (aPart)) {
            theStream.setstate (std::ios::eofbit | std::ios::failbit);
            return false;
        }
        theLength -= aPart;
    }
    return true;
}

// A name may end in '%' and a binary index. With text before the marker it defines an entry, and
// the marker and index are cut off; with the marker in front it refers to an entry. For example
// "edge%" followed by 01 00 stores "edge" under 1, and a later "%" followed by 01 00 becomes
// "edge".
void ACISBase_BinaryDataParser::ApplyDictionary (std::string& theText)
{
    const size_t aLength = theText.size();
    if (!myDictionary || aLength < 3) {
        return;
    }
    // Only the last six characters are searched, and at least two must follow the marker. A '%'
    // further forward in a long name stays plain text.
    const size_t aFirst  = aLength > 6 ? aLength - 6 : 0;
    size_t       aMarker = std::string::npos;
    for (size_t i = aFirst; i <= aLength - 3; ++i) {
        if (theText[i] == '%') {
            aMarker = i;
            break;
        }
    }
    if (aMarker == std::string::npos) {
        return;
    }
    unsigned int aKey = 0;
    // The index is little-endian and takes at most four bytes; a fifth one after the marker is
    // ignored.
    for (size_t i = aMarker + 1, aShift = 0; i < aLength && aShift < 32; ++i, aShift += 8) {
        aKey |= static_cast<unsigned int> (static_cast<unsigned char> (theText[i])) << aShift;
    }
    if (aMarker > 0) {
        theText.resize (aMarker);
        // emplace keeps the first text stored under an index; a repeated definition does not
        // replace it.
        myDictionary->emplace (aKey, theText);
        return;
    }
    const auto aFound = myDictionary->find (aKey);
    // An unknown index leaves theText as it was read, marker included.
    if (aFound != myDictionary->end()) {
        theText = aFound->second;
    }
}

// theLengthBytes must not exceed 4, the size of the buffer below. A zero length is valid and gives
// an empty text. If the length itself cannot be read, theText is left alone; if the payload is cut
// short, it holds the partial bytes and the dictionary is not applied.
bool ACISBase_BinaryDataParser::ReadName (std::istream& theStream, int theLengthBytes, std::string& theText)
{
    unsigned char aBytes[4] = { 0, 0, 0, 0 };
    if (!ReadRaw (theStream, aBytes, static_cast<size_t> (theLengthBytes))) {
        return false;
    }
    unsigned long long aLength = 0;
    for (int i = theLengthBytes - 1; i >= 0; --i) {
        aLength = (aLength << 8) | aBytes[i];
    }
    if (!ReadBytes (theStream, aLength, theText)) {
        return false;
    }
    ApplyDictionary (theText);
    return true;
}

bool ACISBase_BinaryDataParser::StepBack (std::istream& theStream, int theCount)
{
    std::streambuf* aBuf = theStream.rdbuf();
    // Seeking is tried first; a buffer that cannot seek is stepped back one character at a time,
    // which works only as far as it can still put characters back.
    if (aBuf->pubseekoff (-theCount, std::ios::cur, std::ios::in) != std::streampos (std::streamoff (-1))) {
        return true;
    }
    for (int i = 0; i < theCount; ++i) {
        if (aBuf->sungetc() == std::char_traits<char>::eof()) {
            theStream.setstate (std::ios::failbit);
            return false;
        }
    }
    return true;
}

// Joins consecutive name parts with '-': the parts "a", "b" and "c" give the first name "a" and
// the full name "a-b-c". The entity number is not set here. Both names are cleared first, and each
// part has been through the dictionary before it is joined.
bool ACISBase_BinaryDataParser::ParseEntityHeader (std::istream& theStream, int&, std::string& theFirstName,
                                                   std::string& theFullName)
{
    if (IsFailed (theStream)) {
        return false;
    }
    std::streambuf* aBuf   = theStream.rdbuf();
    bool            isName = false;
    std::string     aPart;
    theFirstName.clear();
    theFullName.clear();
    for (;;) {
        // Only looks at the tag, so the one that ends the name stays in the stream for the parser
        // of the first field.
        const int aTag = aBuf->sgetc();
        if (aTag == std::char_traits<char>::eof()) {
            theStream.setstate (std::ios::eofbit);
            // The end of the input right after a name still counts as success; without a name it
            // is a failure.
            if (!isName) {
                theStream.setstate (std::ios::failbit);
            }
            return isName;
        }
        if (aTag != Tag_Ident && aTag != Tag_NamePart) {
            return true;
        }
        aBuf->sbumpc();
        if (!ReadName (theStream, 1, aPart)) {
            return false;
        }
        if (!isName) {
            theFirstName = aPart;
            theFullName  = aPart;
            isName       = true;
        } else {
            theFullName += '-';
            theFullName += aPart;
        }
    }
}

bool ACISBase_BinaryDataParser::IgnoreUntilEntityEnd (std::istream& theStream, bool theCareful)
{
    int aByte = 0;
    for (;;) {
        // Compares raw bytes without stepping over payloads, so a byte of value 17 inside a number
        // matches as well. The careful mode therefore checks what follows.
        do {
            if (!ReadByte (theStream, aByte)) {
                return false;
            }
        } while (aByte != Tag_RecordEnd);
        if (!theCareful) {
            return true;
        }
        // A record end is real when a type name follows it: a name tag, a
        // length and a first character that names (or indexes) a type.
        unsigned char aNext[3];
        const std::streamsize aRead = theStream.rdbuf()->sgetn (reinterpret_cast<char*> (aNext), 3);
        if (aRead != 3) {
            theStream.setstate (std::ios::eofbit | std::ios::failbit);
            return false;
        }
        const bool isLetter = (aNext[2] >= 'a' && aNext[2] <= 'z') || (aNext[2] >= 'A' && aNext[2] <= 'Z');
        if ((aNext[0] == Tag_Ident || aNext[0] == Tag_NamePart) && (aNext[2] == '%' || isLetter)) {
            // All three bytes go back, so that ParseEntityHeader starts at the name tag.
            return StepBack (theStream, 3);
        }
        if (!StepBack (theStream, 2)) {
            return false;
        }
    }
}

bool ACISBase_BinaryDataParser::ParseSubTypeStart (std::istream& theStream)
{
    return ExpectTag (theStream, Tag_SubTypeStart);
}

bool ACISBase_BinaryDataParser::IgnoreUntilSubTypeEnd (std::istream& theStream, bool)
{
    int aByte = 0;
    do {
        if (!ReadByte (theStream, aByte)) {
            return false;
        }
    } while (aByte != Tag_SubTypeEnd);
    return true;
}

bool ACISBase_BinaryDataParser::ParseString (std::istream& theStream, std::string& theValue)
{
    if (IsFailed (theStream)) {
        return false;
    }
    const int aTag = theStream.rdbuf()->sgetc();
    int       aWidth = 0;
    // The tag decides how many bytes hold the length: 1, 2 or 4. It is consumed only after it has
    // been recognized.
    switch (aTag) {
        case Tag_String8: aWidth = 1; break;
        case Tag_String16: aWidth = 2; break;
        case Tag_String32: aWidth = 4; break;
        default:
            if (aTag == std::char_traits<char>::eof()) {
                theStream.setstate (std::ios::eofbit | std::ios::failbit);
            }
            return false;
    }
    theStream.rdbuf()->sbumpc();
    return ReadName (theStream, aWidth, theValue);
}

bool ACISBase_BinaryDataParser::ParseIdent (std::istream& theStream, std::string& theValue)
{
    if (!ExpectTag (theStream, Tag_Ident)) {
        return false;
    }
    return ReadName (theStream, 1, theValue);
}

bool ACISBase_BinaryDataParser::ParseASMIdent (std::istream& theStream, std::string& theValue, bool thePeekOnly)
{
    // Looking first keeps a different tag in the stream, which ExpectTag would consume. A matching
    // identifier is read in full in both modes.
    if (thePeekOnly && PeekByte (theStream) != Tag_LongIdent) {
        return false;
    }
    if (!ExpectTag (theStream, Tag_LongIdent)) {
        return false;
    }
    return ReadName (theStream, 4, theValue);
}

bool ACISBase_BinaryDataParser::ParsePointer (std::istream& theStream, int& theReference)
{
    int aNumber = 0;
    // The stored number is shifted by one, so -1 becomes 0 and 0 becomes 1. INT_MAX is refused
    // because adding one would overflow.
    if (!ExpectTag (theStream, Tag_Pointer) || !ReadInt32 (theStream, aNumber) || aNumber == INT_MAX) {
        return false;
    }
    theReference = aNumber + 1;
    return true;
}

// Four bytes without a tag, unlike ParseLong, which expects tag 4 in front of them.
bool ACISBase_BinaryDataParser::ParseInteger (std::istream& theStream, int& theValue)
{
    return ReadInt32 (theStream, theValue);
}

bool ACISBase_BinaryDataParser::ParseLong (std::istream& theStream, int& theValue)
{
    return ExpectTag (theStream, Tag_Long) && ReadInt32 (theStream, theValue);
}

bool ACISBase_BinaryDataParser::ParseEnum (std::istream& theStream, int& theValue)
{
    return ExpectTag (theStream, Tag_Enum) && ReadInt32 (theStream, theValue);
}

// With the input 1, NaN, 3 the first and third values are stored, the second keeps its old
// content, and the result is false with the stream past all three.
bool ACISBase_BinaryDataParser::ReadDoubles (std::istream& theStream, double* theValues, int theNb)
{
    // All of them are read, so that one that is not finite keeps the
    // record in step; it is left as it was.
    bool isOk = true;
    for (int i = 0; i < theNb; ++i) {
        double aValue = 0.0;
        if (!ReadDouble (theStream, aValue)) {
            return false;
        }
        if (IsFiniteOrNoted (aValue)) {
            theValues[i] = aValue;
        } else {
            isOk = false;
        }
    }
    return isOk;
}

bool ACISBase_BinaryDataParser::ParseReal (std::istream& theStream, double& theValue)
{
    return ExpectTag (theStream, Tag_Real) && ReadDoubles (theStream, &theValue, 1);
}

// The two words are not used, because the binary form stores a tag instead of text. On failure
// theValue is unchanged, but the tag read has been consumed.
bool ACISBase_BinaryDataParser::ParseLogical (std::istream& theStream, bool& theValue, const char*, const char*)
{
    int aTag = 0;
    if (!ReadByte (theStream, aTag)) {
        return false;
    }
    if (aTag == Tag_True || aTag == Tag_False) {
        theValue = aTag == Tag_True;
        return true;
    }
    // A logical may also be stored as an enumeration: tag 21 and an integer, where anything but
    // zero is true.
    int aValue = 0;
    if (aTag == Tag_Enum && ReadInt32 (theStream, aValue)) {
        theValue = aValue != 0;
        return true;
    }
    return false;
}

// Each end is a logical, followed by a tagged real only when the logical is true. Tag 11, then tag
// 10 and the real 5.0, give the range from -2e100 to 5.0.
bool ACISBase_BinaryDataParser::ParseInterval (std::istream& theStream, double& theLow, double& theHigh)
{
    double* const anEnds[2]  = { &theLow, &theHigh };
    const double  anUnset[2] = { -2e100, 2e100 };
    bool          isOk       = true;
    for (int i = 0; i < 2; ++i) {
        bool isBounded = false;
        if (!ParseLogical (theStream, isBounded, "I", "F")) {
            return false;
        }
        const int aBefore = NbNonFinite();
        if (!isBounded) {
            *anEnds[i] = anUnset[i];
        } else if (!ParseReal (theStream, *anEnds[i])) {
            // ParseReal also returns false for a value that is not finite. Only when the count has
            // not moved is the failure one of tag or length, after which the stream is out of
            // step; otherwise the other end is still read.
            if (NbNonFinite() == aBefore) {
                return false;
            }
            isOk = false;
        }
    }
    return isOk;
}

bool ACISBase_BinaryDataParser::ParseCoordinate (std::istream& theStream, gp_XYZ& theValue)
{
    return ParseReals (theStream, theValue.ChangeData(), 3);
}

// One tag covers all three doubles, while ParseCoordinate hands its values to ParseReals without
// checking a tag here.
bool ACISBase_BinaryDataParser::ParsePosition (std::istream& theStream, gp_XYZ& theValue)
{
    return ExpectTag (theStream, Tag_Position) && ReadDoubles (theStream, theValue.ChangeData(), 3);
}

bool ACISBase_BinaryDataParser::ParseCoordinate (std::istream& theStream, gp_XY& theValue)
{
    // The address of X is passed as an array of two, so Y has to lie right behind it.
    return ParseReals (theStream, &theValue.ChangeCoord (1), 2);
}

bool ACISBase_BinaryDataParser::ParseVector (std::istream& theStream, gp_XYZ& theValue)
{
    return ExpectTag (theStream, Tag_Vector) && ReadDoubles (theStream, theValue.ChangeData(), 3);
}

// Defined in this source, ahead of the Parse overloads that instantiate it; a use from another
// source would not find the definition.
template <typename E>
bool ACISBase_BinaryDataParser::ParseEnumItem (std::istream& theStream, E& theValue)
{
    int aValue = 0;
    if (!ParseEnum (theStream, aValue)) {
        return false;
    }
    // The integer of the file is the enumerator value itself, so renumbering such an enumeration
    // changes what is read.
    theValue = static_cast<E> (aValue);
    return true;
}

bool ACISBase_BinaryDataParser::Parse (std::istream& s, ACISGeom::ApproxLevel& v) { return ParseEnumItem (s, v); }
bool ACISBase_BinaryDataParser::Parse (std::istream& s, ACISGeom::Closure& v) { return ParseEnumItem (s, v); }
bool ACISBase_BinaryDataParser::Parse (std::istream& s, ACISGeom::Singularity& v) { return ParseEnumItem (s, v); }
bool ACISBase_BinaryDataParser::Parse (std::istream& s, ACISGeom::BlendRadiusType& v) { return ParseEnumItem (s, v); }
bool ACISBase_BinaryDataParser::Parse (std::istream& s, ACISGeom::CrossSectionFormType& v) { return ParseEnumItem (s, v); }
bool ACISBase_BinaryDataParser::Parse (std::istream& s, ACISGeom::SurfaceType& v) { return ParseEnumItem (s, v); }
bool ACISBase_BinaryDataParser::Parse (std::istream& s, ACISGeom::ExtensionType& v) { return ParseEnumItem (s, v); }
bool ACISBase_BinaryDataParser::Parse (std::istream& s, ACISGeom::LoopType& v) { return ParseEnumItem (s, v); }

// Stored as a word rather than a number, as is SplineRationalType: the identifier is read first
// and Convert turns it into the value.
bool ACISBase_BinaryDataParser::Parse (std::istream& theStream, ACISGeom::Spline& theValue)
{
    std::string aWord;
    return ParseIdent (theStream, aWord) && ACISGeom::Convert (aWord, theValue);
}

bool ACISBase_BinaryDataParser::Parse (std::istream& theStream, ACISGeom::SplineRationalType& theValue)
{
    std::string aWord;
    return ParseIdent (theStream, aWord) && ACISGeom::Convert (aWord, theValue);
}

// Skips one optional field, an identifier or a pointer, and drops its value. Any other tag gives
// false and stays in the stream, because it was only looked at.
bool ACISBase_BinaryDataParser::ParseExtraTCoEdgeData (std::istream& theStream)
{
    const int aTag = PeekByte (theStream);
    if (aTag == Tag_LongIdent) {
        std::string aDropped;
        return ParseASMIdent (theStream, aDropped, false);
    }
    if (aTag == Tag_Pointer) {
        int aDropped = 0;
        return ParsePointer (theStream, aDropped);
    }
    return false;
}

bool ACISBase_BinaryDataParser::ParseAttribFlags (std::istream& theStream, AttribFlags&)
{
    int aDropped = 0;
    // The outcome is ignored: the result is false whether or not an integer was there.
    ParseLong (theStream, aDropped);
    return false;
}

} // namespace internal
} // namespace velto
