// The kernel's IGES reader as the oracle of ours, on every shared test file:
// the same entities by (type, form) but for the pairs the kit does not read,
// the same Directory Entry fields and the same parameters.

#include <IGESTest_Occt.hxx>

namespace {

//! The (type, form) pairs of each file that the kit's reader table does
//! not hold, with their numbers: the kernel reads them, the kit skips them.
struct Skipped
{
    const char* File;
    int         Type;
    int         Form;
    size_t      Count;
};

const Skipped THE_SKIPPED[] = {
    { "PRO20359-L1.igs", 406, 6007, 2 },
    { "bug22869_Spring.igs", 406, 3, 1 },
};

class IGESOracle_ReaderTest : public ::testing::TestWithParam<IGESTest::DataFile>
{
};

TEST_P (IGESOracle_ReaderTest, SameEntitiesAndFields)
{
    const std::string aName = GetParam().Name;
    const std::string aPath = IGESTest::DataPath (aName);
    VELTO_REQUIRE_DATA (aPath);
    IGESControl_Reader aReader;
    Handle(IGESData_IGESModel) aKernelModel = IGESTest::ReadWithKernel (aPath, aReader);
    ASSERT_FALSE (aKernelModel.IsNull());

    bool isOk = false;
    IGESTest::ModelPtr aModel = IGESTest::ParseFile (aPath, true, &isOk);
    ASSERT_TRUE (isOk);

    std::map<std::pair<int, int>, size_t> anExpected = IGESTest::CountByKind (aKernelModel);
    for (const Skipped& aSkipped : THE_SKIPPED) {
        if (aName == aSkipped.File) {
            const std::pair<int, int> aKind (aSkipped.Type, aSkipped.Form);
            ASSERT_EQ (anExpected[aKind], aSkipped.Count);
            anExpected.erase (aKind);
        }
    }
    EXPECT_EQ (IGESTest::CountByKind (*aModel), anExpected);

    std::set<int> anUnknown;
    const std::map<uint64_t, IGESTest::Tokens> aKernelDump = IGESTest::DumpKernelModel (aKernelModel, &anUnknown);
    EXPECT_TRUE (anUnknown.empty());
    std::string aWhy;
    EXPECT_TRUE (IGESTest::SameDumps (IGESTest::DumpModel (*aModel), aKernelDump, 1e-15, &aWhy)) << aWhy;
}

INSTANTIATE_TEST_SUITE_P (Files, IGESOracle_ReaderTest, ::testing::ValuesIn (IGESTest::DataFiles()), IGESTest::DataFileName);

} // namespace
