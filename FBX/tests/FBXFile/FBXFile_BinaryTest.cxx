// Minimal binary files built byte by byte, one per offset width: the
// reader takes every value as the bytes say, and the writer makes the
// same bytes from the records.

#include <FBXTest.hxx>

#include <FBXBase_Error.hxx>
#include <Base_DecompressionBudget.hxx>
#include <Base_Settings.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <FBXRM_ArrayDecoder.hxx>
#include <FBXRM_BinaryReader.hxx>
#include <FBXWM_BinaryWriter.hxx>

#include <zlib.h>

#include <cstring>

namespace FBXFile_BinaryTest {

using namespace FBXTest;

//! Little-endian bytes with the record end offsets patched in.
class Bytes
{
public:
    explicit Bytes (int theVersion) : myWide (theVersion >= 7500) {}

    void Raw (const void* theData, size_t theSize) { myBytes.append (static_cast<const char*> (theData), theSize); }
    template <typename T>
    void Put (T theValue)
    {
        Raw (&theValue, sizeof (T));
    }
    //! A 32-bit field below 7500, a 64-bit one from 7500.
    void Field (uint64_t theValue)
    {
        if (myWide) {
            Put<uint64_t> (theValue);
        } else {
            Put<uint32_t> (static_cast<uint32_t> (theValue));
        }
    }
    //! Record head: end offset (patched by End), value count, value bytes, name.
    size_t Begin (const std::string& theName, uint64_t theValues, uint64_t theValueBytes)
    {
        const size_t aStart = myBytes.size();
        Field (0);
        Field (theValues);
        Field (theValueBytes);
        Put<uint8_t> (static_cast<uint8_t> (theName.size()));
        Raw (theName.data(), theName.size());
        return aStart;
    }
    void End (size_t theStart)
    {
        const uint64_t anEnd = myBytes.size();
        std::memcpy (&myBytes[theStart], &anEnd, myWide ? 8 : 4);
    }
    //! A null record: a head of zeros (13 or 25 bytes).
    void Null() { myBytes.append (myWide ? 25 : 13, '\0'); }

    std::string myBytes;
    bool        myWide;
};

std::string Deflate (const std::string& theRaw)
{
    uLongf      aSize = compressBound (static_cast<uLong> (theRaw.size()));
    std::string anOut (aSize, '\0');
    compress2 (reinterpret_cast<Bytef*> (&anOut[0]), &aSize, reinterpret_cast<const Bytef*> (theRaw.data()),
               static_cast<uLong> (theRaw.size()), Z_BEST_SPEED);
    anOut.resize (aSize);
    return anOut;
}

//! Closes the top-level list and appends the footer; the file's bytes.
std::string Finish (Bytes& b, int theVersion)
{
    // The null record closing the top-level list.
    b.Null();
    // Footer: an id, four zeros, zeros to the next multiple of 16 (16 when
    // already there), the version, 120 zeros and 16 fixed closing bytes.
    b.Raw ("\xfa\xbc\xab\x09\xd0\xc8\xd4\x66\xb1\x76\xfb\x83\x1c\xf7\x26\x7e", 16);
    b.myBytes.append (4, '\0');
    const size_t aPad = (16 - b.myBytes.size() % 16) % 16;
    b.myBytes.append (aPad == 0 ? 16 : aPad, '\0');
    b.Put<uint32_t> (static_cast<uint32_t> (theVersion));
    b.myBytes.append (120, '\0');
    b.Raw ("\xf8\x5a\x8c\x6a\xde\xf5\xd9\x7e\xec\xe9\x0c\xe3\x75\x8f\x29\x0b", 16);
    return b.myBytes;
}

std::string HandBuilt (int theVersion)
{
    Bytes b (theVersion);
    // Magic: "Kaydara FBX Binary", two blanks, NUL, 0x1A, NUL (23 bytes); then the version.
    b.Raw ("Kaydara FBX Binary  \0\x1a\0", 23);
    b.Put<uint32_t> (static_cast<uint32_t> (theVersion));

    // "Node" holds one value of every type code. Value bytes, counted here:
    // Y 1+2, C 1+1, I 1+4, F 1+4, D 1+8, L 1+8, S 1+4+4, R 1+4+3,
    // f 1+12+8, d 1+12+24, l 1+12+8, b 1+12+3, i (deflated) 1+12+n.
    std::string anInts;
    for (int32_t k = 0; k < 40; ++k) {
        anInts.append (reinterpret_cast<const char*> (&k), 4); // 160 bytes: deflated from 128 bytes on
    }
    const std::string aDeflated = Deflate (anInts);
    const uint64_t    aValueBytes = 3 + 2 + 5 + 5 + 9 + 9 + 9 + 8 + 21 + 37 + 21 + 16 + 13 + aDeflated.size();
    const size_t      aNode       = b.Begin ("Node", 13, aValueBytes);
    b.Put<char> ('Y'), b.Put<int16_t> (-2);
    b.Put<char> ('C'), b.Put<uint8_t> (1);
    b.Put<char> ('I'), b.Put<int32_t> (-3);
    b.Put<char> ('F'), b.Put<float> (1.5f);
    b.Put<char> ('D'), b.Put<double> (-2.25);
    b.Put<char> ('L'), b.Put<int64_t> (int64_t (1) << 40);
    b.Put<char> ('S'), b.Put<uint32_t> (4), b.Raw ("text", 4);
    b.Put<char> ('R'), b.Put<uint32_t> (3), b.Raw ("\x00\x01\x02", 3);
    // Arrays: element count, encoding (0 raw, 1 deflate), byte count, bytes.
    b.Put<char> ('f'), b.Put<uint32_t> (2), b.Put<uint32_t> (0), b.Put<uint32_t> (8), b.Put<float> (0.5f), b.Put<float> (-1.f);
    b.Put<char> ('d'), b.Put<uint32_t> (3), b.Put<uint32_t> (0), b.Put<uint32_t> (24);
    b.Put<double> (1.0), b.Put<double> (2.0), b.Put<double> (3.0);
    b.Put<char> ('l'), b.Put<uint32_t> (1), b.Put<uint32_t> (0), b.Put<uint32_t> (8), b.Put<int64_t> (-7);
    b.Put<char> ('b'), b.Put<uint32_t> (3), b.Put<uint32_t> (0), b.Put<uint32_t> (3), b.Raw ("\x01\x00\x01", 3);
    b.Put<char> ('i'), b.Put<uint32_t> (40), b.Put<uint32_t> (1), b.Put<uint32_t> (static_cast<uint32_t> (aDeflated.size()));
    b.Raw (aDeflated.data(), aDeflated.size());
    // A nested record with one value and no list of its own: no null record.
    const size_t aChild = b.Begin ("Child", 1, 5);
    b.Put<char> ('I'), b.Put<int32_t> (7);
    b.End (aChild);
    // The null record that closes Node's nested list.
    b.Null();
    b.End (aNode);

    // A record with neither values nor children still ends with a null record.
    const size_t anEmpty = b.Begin ("Empty", 0, 0);
    b.Null();
    b.End (anEmpty);

    return Finish (b, theVersion);
}

TEST (FBXFile_BinaryTest, HandBuiltFilesReadAndWriteByteForByte)
{
    for (const int aVersion : { 7400, 7500 }) {
        SCOPED_TRACE (aVersion);
        const std::string aBytes = HandBuilt (aVersion);
        FBXBase_Record    aRoot;
        FBXRM_BinaryReader aReader (aBytes.data(), aBytes.size());
        ASSERT_TRUE (aReader.Read (aRoot, [] (double) { return true; }));
        EXPECT_EQ (aReader.Version(), static_cast<unsigned int> (aVersion));
        FBXRM_ArrayDecoder::Decode (aRoot, true);

        ASSERT_EQ (aRoot.Children().size(), 2u);
        const FBXBase_Record& aNode = aRoot.Children()[0];
        ASSERT_EQ (aNode.Name(), "Node");
        ASSERT_EQ (aNode.NbValues(), 13u);
        EXPECT_EQ (aNode.Value (0).GetType(), FBXBase_Value::Int16);
        EXPECT_EQ (aNode.Value (0).AsInt(), -2);
        EXPECT_TRUE (aNode.Value (1).AsBool());
        EXPECT_EQ (aNode.Value (2).AsInt(), -3);
        EXPECT_EQ (aNode.Value (3).AsDouble(), 1.5);
        EXPECT_EQ (aNode.Value (4).AsDouble(), -2.25);
        EXPECT_EQ (aNode.Value (5).AsInt(), int64_t (1) << 40);
        EXPECT_EQ (aNode.Value (6).AsString(), "text");
        EXPECT_EQ (aNode.Value (7).AsString(), std::string ("\x00\x01\x02", 3));
        EXPECT_EQ (*aNode.Value (8).Floats(), (std::vector<float> { 0.5f, -1.f }));
        EXPECT_EQ (*aNode.Value (9).Doubles(), (std::vector<double> { 1, 2, 3 }));
        EXPECT_EQ (*aNode.Value (10).Int64s(), (std::vector<int64_t> { -7 }));
        EXPECT_EQ (*aNode.Value (11).Bools(), (std::vector<uint8_t> { 1, 0, 1 }));
        ASSERT_EQ (aNode.Value (12).Int32s()->size(), 40u);
        EXPECT_EQ (aNode.Value (12).Int32s()->at (39), 39);
        ASSERT_EQ (aNode.Children().size(), 1u);
        EXPECT_EQ (aNode.Children()[0].Name(), "Child");
        EXPECT_EQ (aNode.Children()[0].Value (0).AsInt(), 7);
        EXPECT_EQ (aRoot.Children()[1].Name(), "Empty");
        EXPECT_TRUE (aRoot.Children()[1].Values().empty());

        std::ostringstream aWritten;
        ASSERT_TRUE (FBXWM_BinaryWriter (aVersion, true).Write (aRoot, aWritten, [] (double) { return true; }));
        EXPECT_TRUE (aWritten.str() == aBytes) << "written " << aWritten.str().size() << " bytes, built " << aBytes.size();
    }
}

} // namespace FBXFile_BinaryTest

namespace FBXFile_BinaryTest {

//! A file of three records of one deflated array each (theMiB MiB of zero
//! doubles), then one whose deflated data are followed by three bytes.
std::string BudgetFile (int theMiB)
{
    Bytes b (7400);
    b.Raw ("Kaydara FBX Binary  \0\x1a\0", 23);
    b.Put<uint32_t> (7400);
    const std::string aZeros (size_t (theMiB) << 20, '\0');
    const std::string aDeflated = Deflate (aZeros);
    for (const char* aName : { "Big1", "Big2", "Big3" }) {
        const size_t aRecord = b.Begin (aName, 1, 13 + aDeflated.size());
        b.Put<char> ('d'), b.Put<uint32_t> (static_cast<uint32_t> (aZeros.size() / 8)), b.Put<uint32_t> (1);
        b.Put<uint32_t> (static_cast<uint32_t> (aDeflated.size()));
        b.Raw (aDeflated.data(), aDeflated.size());
        b.End (aRecord);
    }
    const std::string aSmall = Deflate (std::string (64, '\x01')) + "xyz";
    const size_t      aTail  = b.Begin ("Tail", 1, 13 + aSmall.size());
    b.Put<char> ('i'), b.Put<uint32_t> (16), b.Put<uint32_t> (1), b.Put<uint32_t> (static_cast<uint32_t> (aSmall.size()));
    b.Raw (aSmall.data(), aSmall.size());
    b.End (aTail);
    return Finish (b, 7400);
}

TEST (FBXFile_BinaryTest, ArraysInflateWithinOneBudgetPerFile)
{
    // three arrays of 32 MiB from some 100 KB: each below a budget of 64
    // MiB for the file, together past it; refused before the third is inflated
    const std::string aBytes = BudgetFile (32);
    for (int aLimit : { 0, 64 }) {
        SCOPED_TRACE (aLimit);
        velto::Base_Settings::Default()->SetValue (static_cast<velto::Base_Settings::Id> (Base_DecompressionBudget::SettingId), aLimit);
        Base_DecompressionBudget aBudget (aBytes.size());
        velto::Base_Settings::Default()->SetValue (static_cast<velto::Base_Settings::Id> (Base_DecompressionBudget::SettingId), 0);
        FBXBase_Record     aRoot;
        FBXRM_BinaryReader aReader (aBytes.data(), aBytes.size());
        ASSERT_TRUE (aReader.Read (aRoot, [] (double) { return true; }));
        VeltoTest::LogCapture aLog;
        if (aLimit == 0) {
            ASSERT_NO_THROW (FBXRM_ArrayDecoder::Decode (aRoot, false, aBudget, aBytes.data()));
            EXPECT_EQ (3u * (32u << 20) + 64u, aBudget.Used());
            EXPECT_EQ (16u, aRoot.Children()[3].Value (0).Int32s()->size());
            EXPECT_EQ (1u, aLog.Count ("FBX: the array of \"Tail\" at byte ")) << aLog.All();
            EXPECT_EQ (1u, aLog.Count ("has 3 bytes after the end of its deflated data; they are ignored")) << aLog.All();
            continue;
        }
        try {
            FBXRM_ArrayDecoder::Decode (aRoot, false, aBudget, aBytes.data());
            ADD_FAILURE() << "all three arrays inflated";
        } catch (const FBXBase_Error& anError) {
            const std::string aText = anError.what();
            EXPECT_NE (std::string::npos, aText.find ("\" at byte ")) << aText;
            EXPECT_NE (std::string::npos, aText.find ("would inflate to more than 33554432 bytes, where the file of " + std::to_string (aBytes.size())
                                                      + " bytes may expand to 67108864 bytes in all and 67108864 are taken"))
                << aText;
        }
    }
}

} // namespace FBXFile_BinaryTest
