// CAD tag records: the type of each tag, and 64-bit values written and
// read back in the 9.x and 10.x layouts.

#include <JTCodec_Fixture.hxx>

#include <JTCodec_CompressedCADTagData.hxx>

#include <gtest/gtest.h>

#include <climits>

using namespace velto::internal;

// Drives the tag record both ways. SetData classifies each value, Format writes it, and Parse must
// restore the same values and types in either layout. A value from 0 to 4294967295 gets type 1,
// while a negative or larger one gets type 2, so 4294967296 and -1 are both type 2.
TEST (JTCodec_CADTags, TypesAndRoundTrips)
{
    JTCodec_CompressedCADTagData aTags;
    const std::vector<int64_t>   aValues = {0, 4294967295LL, 4294967296LL, -1, INT64_MIN, INT64_MAX, 1234567, (1LL << 31) + 5};
    aTags.SetData (aValues);
    EXPECT_EQ ((std::vector<int32_t> {1, 1, 2, 2, 2, 2, 1, 1}), aTags.Types);

    // The sets cover both types mixed, type 1 alone, type 2 alone and no tags at all.
    const std::vector<std::vector<int64_t>> THE_SETS = {aValues, {5, 4294967295LL, 7}, {-5, 1LL << 40}, {}};
    for (int aVersion : {905, 1000}) {
        for (const std::vector<int64_t>& aSet : THE_SETS) {
            JTCodec_CompressedCADTagData aWritten;
            aWritten.SetData (aSet);
            JTBase_Formatter aFormatter;
            aFormatter.SetFormatData (JTCodecTest::Format (aVersion));
            std::ostringstream aStream;
            ASSERT_TRUE (aWritten.Format (aFormatter, aStream));
            // The four extra bytes must still be there after Parse, which shows that it stops
            // exactly at the record's end.
            const std::string aBytes = aStream.str() + "tail";

            JTBase_EntityParser aParser;
            aParser.SetFormatData (JTCodecTest::Format (aVersion));
            binary_memory_ibuffer        aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
            JTCodec_CompressedCADTagData aRead;
            aRead.Parse (aBuffer, aParser);
            EXPECT_EQ (aSet, aRead.Values) << aVersion << " " << aSet.size();
            EXPECT_EQ (aWritten.Types, aRead.Types);
            EXPECT_EQ (4u, aBuffer.Remaining());
        }
    }

    // a byte length past the data
    const std::string     aHostile = JTCodecTest::Bytes().U8 (1).U8 (0).I32 (1000).I32 (1).I32 (0).Data();
    // The 1000 is followed by just eight bytes.
    JTBase_EntityParser   aParser;
    aParser.SetFormatData (JTCodecTest::Format (905));
    binary_memory_ibuffer aBuffer (aHostile.data(), aHostile.data() + aHostile.size());
    EXPECT_THROW (JTCodec_CompressedCADTagData().Parse (aBuffer, aParser), JTBase_DataError);
}
