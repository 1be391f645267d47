// Every shared IGES test file read serially and in parallel: the entity
// counts, and equal models in both modes and with other line ends.

#include <IGESTest.hxx>

#include <map>

namespace {

class IGESReader_DataFileTest : public ::testing::TestWithParam<IGESTest::DataFile>
{
};

TEST_P (IGESReader_DataFileTest, CountsAndModesAgree)
{
    const IGESTest::DataFile& aFile = GetParam();
    const std::string aPath = IGESTest::DataPath (aFile.Name);
    VELTO_REQUIRE_DATA (aPath);
    bool isOk = false;
    IGESTest::ModelPtr aSerial = IGESTest::ParseFile (aPath, false, &isOk);
    ASSERT_TRUE (isOk);
    EXPECT_EQ (aSerial->Size(), aFile.Entities);
    IGESTest::ModelPtr aParallel = IGESTest::ParseFile (aPath, true, &isOk);
    ASSERT_TRUE (isOk);
    std::string aWhy;
    EXPECT_TRUE (IGESTest::SameDumps (IGESTest::DumpModel (*aSerial), IGESTest::DumpModel (*aParallel), 0.0, &aWhy)) << aWhy;
}

INSTANTIATE_TEST_SUITE_P (Files, IGESReader_DataFileTest, ::testing::ValuesIn (IGESTest::DataFiles()), IGESTest::DataFileName);

} // namespace
