/*
 * Turns the bytes of an element into values, moving the buffer's position forward with each read.
 * Compound values are read member by member down to scalars, which are converted from the file's
 * byte order as they arrive. Vectors and strings start with a count that is tested before memory
 * is taken for it. A negative vector count is reported by a false result, while a negative string
 * length below -1 or a count too large for the bytes left raises JTBase_DataError. The byte order
 * must be set before the first read that depends on it.
 */
#include <JTBase_DataParser.hxx>
#include <Base_Logger.hxx>

#include <algorithm>
#include <string>

namespace velto {
namespace internal {

JTBase_DataParser::JTBase_DataParser()
    : myFileOrder (&Base_EndianConverter::LittleEndianParser()),
      myOtherOrder (&Base_EndianConverter::BigEndianParser()),
      myIsBigEndian (false)
{}

void JTBase_DataParser::SetEndianness (bool theBigEndian)
{
    // The two orders stay opposite to each other, and the flag follows the file order because the
    // GUID reader decides by it.
    myIsBigEndian = theBigEndian;
    myFileOrder   = theBigEndian ? &Base_EndianConverter::BigEndianParser() : &Base_EndianConverter::LittleEndianParser();
    myOtherOrder  = theBigEndian ? &Base_EndianConverter::LittleEndianParser() : &Base_EndianConverter::BigEndianParser();
}

void JTBase_DataParser::CheckCount (const binary_memory_ibuffer& theBuffer, long long theCount, size_t theItemSize)
{
    // Tested before the cast below, which would turn -1 into a huge unsigned number, and also for
    // an item size of 0, where the second test is skipped.
    if (theCount < 0) {
        throw JTBase_DataError ("the count " + std::to_string (theCount) + " read before byte " + std::to_string (theBuffer.Offset())
                                + " is negative");
    }
    // Dividing the bytes left avoids the overflow that count times size could run into. With 10
    // bytes left and 4-byte items, 10 / 4 gives 2, so a count of 2 passes and 3 raises. The item
    // size is tested first to keep a 0 out of the division.
    if (theItemSize > 0 && static_cast<unsigned long long> (theCount) > theBuffer.Remaining() / theItemSize) {
        throw JTBase_DataError ("the count " + std::to_string (theCount) + " read before byte " + std::to_string (theBuffer.Offset())
                                + " needs " + std::to_string (theItemSize) + " bytes per item, " + std::to_string (theBuffer.Remaining())
                                + " bytes are left");
    }
}

// Has to run before CheckCount, which would raise on the same negative count instead of letting
// the caller return false. By then the count itself has been consumed, so the offset in the
// message lies just behind it.
bool JTBase_DataParser::IsCount (const binary_memory_ibuffer& theBuffer, int theCount)
{
    if (theCount >= 0) {
        return true;
    }
    VELTO_LOG_WARNING ("The vector count " << theCount << " read before byte " << theBuffer.Offset()
                                           << " of the element's data is negative, where 0 or more is expected; the vector is read as empty");
    return false;
}

void JTBase_DataParser::Parse (binary_memory_ibuffer& theBuffer, JTBase_GUID& theValue) const
{
    unsigned char aBytes[16];
    theBuffer.Read (aBytes, 16);
    // Little-endian example: 33 22 11 00 55 44 77 66 becomes 00 11 22 33 44 55 66 77. The last
    // eight bytes are single bytes and stay as they are in both orders.
    if (!myIsBigEndian) {
        // the text order is the big-endian order of the three first fields
        std::reverse (aBytes, aBytes + 4);
        std::reverse (aBytes + 4, aBytes + 6);
        std::reverse (aBytes + 6, aBytes + 8);
    }
    theValue = JTBase_GUID::FromBytes (aBytes);
}

void JTBase_DataParser::Parse (binary_memory_ibuffer& theBuffer, BBoxF32& theValue) const
{
    Parse (theBuffer, theValue.Min);
    Parse (theBuffer, theValue.Max);
}

void JTBase_DataParser::Parse (binary_memory_ibuffer& theBuffer, XYZBuffer<float>& theValue) const
{
    Parse (theBuffer, theValue.x);
    Parse (theBuffer, theValue.y);
    Parse (theBuffer, theValue.z);
}

void JTBase_DataParser::Parse (binary_memory_ibuffer& theBuffer, XYZBuffer<double>& theValue) const
{
    Parse (theBuffer, theValue.x);
    Parse (theBuffer, theValue.y);
    Parse (theBuffer, theValue.z);
}

void JTBase_DataParser::Parse (binary_memory_ibuffer& theBuffer, XYZWBuffer<float>& theValue) const
{
    Parse (theBuffer, theValue.x);
    Parse (theBuffer, theValue.y);
    Parse (theBuffer, theValue.z);
    Parse (theBuffer, theValue.w);
}

void JTBase_DataParser::Parse (binary_memory_ibuffer& theBuffer, XYZWBuffer<double>& theValue) const
{
    Parse (theBuffer, theValue.x);
    Parse (theBuffer, theValue.y);
    Parse (theBuffer, theValue.z);
    Parse (theBuffer, theValue.w);
}

void JTBase_DataParser::Parse (binary_memory_ibuffer& theBuffer, VeltoRGB& theValue) const
{
    Parse (theBuffer, theValue.r);
    Parse (theBuffer, theValue.g);
    Parse (theBuffer, theValue.b);
}

void JTBase_DataParser::Parse (binary_memory_ibuffer& theBuffer, ModelData_Color& theValue) const
{
    // as stored: the colour's setters would clamp what the file holds to 0..1
    for (int i = 0; i < 4; ++i) {
        Parse (theBuffer, theValue.Value (i));
    }
}

// Shared by the int and float overloads below. A positive count replaces the vector's contents,
// unlike the ParseAsTypedVec overloads, which append.
template <typename T>
bool JTBase_DataParser::ParseVector (binary_memory_ibuffer& theBuffer, std::vector<T>& theValues) const
{
    int aCount = 0;
    Parse (theBuffer, aCount);
    if (!IsCount (theBuffer, aCount)) {
        return false;
    }
    if (aCount == 0) {
        return true;
    }
    CheckCount (theBuffer, aCount, sizeof (T));
    theValues.resize (static_cast<size_t> (aCount));
    // Reads the whole block at once and then swaps in place, which needs T to be a plain scalar as
    // wide in memory as in the file.
    theBuffer.Read (theValues.data(), theValues.size() * sizeof (T));
    for (T& aValue : theValues) {
        myFileOrder->Convert (aValue);
    }
    return true;
}

bool JTBase_DataParser::ParsePODVector (binary_memory_ibuffer& theBuffer, std::vector<int>& theValues) const
{
    return ParseVector (theBuffer, theValues);
}

bool JTBase_DataParser::ParsePODVector (binary_memory_ibuffer& theBuffer, std::vector<float>& theValues) const
{
    return ParseVector (theBuffer, theValues);
}

bool JTBase_DataParser::ParseAsTypedVec (binary_memory_ibuffer& theBuffer, std::vector<int>& theValues) const
{
    int aCount = 0;
    Parse (theBuffer, aCount);
    if (!IsCount (theBuffer, aCount)) {
        return false;
    }
    CheckCount (theBuffer, aCount, sizeof (short));
    // Room is added to what the vector already holds, since earlier values are kept. Parsing as
    // signed short extends the sign: FFFF is stored as -1.
    theValues.reserve (theValues.size() + static_cast<size_t> (aCount));
    for (int i = 0; i < aCount; ++i) {
        short aValue = 0;
        Parse (theBuffer, aValue);
        theValues.push_back (aValue);
    }
    return true;
}

bool JTBase_DataParser::ParseAsTypedVec (binary_memory_ibuffer&                   theBuffer,
                                         std::vector<TCollection_ExtendedString>& theValues) const
{
    int aCount = 0;
    Parse (theBuffer, aCount);
    if (!IsCount (theBuffer, aCount)) {
        return false;
    }
    // every string takes at least its count
    CheckCount (theBuffer, aCount, sizeof (int));
    for (int i = 0; i < aCount; ++i) {
        int aLength = 0;
        Parse (theBuffer, aLength);
        // A negative length raises here, unlike a negative count of strings. Strings appended
        // before the failure remain in theValues.
        CheckCount (theBuffer, aLength, 1);
        std::string aBytes (static_cast<size_t> (aLength), '\0');
        // The full length is consumed even if the text ends sooner: five bytes "ab", 0, "cd" give
        // "ab", and the next string still starts at the right place.
        theBuffer.Read (&aBytes[0], aBytes.size());
        std::vector<Standard_ExtCharacter> aUnits;
        aUnits.reserve (aBytes.size() + 1);
        for (char aByte : aBytes) {
            if (aByte == '\0') {
                break;
            }
            // Going through unsigned char keeps bytes above 127 positive: E9 becomes 00E9, where a
            // signed char would give FFE9.
            aUnits.push_back (static_cast<unsigned char> (aByte));
        }
        // The string constructor gets no length and stops at this zero, which also makes an empty
        // string valid.
        aUnits.push_back (0);
        theValues.emplace_back (aUnits.data());
    }
    return true;
}

void JTBase_DataParser::DoParseString (binary_memory_ibuffer& theBuffer, TCollection_ExtendedString& theValue) const
{
    int aCount = 0;
    Parse (theBuffer, aCount);
    // -1 must be caught before ParseUnits, which raises on any negative count. In both cases no
    // bytes follow the count.
    if (aCount == 0 || aCount == -1) {
        theValue.Clear();
        return;
    }
    ParseUnits (theBuffer, aCount, theValue);
}

void JTBase_DataParser::ParseUnits (binary_memory_ibuffer& theBuffer, int theCount, TCollection_ExtendedString& theValue) const
{
    if (theCount < 0) {
        throw JTBase_DataError ("negative string length");
    }
    CheckCount (theBuffer, theCount, sizeof (unsigned short));
    Standard_ExtCharacter              aFixed[256];
    std::vector<Standard_ExtCharacter> aHeap;
    Standard_ExtCharacter*             aUnits = aFixed;
    // The fixed array holds 255 units and the terminator, which spares short texts an allocation.
    // A count of 256 needs 257 places and goes to the heap.
    if (theCount > 255) {
        aHeap.resize (static_cast<size_t> (theCount) + 1);
        aUnits = aHeap.data();
    }
    for (int i = 0; i < theCount; ++i) {
        unsigned short aUnit = 0;
        Parse (theBuffer, aUnit);
        aUnits[i] = aUnit;
    }
    // The constructor stops at the first zero unit, so this one bounds texts that hold none. An
    // earlier zero shortens the text, but all theCount units have been consumed.
    aUnits[theCount] = 0;
    theValue         = TCollection_ExtendedString (aUnits);
}

bool JTBase_DataParser::DoParseBuffer (std::istream& theStream, size_t theCount, void* theTarget)
{
    theStream.read (static_cast<char*> (theTarget), static_cast<std::streamsize> (theCount));
    // Reading exactly up to the end of the stream still succeeds, because the end is flagged only
    // when a read asks for more. On a short read the target may be partly filled.
    return theStream.good() && static_cast<size_t> (theStream.gcount()) == theCount;
}

} // namespace internal
} // namespace velto
