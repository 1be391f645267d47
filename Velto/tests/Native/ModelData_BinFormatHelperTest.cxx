/*
 * Checks the bytes that the binary format helper writes and how it reads them back from whole, cut
 * and corrupt input. Strings, lists, vectors and arrays share one layout: a four-byte count, low
 * byte first, followed by the elements. Several cases run through both a string stream and a
 * stream that cannot seek, because only the first lets the reader compare the count with the bytes
 * left. Each test builds its own streams and values, so the tests do not depend on their order.
 */
#include <ModelData_BinFormatHelper.hxx>

#include <gtest/gtest.h>

#include <TColStd_Array1OfReal.hxx>

#include <list>
#include <sstream>
#include <string>
#include <vector>

namespace ModelData_BinFormatHelperTestTools {

using velto::internal::ModelData_BinFormatHelper;

// The size is passed explicitly because the data contains zero bytes, at which a conversion from a
// plain C string would stop.
std::string Bytes (const char* theData, size_t theSize)
{
    return std::string (theData, theSize);
}

//! An input stream that cannot seek, like a pipe.
class PipeBuffer : public std::streambuf
{
public:
    // Only the read area is set. The base class refuses to seek and reports the end once the area
    // is used up. The area points into this object's own copy of the data, so the buffer must
    // outlive the stream that reads from it.
    explicit PipeBuffer (const std::string& theData) : myData (theData)
    {
        setg (&myData[0], &myData[0], &myData[0] + myData.size());
    }

private:
    std::string myData;
};

TEST (ModelData_BinFormatHelperTest, StringBytes)
{
    std::ostringstream anOut;
    ModelData_BinFormatHelper::Format (velto::Base_UTF16String ("abc"), anOut);
    // The count is in UTF-16 units, not bytes: 4 bytes for the 3, then 3 * 2 bytes of text, 10 in
    // all and no terminator.
    EXPECT_EQ (anOut.str(), Bytes ("\x03\x00\x00\x00\x61\x00\x62\x00\x63\x00", 10));

    std::ostringstream anEmpty;
    ModelData_BinFormatHelper::Format (velto::Base_UTF16String(), anEmpty);
    ModelData_BinFormatHelper::Format (ModelData_BinFormatHelper::StringType(), anEmpty);
    // An empty string is just its zero count, so the wide and the narrow one take 4 bytes each.
    EXPECT_EQ (anEmpty.str(), std::string (8, '\0'));

    std::istringstream anIn (anEmpty.str());
    // Both targets start non-empty, so the checks show that reading an empty string replaces the
    // old text.
    velto::Base_UTF16String aText ("x");
    ModelData_BinFormatHelper::StringType aNarrow ("y");
    EXPECT_TRUE (ModelData_BinFormatHelper::Parse (anIn, aText));
    EXPECT_TRUE (ModelData_BinFormatHelper::Parse (anIn, aNarrow));
    EXPECT_TRUE (aText.IsEmpty());
    EXPECT_TRUE (aNarrow.empty());
}

TEST (ModelData_BinFormatHelperTest, StringsAroundTheStagingSize)
{
    for (size_t aLength : { size_t (255), size_t (256), size_t (5000) }) {
        velto::Base_UTF16String::StringType aUnits;
        for (size_t i = 0; i < aLength; ++i) {
            // Every third unit has a non-zero high byte: i = 0 gives 0x441, i = 1 gives 0x42. The
            // pattern repeats after 78 units, so a block of 256 units lost or read twice would
            // shift it and show up.
            aUnits += static_cast<unsigned short> (0x41 + i % 26 + (i % 3 == 0 ? 0x400 : 0));
        }
        const velto::Base_UTF16String aText (aUnits);
        std::stringstream aStream;
        ModelData_BinFormatHelper::Format (aText, aStream);
        velto::Base_UTF16String aRead;
        EXPECT_TRUE (ModelData_BinFormatHelper::Parse (aStream, aRead)) << aLength;
        EXPECT_EQ (aRead, aText) << aLength;

        // The same through a stream that cannot seek.
        PipeBuffer aPipe (aStream.str());
        // str() returns the whole content even though it was already read above, so the pipe
        // starts at the count again.
        std::istream aPipeStream (&aPipe);
        velto::Base_UTF16String aPiped;
        EXPECT_TRUE (ModelData_BinFormatHelper::Parse (aPipeStream, aPiped)) << aLength;
        EXPECT_EQ (aPiped, aText) << aLength;
    }
}

TEST (ModelData_BinFormatHelperTest, ShortAndBadReads)
{
    struct Case { const char* myName; std::string myBytes; };
    // The counts are -1, 2147483647 and 5, with three bytes behind each; the last case ends within
    // the count itself. The literals are split before "abc" because a hex escape would otherwise
    // take these letters as further digits.
    const Case aCases[] = {
        { "negative count", Bytes ("\xFF\xFF\xFF\xFF" "abc", 7) },
        { "count beyond the data", Bytes ("\xFF\xFF\xFF\x7F" "abc", 7) },
        { "cut inside the string", Bytes ("\x05\x00\x00\x00" "abc", 7) },
        { "cut inside the count", Bytes ("\x05\x00", 2) },
    };
    for (const Case& aCase : aCases) {
        std::istringstream anIn (aCase.myBytes);
        // A failed read must leave the string as it was, unlike the list further down, which is
        // changed even on failure.
        ModelData_BinFormatHelper::StringType aText ("kept");
        EXPECT_FALSE (ModelData_BinFormatHelper::Parse (anIn, aText)) << aCase.myName;
        EXPECT_EQ (aText, "kept") << aCase.myName;

        std::istringstream aVectorIn (aCase.myBytes);
        std::vector<double> aVector;
        EXPECT_FALSE (ModelData_BinFormatHelper::Parse (aVectorIn, aVector)) << aCase.myName;

        // Here the huge count can't be checked against a length, so the read has to fail when the
        // data runs out.
        PipeBuffer aPipe (aCase.myBytes);
        std::istream aPipeIn (&aPipe);
        std::vector<int> anInts;
        EXPECT_FALSE (ModelData_BinFormatHelper::Parse (aPipeIn, anInts)) << aCase.myName;
    }

    // A negative count stops at once: nothing after it is read.
    std::istringstream aStop (Bytes ("\xFF\xFF\xFF\xFF" "abc", 7));
    ModelData_BinFormatHelper::StringType aText;
    EXPECT_FALSE (ModelData_BinFormatHelper::Parse (aStop, aText));
    // tellg returns -1 while the fail bit is set, so the state is cleared first. Position 4 is
    // just behind the count.
    aStop.clear();
    EXPECT_EQ (aStop.tellg(), std::streampos (4));

    // A failed stream reads nothing.
    std::istringstream aFailed (Bytes ("\x01", 1));
    aFailed.setstate (std::ios::failbit);
    // One byte is available, so only the fail bit set beforehand can make this read fail.
    char aByte = 0;
    EXPECT_FALSE (ModelData_BinFormatHelper::ParsePOD (aFailed, aByte));
}

TEST (ModelData_BinFormatHelperTest, ListsVectorsAndArrays)
{
    // A list cut after two of three elements: a stream that knows its length
    // refuses the count, one that does not keeps the two elements it read.
    const std::string aCut = Bytes ("\x03\x00\x00\x00" "\x07\x00\x00\x00" "\x08\x00\x00\x00" "\x09", 13);
    std::istringstream aListIn (aCut);
    // The element put in beforehand must be gone after the refusal: three ints need 12 bytes and
    // only 9 follow the count.
    std::list<int> aList { 1 };
    EXPECT_FALSE (ModelData_BinFormatHelper::Parse (aListIn, aList));
    EXPECT_TRUE (aList.empty());
    PipeBuffer aPipe (aCut);
    std::istream aPipeIn (&aPipe);
    EXPECT_FALSE (ModelData_BinFormatHelper::Parse (aPipeIn, aList));
    EXPECT_EQ (aList, (std::list<int> { 7, 8 }));

    // The bounds 3 to 5 are not written, just the count and three doubles, 4 + 3 * 8 = 28 bytes;
    // this is why a vector can read the array back.
    TColStd_Array1OfReal anArray (3, 5);
    anArray (3) = 1.5; anArray (4) = -2.; anArray (5) = 1e300;
    std::stringstream aStream;
    ModelData_BinFormatHelper::Format (anArray, aStream);
    EXPECT_EQ (aStream.str().size(), 4u + 24);
    std::vector<double> aVector;
    EXPECT_TRUE (ModelData_BinFormatHelper::Parse (aStream, aVector));
    EXPECT_EQ (aVector, (std::vector<double> { 1.5, -2., 1e300 }));

    // A boolean byte other than 0 or 1 reads as true.
    std::istringstream aBoolIn (Bytes ("\x02", 1));
    // Starting from false shows that the value really comes from the stream.
    bool aFlag = false;
    EXPECT_TRUE (ModelData_BinFormatHelper::ParsePOD (aBoolIn, aFlag));
    EXPECT_TRUE (aFlag);
}

} // namespace ModelData_BinFormatHelperTestTools
