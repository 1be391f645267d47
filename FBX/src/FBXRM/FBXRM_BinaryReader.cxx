/*
 * Parses a binary FBX file held in memory into a tree of FBXBase_Record. Read checks the header
 * and footer and sets the field widths that the rest depends on, then ReadList walks the records,
 * calling itself for nested lists and ReadValue for the values of a record. Scalars and texts are
 * decoded at once, while arrays are only checked and handed on as pending. Malformed input leaves
 * through the exception thrown by Fail; a progress callback that returns false sets myStopped,
 * which unwinds the recursion without an error.
 */
#include <FBXRM_BinaryReader.hxx>

#include <Base_Logger.hxx>
#include <FBXBase_Error.hxx>

#include <cstring>
#include <sstream>

namespace velto {
namespace internal {

namespace FBXRM_BinaryReaderTools {

// The file is little-endian; so is every machine the kit is built for.
static_assert (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the binary FBX reader expects a little-endian host");

// 20 printable characters, then 0, 0x1a and 0, make the 23 bytes compared; the terminator the
// compiler appends is a 24th and must stay out of the comparison.
const char THE_MAGIC[] = "Kaydara FBX Binary  \0\x1a\0";

//! The 16 bytes every footer ends with.
const unsigned char THE_FOOTER_END[16] = { 0xf8, 0x5a, 0x8c, 0x6a, 0xde, 0xf5, 0xd9, 0x7e,
                                           0xec, 0xe9, 0x0c, 0xe3, 0x75, 0x8f, 0x29, 0x0b };

//! Deflate cannot expand more than about 1032 times; a declared array
//! larger than that bound over its compressed bytes is a lie.
const uint64_t THE_MAX_RATIO = 1032;

} // namespace FBXRM_BinaryReaderTools

bool FBXRM_BinaryReader::IsBinary (const char* theData, size_t theSize)
{
    // The size test comes first so that memcmp cannot read past a shorter buffer.
    return theSize >= 23 && std::memcmp (theData, FBXRM_BinaryReaderTools::THE_MAGIC, 23) == 0;
}

FBXRM_BinaryReader::FBXRM_BinaryReader (const char* theData, size_t theSize)
: myData (theData),
  mySize (theSize),
  myVersion (0),
  myFieldSize (4),
  myRecordHead (13),
  myProgress (nullptr),
  myNextReport (0),
  myStopped (false),
  myIsUnknownTold (false)
{}

// Never returns: the checks in this reader rely on the throw, since the code after them subtracts
// sizes and reads bytes without testing again.
void FBXRM_BinaryReader::Fail (const std::string& theWhat, size_t theOffset) const
{
    std::ostringstream aMessage;
    aMessage << "FBX: " << theWhat << " at byte " << theOffset;
    throw FBXBase_Error (aMessage.str());
}

uint64_t FBXRM_BinaryReader::ReadUInt (size_t thePos, size_t theBytes) const
{
    // Starting from zero matters for 4-byte fields: the copy fills the low half and leaves the
    // high half 0, so 2c 01 00 00 gives 300. Bounds are the caller's duty.
    uint64_t aValue = 0;
    std::memcpy (&aValue, myData + thePos, theBytes);
    return aValue;
}

bool FBXRM_BinaryReader::Read (FBXBase_Record& theRoot, const std::function<bool (double)>& theProgress)
{
    if (!IsBinary (myData, mySize)) {
        Fail ("the binary header is missing", 0);
    }
    // IsBinary vouches for 23 bytes only, while the version occupies bytes 23 to 26.
    if (mySize < THE_HEADER_SIZE) {
        Fail ("the file ends inside its header", mySize);
    }
    myVersion    = static_cast<unsigned int> (ReadUInt (23, 4));
    // From version 7500 on, the three fields of a record head take 8 bytes each, so a head is 3 *
    // 8 + 1 = 25 bytes; before that it is 3 * 4 + 1 = 13.
    myFieldSize  = myVersion >= 7500 ? 8 : 4;
    myRecordHead = 3 * myFieldSize + 1;
    // Only the address is kept, so it is good for the length of this call. The function must hold
    // a target, as ReadList calls it without a test.
    myProgress   = &theProgress;
    myNextReport = 0;
    myStopped    = false;

    // The footer ends with 16 fixed bytes: without them the file was cut.
    if (mySize < THE_HEADER_SIZE + myRecordHead + 16
        || std::memcmp (myData + mySize - 16, FBXRM_BinaryReaderTools::THE_FOOTER_END, 16) != 0) {
        Fail ("the file ends without its footer (cut short?)", mySize);
    }
    size_t aPos = THE_HEADER_SIZE;
    // The list ends short of the 16 closing bytes, so no record can reach into them. After a stop,
    // theRoot keeps the records read so far and the result is false.
    ReadList (aPos, mySize - 16, theRoot.Children(), 0, true);
    return !myStopped;
}

// Reads records until a null record, the end of a nested list, or a stop. The top list must close
// with a null record. thePos is an offset from the start of the file, as are the record ends
// stored in it.
void FBXRM_BinaryReader::ReadList (size_t&                      thePos,
                                   size_t                       theEnd,
                                   std::vector<FBXBase_Record>& theList,
                                   int                          theDepth,
                                   bool                         theIsTop)
{
    // Bounds the recursion, and with it the stack that a deeply nested file can use.
    if (theDepth > THE_MAX_DEPTH) {
        Fail ("records are nested deeper than " + std::to_string (THE_MAX_DEPTH) + " levels", thePos);
    }
    while (!myStopped) {
        if (thePos == theEnd && !theIsTop) {
            // Some writers end a nested list without a null record.
            return;
        }
        if (theEnd - thePos < myRecordHead) {
            Fail ("a record header is cut short", thePos);
        }
        // Reports at the first record and then at the first one at least 1 MiB further on. The
        // mark is shared by all depths, so nested lists do not add reports.
        if (thePos >= myNextReport) {
            myNextReport = thePos + (1u << 20);
            if (!(*myProgress) (static_cast<double> (thePos) / static_cast<double> (mySize))) {
                myStopped = true;
                return;
            }
        }
        const uint64_t anEnd        = ReadUInt (thePos, myFieldSize);
        const uint64_t aNbValues    = ReadUInt (thePos + myFieldSize, myFieldSize);
        const uint64_t aValuesBytes = ReadUInt (thePos + 2 * myFieldSize, myFieldSize);
        const size_t   aNameLength  = static_cast<unsigned char> (myData[thePos + 3 * myFieldSize]);
        if (anEnd == 0) {
            if (aNbValues != 0 || aValuesBytes != 0 || aNameLength != 0) {
                Fail ("a null record holds data", thePos);
            }
            thePos += myRecordHead;
            return;
        }
        // An end beyond thePos guarantees that the loop advances; one within theEnd keeps children
        // inside their parent and makes the cast to size_t lossless.
        if (anEnd <= thePos || anEnd > theEnd) {
            Fail ("a record ends outside its parent", thePos);
        }
        const size_t aRecordEnd   = static_cast<size_t> (anEnd);
        const size_t aValuesStart = thePos + myRecordHead + aNameLength;
        // Compared by subtraction, as adding a huge 64-bit aValuesBytes could wrap. With a 13-byte
        // head at 1000, a 5-byte name and an end of 1100, values start at 1018 and may take 82
        // bytes.
        if (aValuesStart > aRecordEnd || aValuesBytes > aRecordEnd - aValuesStart) {
            Fail ("a record's name or values run past its end", thePos);
        }
        // Each value takes at least its type byte, so this also keeps the reserve below within the
        // size of the file.
        if (aNbValues > aValuesBytes) {
            Fail ("a record declares more values than it has bytes", thePos);
        }
        theList.emplace_back (std::string (myData + thePos + myRecordHead, aNameLength));
        // The reference stays valid through the recursion, which appends to this record's children
        // and not to theList.
        FBXBase_Record& aRecord   = theList.back();
        const size_t    aValuesEnd = aValuesStart + static_cast<size_t> (aValuesBytes);
        size_t          aPos       = aValuesStart;
        aRecord.Values().reserve (static_cast<size_t> (aNbValues));
        for (uint64_t i = 0; i < aNbValues; ++i) {
            // After an unknown type code the length of the value can't be told, so the rest is
            // jumped over; the record's children are still read.
            if (!ReadValue (aPos, aValuesEnd, aRecord)) {
                aPos = aValuesEnd;
                break;
            }
        }
        if (aPos != aValuesEnd) {
            Fail ("a record's values do not fill their declared bytes", aPos);
        }
        if (aPos < aRecordEnd) {
            ReadList (aPos, aRecordEnd, aRecord.Children(), theDepth + 1, false);
            // A stopped nested list returns from wherever it was, so its position proves nothing.
            if (aPos != aRecordEnd && !myStopped) {
                Fail ("data follows the null record that closes a list", aPos);
            }
        }
        thePos = aRecordEnd;
    }
}

// Needs thePos < theEnd, which ReadValue checks; otherwise the unsigned subtraction would wrap.
// The value may lie at any address, hence memcpy.
template <typename T>
void FBXRM_BinaryReader::ReadScalar (size_t& thePos, size_t theEnd, FBXBase_Record& theRecord, FBXBase_Value::Type theType)
{
    if (theEnd - thePos - 1 < sizeof (T)) {
        Fail (std::string ("a value of type '") + static_cast<char> (theType) + "' is cut short", thePos);
    }
    T aValue;
    std::memcpy (&aValue, myData + thePos + 1, sizeof (T));
    if constexpr (std::is_floating_point_v<T>) {
        theRecord.Add (FBXBase_Value::Real (theType, aValue));
    } else {
        theRecord.Add (FBXBase_Value::Integer (theType, aValue));
    }
    thePos += 1 + sizeof (T);
}

// On success thePos moves past the value. False means an unknown type code, with thePos left on
// it.
bool FBXRM_BinaryReader::ReadValue (size_t& thePos, size_t theEnd, FBXBase_Record& theRecord)
{
    typedef FBXBase_Value V;
    if (thePos >= theEnd) {
        Fail ("a value is missing", thePos);
    }
    const char   aCode  = myData[thePos];
    const size_t aStart = thePos + 1;
    const size_t aLeft  = theEnd - aStart;
    const auto   need   = [&] (size_t theBytes) {
        if (aLeft < theBytes) {
            Fail (std::string ("a value of type '") + aCode + "' is cut short", thePos);
        }
    };
    switch (aCode) {
        case 'Y': ReadScalar<int16_t> (thePos, theEnd, theRecord, V::Int16); return true;
        case 'C': ReadScalar<uint8_t> (thePos, theEnd, theRecord, V::Bool); return true;
        case 'I': ReadScalar<int32_t> (thePos, theEnd, theRecord, V::Int32); return true;
        case 'F': ReadScalar<float> (thePos, theEnd, theRecord, V::Float); return true;
        case 'D': ReadScalar<double> (thePos, theEnd, theRecord, V::Double); return true;
        case 'L': ReadScalar<int64_t> (thePos, theEnd, theRecord, V::Int64); return true;
        case 'S':
        case 'R': {
            need (4);
            const size_t aLength = static_cast<size_t> (ReadUInt (aStart, 4));
            // The need (4) above keeps aLeft - 4 from wrapping.
            if (aLeft - 4 < aLength) {
                Fail ("a text or raw value runs past its record", thePos);
            }
            theRecord.Add (V::Text (std::string (myData + aStart + 4, aLength), aCode == 'S' ? V::String : V::Raw));
            thePos = aStart + 4 + aLength;
            return true;
        }
        case 'f':
        case 'd':
        case 'l':
        case 'i':
        case 'b':
        case 'c': {
            // Element count, encoding and stored byte count take 4 bytes each, whatever
            // myFieldSize is.
            need (12);
            const uint64_t aCount      = ReadUInt (aStart, 4);
            const uint64_t anEncoding  = ReadUInt (aStart + 4, 4);
            const uint64_t aBytes      = ReadUInt (aStart + 8, 4);
            const uint64_t anElement   = V::ElementSize (static_cast<V::Type> (aCode));
            if (aLeft - 12 < aBytes) {
                Fail ("an array's bytes run past its record", thePos);
            }
            if (anEncoding == 0) {
                if (aBytes != aCount * anElement) {
                    Fail ("an array's byte count does not match its length", thePos);
                }
            } else if (anEncoding == 1) {
                // 100 compressed bytes may declare up to 100 * 1032 + 1024 = 104224 bytes, or
                // 13028 elements of 8 bytes. Counts come from 32-bit fields, so the 64-bit
                // products cannot overflow.
                if (aCount * anElement > aBytes * FBXRM_BinaryReaderTools::THE_MAX_RATIO + 1024) {
                    Fail ("an array declares more elements than its compressed bytes can hold", thePos);
                }
            } else {
                Fail ("an array has the unknown encoding " + std::to_string (anEncoding), thePos);
            }
            // Nothing is inflated here: the first member points into the caller's buffer, which
            // must stay readable for as long as that pointer is used.
            V::Pending aPending { myData + aStart + 12, static_cast<size_t> (aBytes), static_cast<uint32_t> (aCount),
                                  static_cast<uint32_t> (anEncoding) };
            theRecord.Add (V::PendingArray (static_cast<V::Type> (aCode), aPending));
            thePos = aStart + 12 + static_cast<size_t> (aBytes);
            return true;
        }
        default: {
            // One warning per reader, as Read does not reset the flag; later unknown codes are
            // skipped silently.
            if (!myIsUnknownTold) {
                myIsUnknownTold = true;
                VELTO_LOG_WARNING ("FBX: record \"" << theRecord.Name() << "\" holds a value of the unknown type code "
                                                    << static_cast<int> (static_cast<unsigned char> (aCode)) << " at byte " << thePos
                                                    << "; the record's values from there on are skipped");
            }
            return false;
        }
    }
}

} // namespace internal
} // namespace velto
