// Every shared IGES test file read, renumbered, written, read and written
// again: the second file is the first byte for byte, the models read back
// equal the original, and serial and parallel writing give the same bytes.

#include <IGESTest.hxx>

namespace {

class IGESWriter_RoundTripTest : public ::testing::TestWithParam<IGESTest::DataFile>
{
};

//! Reals are written with at most 9 fractional digits.
const double THE_WRITTEN_TOLERANCE = 1e-9;

TEST_P (IGESWriter_RoundTripTest, WritingIsAFixedPoint)
{
    const std::string aPath = IGESTest::DataPath (GetParam().Name);
    VELTO_REQUIRE_DATA (aPath);
    bool isOk = false;
    IGESTest::ModelPtr anOriginal = IGESTest::ParseFile (aPath, false, &isOk);
    ASSERT_TRUE (isOk);
    IGESTest::ModelPtr aModel = IGESTest::Renumber (*anOriginal);

    const std::string aFirst = IGESTest::FormatText (aModel, false, &isOk);
    ASSERT_TRUE (isOk);
    EXPECT_EQ (IGESTest::FormatText (aModel, true), aFirst);
    for (const std::string& aLine : IGESTest::Lines (aFirst)) {
        ASSERT_EQ (aLine.size(), 80u) << aLine;
    }

    IGESTest::ModelPtr aBack = IGESTest::ParseText (aFirst, true, &isOk);
    ASSERT_TRUE (isOk);
    std::string aWhy;
    EXPECT_TRUE (IGESTest::SameDumps (IGESTest::DumpModel (*aBack), IGESTest::DumpModel (*aModel), THE_WRITTEN_TOLERANCE, &aWhy))
        << aWhy;
    const std::string aSecond = IGESTest::FormatText (aBack, true, &isOk);
    ASSERT_TRUE (isOk);
    EXPECT_TRUE (aSecond == aFirst);
}

INSTANTIATE_TEST_SUITE_P (Files, IGESWriter_RoundTripTest, ::testing::ValuesIn (IGESTest::DataFiles()), IGESTest::DataFileName);

} // namespace
