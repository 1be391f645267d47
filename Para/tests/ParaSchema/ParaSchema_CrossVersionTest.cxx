#include <ParaSchemaTest.hxx>

using namespace velto::internal;

namespace {

//! The blank-separated tokens of a text record.
std::vector<std::string> CrossVersionTest_Tokens (const std::string& theRecord)
{
    std::istringstream       aStream (theRecord);
    std::vector<std::string> aTokens;
    std::string              aToken;
    while (aStream >> aToken) {
        aTokens.push_back (aToken);
    }
    return aTokens;
}

//! A node of the type read from a record written at theFrom, then written at theTo.
std::string CrossVersionTest_Rewrite (const char* theType, const opencascade::handle<ParaBase_Entity>& theNode, int theFrom,
                                      int theTo, bool theIsText, opencascade::handle<ParaBase_Entity>* theRead = nullptr)
{
    const ParaSchemaTest::TypeInfo*            aType   = ParaSchemaTest::FindType (theType);
    const std::string                          aRecord = ParaSchemaTest::Record (*aType->WMDriver, theNode, theFrom, theIsText);
    const opencascade::handle<ParaBase_Entity> aRead   = ParaSchemaTest::ReadRecord (aType->Create (theFrom, false), aRecord, theFrom, theIsText);
    if (aRead.IsNull()) {
        return "<not read>";
    }
    if (theRead) {
        *theRead = aRead;
    }
    return ParaSchemaTest::Record (*aType->WMDriver, aRead, theTo, theIsText);
}

} // namespace

// An ASSEMBLY read at the base schema and written for 31001 gains the three
// newer references, empty; written back at 13006 it is what it was.
TEST (ParaSchema_CrossVersionTest, AssemblyBetweenBaseAndNewest)
{
    ParaSchemaTest::Pool                       aPool;
    const opencascade::handle<ParaBase_Entity> aSample  = ParaSchemaTest::Sample (*ParaSchemaTest::FindType ("ASSEMBLY"), aPool);
    const opencascade::handle<ParaBase_WMDriver>& aDriver = ASSEMBLYWMDriver::Instance();
    const std::string                          aBase    = ParaSchemaTest::Record (aDriver, aSample, 13006, true);
    opencascade::handle<ParaBase_Entity>       aRead;
    const std::string                          aNewest  = CrossVersionTest_Rewrite ("ASSEMBLY", aSample, 13006, 31001, true, &aRead);
    const std::vector<std::string>             aTokens  = CrossVersionTest_Tokens (aNewest);
    ASSERT_EQ (21u, aTokens.size()); // the tag and 20 values
    EXPECT_EQ ("0", aTokens[8]);     // mesh
    EXPECT_EQ ("0", aTokens[9]);     // polyline
    EXPECT_EQ ("0", aTokens[20]);    // mesh_offset_data
    EXPECT_EQ (18u, CrossVersionTest_Tokens (aBase).size());
    EXPECT_EQ (aBase, ParaSchemaTest::Record (aDriver, aRead, 13006, true));
}

// Cases of records whose form depends on the version.
TEST (ParaSchema_CrossVersionTest, VersionDependentRecords)
{
    ParaSchemaTest::Pool aPool;

    // BEZIER_SURF: the element count always, the references only where the
    // layout has them, 16- or 32-bit counts by version.
    const opencascade::handle<BEZIER_SURF> aSurf = new BEZIER_SURF();
    aSurf->SetTag (7);
    aSurf->vertex_dimension = 3;
    aSurf->col_count        = 4;
    aSurf->row_count        = 5;
    aSurf->u_order          = 2;
    aSurf->v_order          = 3;
    aSurf->check            = 'C';
    aSurf->patch.resize (3);
    for (int i = 0; i < 3; ++i) {
        aSurf->patch[static_cast<size_t> (i)].SetEntity (aPool (i));
    }
    aSurf->unsanitised.SetEntity (aPool (5));
    const opencascade::handle<ParaBase_WMDriver>& aSurfWriter = BEZIER_SURFWMDriver::Instance();
    EXPECT_EQ ("3 7 3 4 5 2 3 C", ParaSchemaTest::Record (aSurfWriter, aSurf, 4025, true));
    EXPECT_EQ ("3 7 3 4 5 2 3 C1005 1000 1001 1002 ", ParaSchemaTest::Record (aSurfWriter, aSurf, 4030, true));
    EXPECT_EQ ("3 7 3 4 5 2 3 C1000 1001 1002 ", ParaSchemaTest::Record (aSurfWriter, aSurf, 12006, true));
    EXPECT_EQ ("000000030008000300040005000200034303E903EA03EB", ParaTest::Hex (ParaSchemaTest::Record (aSurfWriter, aSurf, 9000, false)));
    EXPECT_EQ ("0000000300080003000000040000000500020003" "4303E903EA03EB",
               ParaTest::Hex (ParaSchemaTest::Record (aSurfWriter, aSurf, 12006, false)));

    // A byte of 200 is 200, not -56, and is written back as the byte.
    for (const char* aName : {"BODY", "ASSEMBLY"}) {
        const ParaSchemaTest::TypeInfo*            aType = ParaSchemaTest::FindType (aName);
        const opencascade::handle<ParaBase_Entity> aNode = ParaSchemaTest::Sample (*aType, aPool);
        if (BODY* aBody = dynamic_cast<BODY*> (aNode.get())) {
            aBody->state = 200;
        } else {
            static_cast<ASSEMBLY&> (*aNode).state = 200;
        }
        for (const bool isText : {true, false}) {
            opencascade::handle<ParaBase_Entity> aRead;
            const std::string aBack   = CrossVersionTest_Rewrite (aName, aNode, 7002, 7002, isText, &aRead);
            ASSERT_FALSE (aRead.IsNull());
            const int aState = aRead->IsKind (STANDARD_TYPE (BODY)) ? static_cast<BODY&> (*aRead).state : static_cast<ASSEMBLY&> (*aRead).state;
            EXPECT_EQ (200, aState) << aName;
            EXPECT_EQ (ParaSchemaTest::Record (*aType->WMDriver, aNode, 7002, isText), aBack) << aName;
        }
    }

    // BEZIER_CURVE read where it has no segment_count keeps 0 and writes it
    // as a 32-bit 0 at the base schema.
    opencascade::handle<BEZIER_CURVE> aCurve = new BEZIER_CURVE();
    aCurve->SetTag (3);
    aCurve->segment_count = 9;
    opencascade::handle<ParaBase_Entity> aRead;
    CrossVersionTest_Rewrite ("BEZIER_CURVE", aCurve, 10500, 13006, false, &aRead);
    ASSERT_FALSE (aRead.IsNull());
    EXPECT_EQ (0, static_cast<BEZIER_CURVE&> (*aRead).segment_count);
    EXPECT_EQ ("000000000004000000000000000000", ParaTest::Hex (ParaSchemaTest::Record (BEZIER_CURVEWMDriver::Instance(), aRead, 13006, false)));

    // 16-bit counts are sign-extended into their 32-bit members.
    const boost::intrusive_ptr<ParaBase_RMDriver> aBspline = BSPLINE_CURVEDriver::Create (9000, false);
    const opencascade::handle<ParaBase_Entity>    aSpline  = ParaSchemaTest::ReadRecord (aBspline, "4 0 3 -1 4 0 ", 9000, true);
    ASSERT_FALSE (aSpline.IsNull());
    EXPECT_EQ (-1, static_cast<BSPLINE_CURVE&> (*aSpline).vertex_count);
    const opencascade::handle<ParaBase_Entity> aChart = ParaSchemaTest::ReadRecord (CHARTDriver::Create (9000, false), "0 4 1.5 2 -1 0.5 0.25 1 2 ", 9000, true);
    ASSERT_FALSE (aChart.IsNull());
    EXPECT_EQ (-1, static_cast<CHART&> (*aChart).chart_count);
    EXPECT_EQ (2.0, static_cast<CHART&> (*aChart).base_scale);

    // BLEND_OVERLAP's two blend types are one two-character string.
    opencascade::handle<BLEND_OVERLAP> anOverlap = new BLEND_OVERLAP();
    anOverlap->SetTag (2);
    anOverlap->blend_type   = {'A', 'B'};
    anOverlap->overlap_type = 'X';
    anOverlap->sense        = '+';
    const std::string anOverlapRecord = ParaSchemaTest::Record (BLEND_OVERLAPWMDriver::Instance(), anOverlap, 13006, true);
    EXPECT_NE (std::string::npos, anOverlapRecord.find ("ABXF")) << anOverlapRecord;
    const opencascade::handle<ParaBase_Entity> anOverlapRead = ParaSchemaTest::ReadRecord (BLEND_OVERLAPDriver::Create (13006, false), anOverlapRecord, 13006, true);
    ASSERT_FALSE (anOverlapRead.IsNull());
    EXPECT_EQ ('A', static_cast<BLEND_OVERLAP&> (*anOverlapRead).blend_type[0]);
    EXPECT_EQ ('B', static_cast<BLEND_OVERLAP&> (*anOverlapRead).blend_type[1]);

    // BULLETIN_BOARD written at 5051 leaves out what only 5021-5050 carry.
    const opencascade::handle<ParaBase_Entity> aBoard = ParaSchemaTest::Sample (*ParaSchemaTest::FindType ("BULLETIN_BOARD"), aPool);
    EXPECT_EQ (15u, CrossVersionTest_Tokens (CrossVersionTest_Rewrite ("BULLETIN_BOARD", aBoard, 5021, 5051, true)).size());
    EXPECT_EQ (19u, CrossVersionTest_Tokens (CrossVersionTest_Rewrite ("BULLETIN_BOARD", aBoard, 5021, 5021, true)).size());

    // A record of fewer references releases the ones the node held beyond.
    opencascade::handle<BEZIER_CURVE> aHolder = new BEZIER_CURVE();
    std::vector<opencascade::handle<ParaBase_Entity> > aTargets;
    for (int i = 0; i < 5; ++i) {
        aTargets.push_back (new CHAR_VALUES());
        aHolder->segment.emplace_back (aTargets.back());
    }
    std::istringstream                    aStream ("2 9 3 1 4 C 11 12 ");
    std::unique_ptr<ParaBase::DataParser> aParser = ParaSchemaTest::DataParserOf (true, 9000);
    BEZIER_CURVEDriver::Create (9000, false)->Paste (aStream, *aParser, *aHolder);
    ASSERT_EQ (2u, aHolder->segment.size());
    EXPECT_EQ (11, aHolder->segment[0].KeyValue());
    // The two kept elements hold their nodes until the model resolves them.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ (i < 2 ? 2 : 1, aTargets[static_cast<size_t> (i)]->GetRefCount()) << i;
    }
}

// A fixed array stops at its first failing element: the others keep their
// values and the read reports the failure.
TEST (ParaSchema_CrossVersionTest, FixedArrayStopsAtFirstFailure)
{
    const boost::intrusive_ptr<ParaBase_RMDriver> aDriver = BLENDED_VERTEXDriver::Create (13006, false);
    opencascade::handle<BLENDED_VERTEX>           aNode   = new BLENDED_VERTEX();
    aNode->range = {7., 8., 9.};
    // node_id .. sense, blend_type, surface[3], sub_surface[3], boundary[3], then range: one real and the end.
    std::istringstream                    aStream ("5 1 0 0 0 0 0 +A0 0 0 0 0 0 0 0 0 1.5 x");
    std::unique_ptr<ParaBase::DataParser> aParser = ParaSchemaTest::DataParserOf (true, 13006);
    aDriver->Paste (aStream, *aParser, *aNode);
    EXPECT_EQ (1.5, aNode->range[0]);
    EXPECT_EQ (0., aNode->range[1]); // what the failed read left

    EXPECT_EQ (9., aNode->range[2]);
}
