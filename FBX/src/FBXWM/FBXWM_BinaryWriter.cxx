/*
 * Writes a tree of records as a binary FBX file. Three passes have to run in this order: Prepare
 * encodes the arrays, RecordSize adds up the size of each record, and PutRecord writes them out.
 * Sizes come first because a record head holds the offset of the record's end, and knowing it lets
 * the writer go forward without seeking back. Payloads and sizes are kept in maps keyed by the
 * address of the value or record, so the tree must not change or move until Write returns.
 */
#include <FBXWM_BinaryWriter.hxx>

#include <FBXBase_Error.hxx>

#include <tbb/parallel_for.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace FBXWM_BinaryWriterTools {

// Numbers are copied straight from memory into the file, which wants the low byte first.
static_assert (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the binary FBX writer expects a little-endian host");

//! Arrays of at least this many bytes are deflated.
const size_t THE_DEFLATE_THRESHOLD = 128;

const unsigned char THE_FOOTER_ID[16]  = { 0xfa, 0xbc, 0xab, 0x09, 0xd0, 0xc8, 0xd4, 0x66,
                                           0xb1, 0x76, 0xfb, 0x83, 0x1c, 0xf7, 0x26, 0x7e };
const unsigned char THE_FOOTER_END[16] = { 0xf8, 0x5a, 0x8c, 0x6a, 0xde, 0xf5, 0xd9, 0x7e,
                                           0xec, 0xe9, 0x0c, 0xe3, 0x75, 0x8f, 0x29, 0x0b };

//! An array value as it goes into the file.
struct Payload
{
    std::vector<unsigned char> myBytes;    //!< converted or deflated bytes (empty: use myDirect)
    const void*                myDirect;   //!< the value's own bytes when they need no change
    size_t                     mySize;     //!< bytes written after the 12-byte array head
    uint32_t                   myEncoding; //!< 0 raw, 1 deflated
};

class Writer
{
public:
    // From version 7500 on the fields of a record head take 8 bytes, before that 4. The head is
    // three such fields and one byte for the name length, so 25 or 13 bytes.
    Writer (int theVersion, bool theParallel)
    : myVersion (theVersion),
      myParallel (theParallel),
      myField (theVersion >= 7500 ? 8 : 4),
      myHead (3 * (theVersion >= 7500 ? 8 : 4) + 1)
    {}

    // Collects the array values with an explicit stack, encodes them, and only then fills
    // myPayloads. The order of collection does not matter, since they are looked up by address.
    void Prepare (const FBXBase_Record& theRoot)
    {
        std::vector<const FBXBase_Value*> anArrays;
        std::vector<const FBXBase_Record*> aStack (1, &theRoot);
        while (!aStack.empty()) {
            const FBXBase_Record* aRecord = aStack.back();
            aStack.pop_back();
            for (const FBXBase_Value& aValue : aRecord->Values()) {
                if (aValue.IsArray()) {
                    anArrays.push_back (&aValue);
                }
            }
            for (const FBXBase_Record& aChild : aRecord->Children()) {
                aStack.push_back (&aChild);
            }
        }
        std::vector<Payload> aPayloads (anArrays.size());
        // May run on several threads at once. Each call writes only the slot of its own index in a
        // vector that already has its full size, so no lock is needed; the map is filled
        // afterwards by one thread.
        const auto anEncode = [&] (size_t theIndex) {
            const FBXBase_Value& aValue   = *anArrays[theIndex];
            Payload&             aPayload = aPayloads[theIndex];
            const size_t         aRaw     = aValue.ArraySize() * FBXBase_Value::ElementSize (aValue.GetType());
            // A direct pointer leads to the value's own bytes and saves a copy; when it is null
            // the bytes are converted first.
            aPayload.myDirect             = aValue.ArrayBytesDirect (aValue.GetType());
            std::vector<unsigned char> aConverted;
            if (!aPayload.myDirect) {
                aValue.ArrayBytes (aValue.GetType(), aConverted);
            }
            const unsigned char* aSource =
                aPayload.myDirect ? static_cast<const unsigned char*> (aPayload.myDirect) : aConverted.data();
            aPayload.myEncoding = 0;
            aPayload.mySize     = aRaw;
            if (aRaw >= THE_DEFLATE_THRESHOLD) {
                uLongf aBound = compressBound (static_cast<uLong> (aRaw));
                aPayload.myBytes.resize (aBound);
                // The deflated form is kept only when it is smaller. Sixteen elements of 8 bytes
                // just reach the threshold of 128, but if zlib fails or returns 128 bytes or more
                // they go out raw.
                if (compress2 (aPayload.myBytes.data(), &aBound, aSource, static_cast<uLong> (aRaw), Z_BEST_SPEED) == Z_OK
                    && aBound < aRaw) {
                    aPayload.myBytes.resize (aBound);
                    aPayload.myEncoding = 1;
                    aPayload.mySize     = aBound;
                    // PutValue prefers myDirect when it is set, so it has to be cleared for the
                    // deflated bytes to be written.
                    aPayload.myDirect   = nullptr;
                    return;
                }
                aPayload.myBytes.clear();
            }
            if (!aPayload.myDirect) {
                aPayload.myBytes = std::move (aConverted);
            }
        };
        if (myParallel && anArrays.size() > 1) {
            tbb::parallel_for (size_t (0), anArrays.size(), anEncode);
        } else {
            for (size_t i = 0; i < anArrays.size(); ++i) {
                anEncode (i);
            }
        }
        for (size_t i = 0; i < anArrays.size(); ++i) {
            myPayloads.emplace (anArrays[i], std::move (aPayloads[i]));
        }
    }

    // Has to agree byte for byte with PutValue, as the offsets in the file are built on it. A type
    // code of one byte comes before each value, so an Int32 takes 5 bytes and the text "abc" 1 + 4
    // + 3 = 8.
    uint64_t ValuesSize (const FBXBase_Record& theRecord) const
    {
        uint64_t aSize = 0;
        for (const FBXBase_Value& aValue : theRecord.Values()) {
            aSize += 1;
            if (aValue.IsArray()) {
                // The 12 bytes are the element count, the encoding and the stored size, 4 each.
                // at() throws if Prepare has not seen the value.
                aSize += 12 + myPayloads.at (&aValue).mySize;
                continue;
            }
            switch (aValue.GetType()) {
                case FBXBase_Value::Int16: aSize += 2; break;
                case FBXBase_Value::Bool: aSize += 1; break;
                case FBXBase_Value::Int32:
                case FBXBase_Value::Float: aSize += 4; break;
                case FBXBase_Value::Double:
                case FBXBase_Value::Int64: aSize += 8; break;
                default: aSize += 4 + aValue.AsString().size(); break;
            }
        }
        return aSize;
    }

    // Such records are closed by zeros of the size of a head. A record with neither children nor
    // values gets them too.
    static bool HasNullRecord (const FBXBase_Record& theRecord)
    {
        return !theRecord.Children().empty() || theRecord.Values().empty();
    }

    // Adds up a record with its whole subtree and stores the size of each record on the way, for
    // PutRecord. With 4-byte fields a record "Foo" holding one Int32 takes 13 + 3 + 5 = 21 bytes;
    // with no value and no child it takes 13 + 3 + 13 = 29.
    uint64_t RecordSize (const FBXBase_Record& theRecord)
    {
        // The head has a single byte for the name length.
        if (theRecord.Name().size() > 255) {
            throw FBXBase_Error ("FBX: a record name is longer than 255 bytes");
        }
        uint64_t aSize = myHead + theRecord.Name().size() + ValuesSize (theRecord);
        for (const FBXBase_Record& aChild : theRecord.Children()) {
            aSize += RecordSize (aChild);
        }
        if (HasNullRecord (theRecord)) {
            aSize += myHead;
        }
        mySizes[&theRecord] = aSize;
        return aSize;
    }

    // All output passes through here, so myOffset counts from the first byte of this file,
    // whatever position the stream had before.
    void Put (const void* theData, size_t theSize)
    {
        myStream->write (static_cast<const char*> (theData), static_cast<std::streamsize> (theSize));
        myOffset += theSize;
    }

    // Writes the low theBytes bytes of the value. A negative number keeps its two's complement
    // form: -2 in 2 bytes is FE FF.
    void PutUInt (uint64_t theValue, size_t theBytes) { Put (&theValue, theBytes); }

    void PutZeros (size_t theCount)
    {
        static const char THE_ZEROS[128] = {};
        while (theCount != 0) {
            const size_t aChunk = std::min (theCount, sizeof (THE_ZEROS));
            Put (THE_ZEROS, aChunk);
            theCount -= aChunk;
        }
    }

    void PutValue (const FBXBase_Value& theValue)
    {
        // The enum value of the type is itself the code in the file; an Empty value goes out as
        // text.
        const char aCode = theValue.IsArray() ? static_cast<char> (theValue.GetType())
                                              : (theValue.GetType() == FBXBase_Value::Empty ? 'S' : static_cast<char> (theValue.GetType()));
        Put (&aCode, 1);
        if (theValue.IsArray()) {
            const Payload& aPayload = myPayloads.at (&theValue);
            PutUInt (theValue.ArraySize(), 4);
            PutUInt (aPayload.myEncoding, 4);
            PutUInt (aPayload.mySize, 4);
            Put (aPayload.myDirect ? aPayload.myDirect : static_cast<const void*> (aPayload.myBytes.data()), aPayload.mySize);
            return;
        }
        switch (theValue.GetType()) {
            case FBXBase_Value::Int16: PutUInt (static_cast<uint64_t> (theValue.AsInt()), 2); return;
            case FBXBase_Value::Bool: PutUInt (theValue.AsBool() ? 1 : 0, 1); return;
            case FBXBase_Value::Int32: PutUInt (static_cast<uint64_t> (theValue.AsInt()), 4); return;
            case FBXBase_Value::Int64: PutUInt (static_cast<uint64_t> (theValue.AsInt()), 8); return;
            case FBXBase_Value::Float: {
                const float aValue = static_cast<float> (theValue.AsDouble());
                Put (&aValue, 4);
                return;
            }
            case FBXBase_Value::Double: {
                const double aValue = theValue.AsDouble();
                Put (&aValue, 8);
                return;
            }
            default: {
                const std::string& aText = theValue.AsString();
                PutUInt (aText.size(), 4);
                Put (aText.data(), aText.size());
            }
        }
    }

    // Writes head, values, children and closing zeros, the same parts that RecordSize counted.
    // False means that the progress function asked to stop or that the stream failed, and it ends
    // the calls above as well.
    bool PutRecord (const FBXBase_Record& theRecord, const std::function<bool (double)>& theProgress)
    {
        // The end is an absolute offset: a record of 21 bytes that starts at 27 gets 48. A parent
        // never ends before its children, so a file too large for 4-byte fields is caught at a
        // top-level record, before its head is written.
        const uint64_t anEnd = myOffset + mySizes.at (&theRecord);
        if (myField == 4 && anEnd > UINT32_MAX) {
            throw FBXBase_Error ("FBX: the file would pass 4 GB, more than version " + std::to_string (myVersion)
                                 + " can address; write version 7500 or later");
        }
        PutUInt (anEnd, myField);
        PutUInt (theRecord.Values().size(), myField);
        PutUInt (ValuesSize (theRecord), myField);
        const unsigned char aNameLength = static_cast<unsigned char> (theRecord.Name().size());
        Put (&aNameLength, 1);
        Put (theRecord.Name().data(), aNameLength);
        for (const FBXBase_Value& aValue : theRecord.Values()) {
            PutValue (aValue);
        }
        for (const FBXBase_Record& aChild : theRecord.Children()) {
            if (!PutRecord (aChild, theProgress)) {
                return false;
            }
        }
        if (HasNullRecord (theRecord)) {
            PutZeros (myHead);
        }
        // Reports at most once for each 4 MiB (1u << 22) written, the first time after the first
        // finished record.
        if (myOffset >= myNextReport) {
            myNextReport = myOffset + (1u << 22);
            if (!theProgress (static_cast<double> (myOffset) / static_cast<double> (std::max<uint64_t> (myTotal, 1)))) {
                return false;
            }
        }
        return myStream->good();
    }

    bool Write (const FBXBase_Record& theRoot, std::ostream& theStream, const std::function<bool (double)>& theProgress)
    {
        Prepare (theRoot);
        // The 27 bytes are the 23-byte signature and the 4-byte version, and myHead stands for the
        // zeros that close the top level. The footer is left out, as the total only serves the
        // progress share.
        myTotal = 27 + myHead;
        for (const FBXBase_Record& aChild : theRoot.Children()) {
            myTotal += RecordSize (aChild);
        }
        myStream     = &theStream;
        myOffset     = 0;
        myNextReport = 0;
        // The length is passed explicitly because the signature contains zero bytes.
        Put ("Kaydara FBX Binary  \0\x1a\0", 23);
        PutUInt (static_cast<uint64_t> (myVersion), 4);
        // Only the children of theRoot are written; its own name and values do not reach the file.
        for (const FBXBase_Record& aChild : theRoot.Children()) {
            if (!PutRecord (aChild, theProgress)) {
                return false;
            }
        }
        PutZeros (myHead);
        // The footer as files written by the FBX tools have it: an id, zeros
        // up to a 16-byte boundary (never none), the version, 120 zeros and
        // the closing 16 bytes.
        Put (THE_FOOTER_ID, 16);
        PutZeros (4);
        // At offset 100 this gives 12, so the version starts at 112; at 96 it gives 0, which the
        // next line turns into a full 16.
        size_t aPad = static_cast<size_t> ((16 - myOffset % 16) % 16);
        PutZeros (aPad == 0 ? 16 : aPad);
        PutUInt (static_cast<uint64_t> (myVersion), 4);
        PutZeros (120);
        Put (THE_FOOTER_END, 16);
        return theStream.good();
    }

private:
    int                                                    myVersion;
    bool                                                   myParallel;
    size_t                                                 myField;
    size_t                                                 myHead;
    std::unordered_map<const FBXBase_Value*, Payload>      myPayloads;
    std::unordered_map<const FBXBase_Record*, uint64_t>    mySizes;
    std::ostream*                                          myStream     = nullptr;
    uint64_t                                               myOffset     = 0;
    uint64_t                                               myNextReport = 0;
    uint64_t                                               myTotal      = 0;
};

} // namespace FBXWM_BinaryWriterTools

FBXWM_BinaryWriter::FBXWM_BinaryWriter (int theVersion, bool theParallel)
: myVersion (theVersion), myParallel (theParallel)
{}

// Each call makes a new Writer, so no payloads, sizes or offsets carry over from an earlier one.
bool FBXWM_BinaryWriter::Write (const FBXBase_Record&                theRoot,
                                std::ostream&                        theStream,
                                const std::function<bool (double)>& theProgress)
{
    FBXWM_BinaryWriterTools::Writer aWriter (myVersion, myParallel);
    return aWriter.Write (theRoot, theStream, theProgress);
}

} // namespace internal
} // namespace velto
