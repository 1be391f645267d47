#include <ParaTest.hxx>

#include <ParaBase_AttributeHelper.hxx>
#include <ParaSchema_AllTypes.hxx>
#include <ParaSchemaTest_Samples.hxx>

#include <ModelData_Color.hxx>

#include <map>

using namespace velto;
using namespace velto::internal;

namespace {

// Tallies the nodes by runtime type name. Index 0 is left out because the tags start at 1, and
// empty slots are skipped, so the counts add up to the number of nodes present.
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
    // The key has two numbers here and the embedded base id is -1. The copies written by the round
    // trip test below get a third number, 13006, for their embedded base.
    EXPECT_EQ ("SCH_3000000_30000", aParser.SchemaKey());
    EXPECT_EQ (30, aModel.Header()->MajorVersion);
    EXPECT_EQ (30000, aModel.Header()->FileSchemaId);
    EXPECT_EQ (-1, aModel.Header()->EmbeddedBaseSchemaId);
    EXPECT_EQ (0, aModel.Header()->UserFieldSize);
    // Slot 0 is counted too: 107 nodes with the tags 1 to 107 give a length of 108.
    EXPECT_EQ (108, aModel.Entities().Length());
    for (int aTag = 1; aTag <= 107; ++aTag) {
        // A gap in the tags ends the test here, since the next line reads through the handle.
        ASSERT_FALSE (aModel.Find (aTag).IsNull()) << aTag;
        EXPECT_EQ (aTag, aModel.Find (aTag)->Tag());
    }
    // The counts add up to 107, and comparing whole maps also catches a type that is not listed.
    // They fit a box: 6 loops of 4 halfedges give 24, which is 2 for each of the 12 edges.
    const std::map<std::string, int> anExpected = {
        {"BODY", 1},      {"REGION", 2},    {"SHELL", 2},      {"FACE", 6},        {"LOOP", 6},
        {"HALFEDGE", 24}, {"EDGE", 12},     {"VERTEX", 8},     {"POINT", 8},       {"PLANE", 6},
        {"LINE", 12},     {"ATTRIBUTE", 7}, {"ATTRIB_DEF", 2}, {"ATT_DEF_ID", 2},  {"REAL_VALUES", 7},
        {"LIST", 1},      {"POINTER_LIS_BLOCK", 1}};
    EXPECT_EQ (anExpected, RealFileTest_Counts (aModel));
}

// The body is the one root; its faces carry the colours the file gives them.
TEST (ParaBase_RealFileTest, RootAndColours)
{
    const std::string aPath = ParaTest::RealFilePath();
    VELTO_REQUIRE_DATA (aPath);
    ParaBase::Parser aParser;
    ASSERT_TRUE (ParaTest::Parse (aParser, ParaTest::ReadFile (aPath)));
    ParaBase_Model& aModel = *aParser.Model();
    const auto&     aRoots = aModel.Roots();
    ASSERT_EQ (1, aRoots.Length());
    // Roots are indexed from 0, unlike the walk over the entities, which starts at 1.
    const opencascade::handle<BODY> aBody = opencascade::handle<BODY>::DownCast (aRoots.Value (0));
    ASSERT_FALSE (aBody.IsNull());
    EXPECT_EQ (1, aBody->Tag());
    EXPECT_EQ (107, aBody->highest_node_id);
    EXPECT_EQ (1000.0, aBody->res_size);
    // The lookup goes by the highest node id, not by the tag: the body has tag 1 but is found
    // under 107, and 106 finds nothing.
    EXPECT_EQ (aBody, aModel.FindBody (107));
    EXPECT_TRUE (aModel.FindBody (106).IsNull());

    struct ColourCase
    {
        int   Tag;
        // Compared exactly below, with no tolerance. Alpha has no field because 1 is expected for
        // every face.
        float R, G, B;
    };
    const std::vector<ColourCase> aColours = {
        {22, 0.f, 1.f, 0.f},     {23, 0.8f, 0.2f, 0.1f}, {24, 0.8f, 0.2f, 0.1f},
        {25, 0.8f, 0.2f, 0.1f}, {26, 0.8f, 0.2f, 0.1f}, {27, 0.8f, 0.2f, 0.1f},
    };
    for (const ColourCase& aCase : aColours) {
        const opencascade::handle<ParaBase_Entity> aFace = aModel.Find (aCase.Tag);
        ASSERT_TRUE (aFace->IsKind (STANDARD_TYPE (FACE))) << aCase.Tag;
        ModelData_Color aColour;
        ASSERT_TRUE (ParaBase_AttributeHelper::ConvertColorAttribute (ParaBase_AttributeHelper::FindColorAttribute (aFace), aColour))
            << aCase.Tag;
        EXPECT_EQ ((std::vector<float> {aCase.R, aCase.G, aCase.B, 1.f}),
                   (std::vector<float> {aColour.R(), aColour.G(), aColour.B(), aColour.A()}))
            << aCase.Tag;
    }
    // The body's colour is of another definition.
    EXPECT_TRUE (ParaBase_AttributeHelper::FindColorAttribute (aBody).IsNull());
    const ParaBase_AttributeHelper::AttributeHandle aBodyColour = ParaBase_AttributeHelper::FindAttribute (aBody, 8040);
    ASSERT_FALSE (aBodyColour.IsNull());
    // Handles are equal when they point to the same object, so the number and the string must lead
    // to one attribute, not to two alike.
    EXPECT_EQ (aBodyColour, ParaBase_AttributeHelper::FindAttribute (aBody, std::string ("SDL/TYSA_COLOUR_2")));
}

// Written back at its own version, in either form, the file reads to an
// equal model.
TEST (ParaBase_RealFileTest, WritesBackToAnEqualModel)
{
    const std::string aPath = ParaTest::RealFilePath();
    VELTO_REQUIRE_DATA (aPath);
    ParaBase::Parser anOriginal;
    ASSERT_TRUE (ParaTest::Parse (anOriginal, ParaTest::ReadFile (aPath)));
    const ParaBase_Model& aModel = *anOriginal.Model();
    // Each pass writes from the original model and reads into a new parser, so a failure in one
    // form cannot colour the result of the other.
    for (const ParaBase_Formatter::FileFormat aFormat : {ParaBase_Formatter::FileFormat_Text, ParaBase_Formatter::FileFormat_NeutralBinary}) {
        const std::string aBytes = ParaTest::Write (anOriginal.Model(), aFormat);
        ASSERT_FALSE (aBytes.empty()) << aFormat;
        ParaBase::Parser aCopy;
        ASSERT_TRUE (ParaTest::Parse (aCopy, aBytes)) << aFormat;
        const ParaBase_Model& aRead = *aCopy.Model();
        // Written with the differences from the base schema embedded.
        EXPECT_EQ ("SCH_3000000_30000_13006", aCopy.SchemaKey());
        EXPECT_EQ (aModel.Header()->FileSchemaId, aRead.Header()->FileSchemaId);
        // Nodes are paired by tag below, which needs both models to span the same range of tags.
        ASSERT_EQ (aModel.Entities().Length(), aRead.Entities().Length()) << aFormat;
        for (int aTag = 1; aTag < aModel.Entities().Length(); ++aTag) {
            const opencascade::handle<ParaBase_Entity> aNode = aModel.Find (aTag);
            const opencascade::handle<ParaBase_Entity> aBack = aRead.Find (aTag);
            ASSERT_FALSE (aBack.IsNull()) << aTag;
            // The comparison takes both nodes as plain entities, so their types must be known to
            // match before it runs.
            ASSERT_EQ (aNode->DynamicType(), aBack->DynamicType()) << aTag;
            const ParaSchemaTest::TypeInfo* anInfo = ParaSchemaTest::FindType (aNode->DynamicType()->Name());
            ASSERT_NE (nullptr, anInfo);
            ParaSchemaTest::Compare aCompare;
            aCompare.IsTextTrip = aFormat == ParaBase_Formatter::FileFormat_Text;
            anInfo->CompareSample (*aNode, *aBack, aCompare);
            // An empty reason means that no difference was found; otherwise the text of the reason
            // appears in the failure.
            EXPECT_EQ ("", aCompare.Why) << aNode->DynamicType()->Name() << " #" << aTag << " form " << aFormat;
        }
    }
}

// Records of an edge, its line, a face and a halfedge as the file holds them.
TEST (ParaBase_RealFileTest, TopologyAndCurveRecords)
{
    const std::string aPath = ParaTest::RealFilePath();
    VELTO_REQUIRE_DATA (aPath);
    ParaBase::Parser aParser;
    ASSERT_TRUE (ParaTest::Parse (aParser, ParaTest::ReadFile (aPath)));
    const ParaBase_Model& aModel = *aParser.Model();
    // Gives 0 for an empty reference. No node has that tag, so an expected 0 below means that the
    // record refers to nothing.
    auto                  aTagOf = [] (const ParaBase_EntityRef& theRef) { return theRef.Entity().IsNull() ? 0 : theRef.Entity()->Tag(); };

    // Edge 40 heads its chain: it has a next edge, 43, but no previous one. Edge and line point at
    // each other, 40 to 41 as curve and 41 to 40 as owner.
    const opencascade::handle<EDGE> anEdge = opencascade::handle<EDGE>::DownCast (aModel.Find (40));
    ASSERT_FALSE (anEdge.IsNull());
    EXPECT_EQ (ParaBase::THE_NULL_REAL, anEdge->tolerance);
    EXPECT_EQ (42, aTagOf (anEdge->halfedge));
    EXPECT_EQ (43, aTagOf (anEdge->next));
    EXPECT_EQ (0, aTagOf (anEdge->previous));
    EXPECT_EQ (41, aTagOf (anEdge->curve));
    EXPECT_EQ (1, aTagOf (anEdge->owner));

    const opencascade::handle<LINE> aLine = opencascade::handle<LINE>::DownCast (aModel.Find (41));
    ASSERT_FALSE (aLine.IsNull());
    EXPECT_EQ (40, aTagOf (aLine->owner));
    EXPECT_EQ ('+', aLine->sense);
    // The line starts at the origin and runs along the unit Y axis; these values are exact in
    // binary, so plain equality will do.
    EXPECT_EQ (0.0, aLine->pvec.X);
    EXPECT_EQ (0.0, aLine->pvec.Y);
    EXPECT_EQ (0.0, aLine->pvec.Z);
    EXPECT_EQ (0.0, aLine->direction.X);
    EXPECT_EQ (1.0, aLine->direction.Y);
    EXPECT_EQ (0.0, aLine->direction.Z);

    const opencascade::handle<FACE> aFace = opencascade::handle<FACE>::DownCast (aModel.Find (22));
    ASSERT_FALSE (aFace.IsNull());
    EXPECT_EQ (ParaBase::THE_NULL_REAL, aFace->tolerance);
    EXPECT_EQ (28, aTagOf (aFace->loop));
    EXPECT_EQ (4, aTagOf (aFace->shell));
    EXPECT_EQ (34, aTagOf (aFace->surface));
    EXPECT_EQ ('+', aFace->sense);

    // In the ring 42, 45, 48, 51 the first halfedge has 45 ahead of it and 51, the last, behind
    // it. Its partner 83 is the other halfedge of edge 40.
    const opencascade::handle<HALFEDGE> aHalfedge = opencascade::handle<HALFEDGE>::DownCast (aModel.Find (42));
    ASSERT_FALSE (aHalfedge.IsNull());
    EXPECT_EQ (28, aTagOf (aHalfedge->loop));
    EXPECT_EQ (45, aTagOf (aHalfedge->forward));
    EXPECT_EQ (51, aTagOf (aHalfedge->backward));
    EXPECT_EQ (7, aTagOf (aHalfedge->vertex));
    EXPECT_EQ (83, aTagOf (aHalfedge->other));
    EXPECT_EQ (40, aTagOf (aHalfedge->edge));
}

// Each loop of the box visits its ring of four halfedges, each once.
TEST (ParaBase_RealFileTest, LoopsVisitTheirRings)
{
    const std::string aPath = ParaTest::RealFilePath();
    VELTO_REQUIRE_DATA (aPath);
    ParaBase::Parser aParser;
    ASSERT_TRUE (ParaTest::Parse (aParser, ParaTest::ReadFile (aPath)));
    const ParaBase_Model& aModel = *aParser.Model();
    // Keyed by the whole event text and kept across loops, so that a halfedge reached from two
    // loops would show a count of 2.
    std::map<std::string, int> aVisits;
    int                        aLoops = 0;
    for (int i = 1; i < aModel.Entities().Length(); ++i) {
        const opencascade::handle<LOOP> aLoop = opencascade::handle<LOOP>::DownCast (aModel.Entities().Value (i));
        if (aLoop.IsNull()) {
            continue;
        }
        ++aLoops;
        // A halfedge leads to its partner and back: only the ring is walked.
        ParaSchemaTest::RecordingVisitor aVisitor;
        // Must be set before the loop accepts the visitor, as the walk happens inside that call.
        aVisitor.Refused = {"HALFEDGE"};
        aLoop->Accept (aVisitor);
        std::vector<std::string> aRing;
        for (const std::string& anEvent : aVisitor.Events) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test. The prefix is 10 characters long, and cutting it off turns "+HALFEDGE#42" into
            // "42".
            if (anEvent.rfind ("+HALFEDGE#", 0) == 0) {
                aRing.push_back (anEvent.substr (10));
                ++aVisits[anEvent];
            }
        }
        EXPECT_EQ (4u, aRing.size()) << "LOOP " << aLoop->Tag();
        // One loop is checked for the order as well: it begins at the halfedge the loop names and
        // follows the forward links.
        if (aLoop->Tag() == 28) {
            EXPECT_EQ ((std::vector<std::string> {"42", "45", "48", "51"}), aRing);
        }
    }
    EXPECT_EQ (6, aLoops);
    // Six rings of four give 24 different keys. A shared halfedge would lower this number and
    // raise its own count above 1.
    EXPECT_EQ (24u, aVisits.size());
    for (const auto& aVisit : aVisits) {
        EXPECT_EQ (1, aVisit.second) << aVisit.first;
    }
}
