#include <ParaTest.hxx>

#include <ParaBase_AttributeHelper.hxx>
#include <ParaSchema_AllTypes.hxx>

#include <ModelData_Color.hxx>

#include <map>

using namespace velto::internal;

namespace {

std::map<std::string, int> RealFileTest_Counts (const ParaBase_Model& theModel)
{
    std::map<std::string, int> aCounts;
    for (int i = 1; i < theModel.Entities().Length(); ++i) {
        const opencascade::handle<ParaBase_Entity>& aNode = theModel.Entities().Value (i);
        if (!aNode.IsNull()) {
            ++aCounts[aNode->DynamicType()->Name()];
        }
    }
    return aCounts;
}

} // namespace

TEST (ParaBase_RealFileTest, ParsesToTheNodesOfTheFile)
{
    const std::string aPath = ParaTest::RealFilePath();
    VELTO_REQUIRE_DATA (aPath);
    ParaBase::Parser aParser;
    ASSERT_TRUE (ParaTest::Parse (aParser, ParaTest::ReadFile (aPath)));
    const ParaBase_Model& aModel = *aParser.Model();
    EXPECT_EQ ("SCH_3000000_30000", aParser.SchemaKey());
    EXPECT_EQ (30, aModel.Header()->MajorVersion);
    EXPECT_EQ (30000, aModel.Header()->FileSchemaId);
    EXPECT_EQ (-1, aModel.Header()->EmbeddedBaseSchemaId);
    EXPECT_EQ (0, aModel.Header()->UserFieldSize);
    EXPECT_EQ (108, aModel.Entities().Length());
    for (int aTag = 1; aTag <= 107; ++aTag) {
        ASSERT_FALSE (aModel.Find (aTag).IsNull()) << aTag;
        EXPECT_EQ (aTag, aModel.Find (aTag)->Tag());
    }
    const std::map<std::string, int> anExpected = {
        {"BODY", 1},      {"REGION", 2},    {"SHELL", 2},      {"FACE", 6},        {"LOOP", 6},
        {"HALFEDGE", 24}, {"EDGE", 12},     {"VERTEX", 8},     {"POINT", 8},       {"PLANE", 6},
        {"LINE", 12},     {"ATTRIBUTE", 7}, {"ATTRIB_DEF", 2}, {"ATT_DEF_ID", 2},  {"REAL_VALUES", 7},
        {"LIST", 1},      {"POINTER_LIS_BLOCK", 1}};
    EXPECT_EQ (anExpected, RealFileTest_Counts (aModel));
}
