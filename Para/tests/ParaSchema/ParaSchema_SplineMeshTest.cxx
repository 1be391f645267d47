/*
 * Builds nodes in memory, writes them for a chosen schema version and checks the result as text,
 * as binary hex or after reading it back. The tables inside the tests pair a type name and a
 * version with the expected code, text, field description or visit events, and one loop per table
 * runs them through the ParaSchemaTest and ParaTest helpers. Round trips through a whole file go
 * through one local function that writes a model and parses the bytes with a parser the caller
 * owns. The tests share no state, so they can run in any order. Within a test, pools, models and
 * parsers are declared before the nodes or builders that depend on them.
 */
#include <ParaSchemaTest.hxx>

#include <ParaBase_Clone.hxx>

#include <functional>

using namespace velto::internal;

// Node types from LOOP to PATCH_BOUND: codes shared and changed by version,
// records whose form depends on the version, null nodes, the writes the
// formatter refuses, visits and curve parameters.

namespace {

//! The model written at its version and parsed back; null when either fails.
std::shared_ptr<ParaBase_Model> SplineMeshTest_Reread (const std::shared_ptr<ParaBase_Model>& theModel,
                                                       ParaBase_Formatter::FileFormat   theFormat,
                                                       std::unique_ptr<ParaBase::Parser>& theParser)
{
    // Starting from false means that a write which never sets the flag counts as failed.
    bool              isOk   = false;
    const std::string aBytes = ParaTest::Write (theModel, theFormat, false, &isOk);
    // The caller's parser is replaced before the outcome of the write is looked at, so an old
    // parser is dropped and a new one is in place even when null is returned.
    theParser.reset (new ParaBase::Parser());
    // The order of the two conditions matters: the bytes of a refused write are never handed to
    // the parser.
    if (!isOk || !ParaTest::Parse (*theParser, aBytes)) {
        return nullptr;
    }
    return theParser->Model();
}

} // namespace

// MESH is 118, then has no code, then 201; OBSOLETE_MESH takes 118 from
// 28101, and the obsolete curve and surface types take the codes CPC and
// CPS had up to 1400.
TEST (ParaSchema_SplineMeshTest, TypeCodesByVersion)
{
    // A Code of -1 stands for a version at which the type has no code. The MESH rows sit on both
    // sides of each change: 28002 still gives 118, 28003 and 28100 give -1, and 28101 gives 201.
    struct Case
    {
        const char* Type;
        int         Version;
        int         Code;
    };
    const std::vector<Case> aCases = {
        {"MESH", 100, 118},           {"MESH", 28002, 118},         {"MESH", 28003, -1},         {"MESH", 28100, -1},
        {"MESH", 28101, 201},         {"MESH", 40000, 201},         {"OBSOLETE_MESH", 150, 118}, {"OBSOLETE_MESH", 31100, 118},
        {"OBSOLETE_POLYLINE", 150, 119}, {"OBSOLETE_CPC", 150, 36}, {"OBSOLETE_CPS", 150, 62},   {"MARK", 13006, 9},
        {"NEW_FIELD_MAP", 13006, 210},   {"MESH_CHART", 150, 143},  {"NULLP", 150, 1},           {"PATCH", 31100, 64},
    };
    // Writer and reader are asked for the same code, because a file written under one code and
    // looked up under another could not be read back. The reader check is skipped where Create
    // yields no driver for the version.
    for (const Case& aCase : aCases) {
        const ParaSchemaTest::TypeInfo* aType = ParaSchemaTest::FindType (aCase.Type);
        EXPECT_EQ (aCase.Code, (*aType->WMDriver)->TypeId (aCase.Version)) << aCase.Type << " " << aCase.Version;
        const boost::intrusive_ptr<ParaBase_RMDriver> aReader = aType->Create (aCase.Version, false);
        if (aReader) {
            EXPECT_EQ (aCase.Code, aReader->TypeId (aCase.Version)) << aCase.Type << " " << aCase.Version;
        }
    }
    // The opposite direction of the table above: from a version and a code to the type that reads
    // it.
    struct SetCase
    {
        int         Version;
        int         Code;
        const char* Reader;
    };
    // Several codes appear under two types, and the version alone decides between them: 118 is
    // MESH at 28002 and OBSOLETE_MESH at 28101, 64 is PATCH at 1400 and BASIC_PATCH at 9000, and
    // 36 is CPC at 1400 and OBSOLETE_CPC at 31100. The row with code -1 shows that MESH still has
    // a reader at 28050, where it has no code of its own.
    const std::vector<SetCase> aSets = {
        {28002, 118, "MESH"},  {28101, 118, "OBSOLETE_MESH"}, {28050, -1, "MESH"},           {28050, 118, ""},
        {28101, 201, "MESH"},  {26104, 118, ""},              {31100, 119, "OBSOLETE_POLYLINE"}, {28050, 119, ""},
        {31100, 36, "OBSOLETE_CPC"}, {31100, 62, "OBSOLETE_CPS"}, {1400, 36, "CPC"},        {1400, 62, "CPS"},
        {1400, 64, "PATCH"},   {9000, 64, "BASIC_PATCH"},     {7016, 9, "MARK"},             {8102, 9, ""},
        {31100, 143, "MESH_CHART"}, {31001, 143, ""},         {7014, 3, "PARTITION"},         {19007, 176, "PART_XMT_BLOCK"},
        {150, 1, "NULLP"},
    };
    for (const SetCase& aSet : aSets) {
        EXPECT_EQ (aSet.Reader, ParaSchemaTest::ReaderUnder (aSet.Version, aSet.Code)) << aSet.Version << " " << aSet.Code;
    }
    // Code 118 in files of either side of 28101.
    struct FileCase
    {
        int                                                   Version;
        std::function<opencascade::handle<ParaBase_Entity>()> Build;
        const char*                                           Type;
    };
    const std::vector<FileCase> aFiles = {
        {28002, [] { return opencascade::handle<ParaBase_Entity> (new MESH()); }, "MESH"},
        {28101, [] { return opencascade::handle<ParaBase_Entity> (new OBSOLETE_MESH()); }, "OBSOLETE_MESH"},
    };
    // Both files carry the same code 118, so the schema version in the header is all that lets the
    // parser choose the right type.
    for (const FileCase& aFile : aFiles) {
        const opencascade::handle<ParaBase_Entity> aNode = aFile.Build();
        EXPECT_EQ (118, ParaSchemaTest::FindType (aFile.Type)->Create (aFile.Version, false)->TypeId (aFile.Version));
        std::unique_ptr<ParaBase::Parser>     aParser;
        // ModelOf takes the major, an explicit version and the nodes. The nodes are found again
        // under 1, 2, 3 in the order of the list, so the single node here is number 1.
        const std::shared_ptr<ParaBase_Model> aRead =
            SplineMeshTest_Reread (ParaSchemaTest::ModelOf (28, aFile.Version, {aNode}), ParaBase_Formatter::FileFormat_Text, aParser);
        // An ASSERT rather than an EXPECT, because the next check dereferences the node that was
        // found.
        ASSERT_TRUE (aRead && !aRead->Find (1).IsNull()) << aFile.Version;
        EXPECT_STREQ (aFile.Type, aRead->Find (1)->DynamicType()->Name()) << aFile.Version;
    }
}

// Types whose record the target's readers could not take back are refused.
TEST (ParaSchema_SplineMeshTest, WritesTheTargetCannotRead)
{
    // A row is one write of a single default node. The same type is listed with several targets to
    // show that the answer depends on the version and not on the type alone.
    struct Case
    {
        const char* Type;
        int         Major;
        int         Version; // 0: the major's own
        bool        IsOk;
    };
    // The major's own version can differ from the newest one of that major: for 31 it is 31001, so
    // MESH_CHART is refused with Version 0 but accepted with 31100. In the same way PATCH is
    // refused at the own version of 12 and accepted at 1400. MESH is refused at 28050, inside the
    // gap where it has no code, and accepted for 27 and 31.
    const std::vector<Case> aCases = {
        {"MESH", 28, 28050, false},              {"MESH", 27, 0, true},                {"MESH", 31, 0, true},
        {"MESH", 25, 0, false},                  {"OBSOLETE_MESH", 27, 0, false},      {"OBSOLETE_MESH", 28, 0, true},
        {"OBSOLETE_POLYLINE", 27, 0, false},     {"OBSOLETE_POLYLINE", 31, 0, true},   {"MESH_CHART", 31, 0, false},
        {"MESH_CHART_SPAN", 31, 0, false},       {"MESH_INTERSECTION", 31, 0, false},  {"MESH_CHART", 31, 31100, true},
        {"MESH_OFFSET_DATA", 28, 0, false},      {"MESH_OFFSET_DATA", 30, 0, true},    {"OFFSET_VALUES", 28, 0, false},
        {"NEW_NODE_MAP", 28, 0, false},          {"NEW_NODE_MAP", 31, 0, true},        {"OLD_FIELD_MAP", 26, 0, false},
        {"MARK", 12, 0, false},                  {"MARK", 12, 8000, true},             {"PATCH", 12, 0, false},
        {"PATCH", 12, 1400, true},               {"PART_XMT_BLOCK", 18, 0, false},     {"PART_XMT_BLOCK", 19, 0, true},
        {"PARTITION", 12, 0, true},              {"NURBS_SURF", 31, 0, true},          {"OBSOLETE_SP_CURVE", 12, 5000, false},
    };
    for (const Case& aCase : aCases) {
        const opencascade::handle<ParaBase_Entity> aNode = ParaSchemaTest::FindType (aCase.Type)->New();
        // The flag starts as the opposite of the expected answer, so a Write that leaves it
        // untouched fails the row whichever way it goes. The written bytes are dropped, since the
        // flag is the whole result here.
        bool                                       isOk  = !aCase.IsOk;
        ParaTest::Write (ParaSchemaTest::ModelOf (aCase.Major, aCase.Version, {aNode}), ParaBase_Formatter::FileFormat_Text, false, &isOk);
        EXPECT_EQ (aCase.IsOk, isOk) << aCase.Type << " " << aCase.Major << " " << aCase.Version;
    }
    // A MESH written at 31001 goes under 201 and reads back equal.
    opencascade::handle<MESH> aMesh = new MESH();
    // The members get values that differ from one another, and the six box limits are all
    // distinct, so a swapped or skipped field shows up in the comparison after reading.
    aMesh->node_id   = 12;
    aMesh->sense     = '-';
    aMesh->rcv_index = 5;
    aMesh->mesh_box  = {{-1.0, 1.0}, {-2.0, 2.0}, {0.5, 3.5}};
    // Text and binary go through different encodings of the same fields, so the round trip is made
    // once in each.
    for (const ParaBase_Formatter::FileFormat aFormat : {ParaBase_Formatter::FileFormat_Text, ParaBase_Formatter::FileFormat_NeutralBinary}) {
        std::unique_ptr<ParaBase::Parser>     aParser;
        const std::shared_ptr<ParaBase_Model> aRead = SplineMeshTest_Reread (ParaSchemaTest::ModelOf (31, 0, {aMesh}), aFormat, aParser);
        ASSERT_TRUE (aRead && !aRead->Find (1).IsNull());
        // Confirms that major 31 with version 0 really became 31001. Without this the comparison
        // could pass at another schema and prove nothing about this one.
        ASSERT_EQ (31001, aRead->Header()->FileSchemaId);
        ParaSchemaTest::Compare aCompare;
        ParaSchemaTest::FindType ("MESH")->CompareSample (*aMesh, *aRead->Find (1), aCompare);
        EXPECT_EQ ("", aCompare.Why);
    }
}

// NULLP nodes hold nothing and their code ends the node data: they are left
// out, references to them are written as no node, and what follows survives.
TEST (ParaSchema_SplineMeshTest, NullNodesAreLeftOut)
{
    // Major 13 writes at the base schema 13006 and major 31 at 31001, so the rule is checked at
    // the base schema and at a later one.
    for (const int aMajor : {13, 31}) {
        for (const ParaBase_Formatter::FileFormat aFormat : {ParaBase_Formatter::FileFormat_Text, ParaBase_Formatter::FileFormat_NeutralBinary}) {
            // The null node is placed between two loops on purpose. If its code reached the file,
            // the reader would take it as the end of the node data and the last loop would be
            // lost.
            opencascade::handle<LOOP>                  aFirst = new LOOP();
            const opencascade::handle<ParaBase_Entity> aNull  = new NULLP();
            opencascade::handle<LOOP>                  aLast  = new LOOP();
            // Gives the first loop a reference to a node that will not be in the file. Written
            // with its number 2, it would point at nothing when the file is resolved.
            aFirst->face.SetEntity (aNull);
            // A value that differs from the default, so the last loop can be told from the first
            // after reading.
            aLast->node_id = 9;
            std::unique_ptr<ParaBase::Parser>     aParser;
            const std::shared_ptr<ParaBase_Model> aRead =
                SplineMeshTest_Reread (ParaSchemaTest::ModelOf (aMajor, 0, {aFirst, aNull, aLast}), aFormat, aParser);
            ASSERT_TRUE (aRead) << aMajor;
            // Number 2 stays vacant: the nodes behind the dropped one are not renumbered, which is
            // why the last loop is still looked up under 3 below.
            EXPECT_TRUE (aRead->Find (2).IsNull()) << aMajor;
            const opencascade::handle<LOOP> aFirstRead = opencascade::handle<LOOP>::DownCast (aRead->Find (1));
            const opencascade::handle<LOOP> aLastRead  = opencascade::handle<LOOP>::DownCast (aRead->Find (3));
            // Both casts give null for a missing node or one of another type, so this one check
            // covers the two ways in which the reads below would fail.
            ASSERT_FALSE (aFirstRead.IsNull() || aLastRead.IsNull()) << aMajor;
            EXPECT_FALSE (aFirstRead->face.HasEntity());
            EXPECT_EQ (9, aLastRead->node_id);
        }
    }
    // The driver exists, reads nothing and writes the tag alone.
    const boost::intrusive_ptr<ParaBase_RMDriver> aDriver = NULLPDriver::Create (150, true);
    // The driver has to exist even though it has nothing to read. Its field description is a null
    // pointer and not an empty list, so code that walks SchemaFields must test the pointer first.
    ASSERT_TRUE (aDriver);
    EXPECT_TRUE (aDriver->FieldReaders().empty());
    EXPECT_EQ (nullptr, aDriver->SchemaFields());
    EXPECT_EQ ("4 ", ParaSchemaTest::Text (ParaSchemaTest::Make<NULLP> (4), 31100));
}

// A model read at the base schema and written for 31001 gains the mesh
// references, empty, and keeps every field it had.
TEST (ParaSchema_SplineMeshTest, BaseModelWrittenAtTheNewest)
{
    const opencascade::handle<ParaBase_Entity> aBody     = new BODY();
    const opencascade::handle<ParaBase_Entity> anAssembly = new ASSEMBLY();
    ParaSchemaTest::Fill                       aFill;
    // Sample references are drawn from these two nodes alone: an odd index gives the body and an
    // even one the assembly. Every reference therefore stays inside the model that is written, and
    // can be resolved again after reading.
    aFill.Pool = [&] (int k) { return k % 2 ? aBody : anAssembly; };
    ParaSchemaTest::FindType ("BODY")->FillSample (*aBody, aFill);
    ParaSchemaTest::FindType ("ASSEMBLY")->FillSample (*anAssembly, aFill);
    // Releasing a model clears the references of its nodes: each model is
    // kept until its nodes have been compared.
    const std::shared_ptr<ParaBase_Model> aSource = ParaSchemaTest::ModelOf (13, 0, {aBody, anAssembly});
    for (const ParaBase_Formatter::FileFormat aFormat : {ParaBase_Formatter::FileFormat_Text, ParaBase_Formatter::FileFormat_NeutralBinary}) {
        std::unique_ptr<ParaBase::Parser>     aBaseParser;
        const std::shared_ptr<ParaBase_Model> aBase = SplineMeshTest_Reread (aSource, aFormat, aBaseParser);
        ASSERT_TRUE (aBase);
        ASSERT_EQ (13006, aBase->Header()->FileSchemaId);
        // The records are kept as strings, taken before the nodes are put into a second model.
        // They are the yardstick for the nodes that come back from 31001 at the end of the loop.
        const std::string aBaseRecords[] = {ParaSchemaTest::Text (aBase->Find (1), 13006), ParaSchemaTest::Text (aBase->Find (2), 13006)};
        EXPECT_EQ (ParaSchemaTest::Text (aBody, 13006), aBaseRecords[0]);
        // The nodes read from the base file are put into the target model themselves and not as
        // copies. They now belong to two models, so aBase and its parser have to stay alive while
        // aTarget is written.
        const std::shared_ptr<ParaBase_Model> aTarget = ParaSchemaTest::ModelOf (31, 0, {aBase->Find (1), aBase->Find (2)});
        std::unique_ptr<ParaBase::Parser>     aNewParser;
        const std::shared_ptr<ParaBase_Model> aNew = SplineMeshTest_Reread (aTarget, aFormat, aNewParser);
        ASSERT_TRUE (aNew);
        const opencascade::handle<BODY>     aNewBody     = opencascade::handle<BODY>::DownCast (aNew->Find (1));
        const opencascade::handle<ASSEMBLY> aNewAssembly = opencascade::handle<ASSEMBLY>::DownCast (aNew->Find (2));
        ASSERT_FALSE (aNewBody.IsNull() || aNewAssembly.IsNull());
        // These six references have no place in a 13006 record, so nothing was read into them.
        // Written at 31001 they must come out as no node, and not as a stray number that the
        // reader would try to resolve.
        for (const ParaBase_EntityRef* aRef : {&aNewBody->mesh, &aNewBody->polyline, &aNewBody->mesh_offset_data, &aNewAssembly->mesh,
                                               &aNewAssembly->polyline, &aNewAssembly->mesh_offset_data}) {
            EXPECT_FALSE (aRef->HasEntity());
        }
        // Writing the newest nodes at 13006 again leaves out the added references, so the text can
        // be compared directly with the one taken before the trip. Equality means that each field
        // of the base record survived being written at 31001 and read back.
        EXPECT_EQ (aBaseRecords[0], ParaSchemaTest::Text (aNewBody, 13006));
        EXPECT_EQ (aBaseRecords[1], ParaSchemaTest::Text (aNewAssembly, 13006));
    }
    // The body and the assembly refer to each other through counted handles, so their counts would
    // never reach zero by themselves. Clearing both breaks the cycle explicitly, without relying
    // on what the release of a model does.
    aBody->ClearReferences();
    anAssembly->ClearReferences();
}

// Records whose form depends on the version, written and read.
TEST (ParaSchema_SplineMeshTest, RecordsAsWritten)
{
    // A pool node has the tag 1000 plus its index, so aPool (1) appears as 1001 in the expected
    // texts. The builders capture the pool by reference and run later, in the loop below the
    // table, so it has to outlive the table.
    ParaSchemaTest::Pool aPool;
    // How to read the texts: a type of variable length starts with its element count, then comes
    // the tag, 7 throughout the table, then the fields. Numbers and references are followed by a
    // space, while logicals and characters are not, so "TF3 " is two logicals and the number 3.
    struct Case
    {
        const char*                                           What;
        std::function<opencascade::handle<ParaBase_Entity>()> Build;
        int                                                   Version;
        std::string                                           Text;
    };
    // Each row fixes one layout. Members that are set but missing from the expected text show that
    // the layout leaves them out, so a row must not be simplified by removing an assignment that
    // seems to have no effect.
    const std::vector<Case> aCases = {
        {"a default NURBS_CURVE", [] { return opencascade::handle<ParaBase_Entity> (ParaSchemaTest::Make<NURBS_CURVE> (7)); }, 31100,
         "7 0 0 0 0 0 FFF0 0 0 0 "},
        {"NURBS_CURVE at 5023 ends with knots",
         [&aPool] {
             // In "7 3 5 0 2 9 0 1001 " the tag is followed by degree 3, then 5 vertices, and
             // later by knot type 2, 9 knots and the reference to the knots at the end. closed and
             // vertex_dim are set as well, yet neither a T nor a 4 appears, so this layout has no
             // place for them.
             auto aNode        = ParaSchemaTest::Make<NURBS_CURVE> (7);
             aNode->degree     = 3;
             aNode->n_vertices = 5;
             aNode->knot_type  = 2;
             aNode->n_knots    = 9;
             aNode->closed     = true;
             aNode->vertex_dim = 4;
             ParaSchemaTest::Link (aNode->knots, aPool (1));
             return opencascade::handle<ParaBase_Entity> (aNode);
         },
         5023, "7 3 5 0 2 9 0 1001 "},
        {"NURBS_CURVE at 6500: degree and count", [] { auto aNode = ParaSchemaTest::Make<NURBS_CURVE> (7); aNode->degree = 2; aNode->n_vertices = 4; return opencascade::handle<ParaBase_Entity> (aNode); },
         6500, "7 2 4 "},
        {"NURBS_CURVE at 4000: the layout of 5015", [] { return opencascade::handle<ParaBase_Entity> (ParaSchemaTest::Make<NURBS_CURVE> (7)); }, 4000,
         "7 0 0 0 0 0 0 0 FF0 0 "},
        {"NURBS_SURF at 5023: the tag alone", [] { return opencascade::handle<ParaBase_Entity> (ParaSchemaTest::Make<NURBS_SURF> (7)); }, 5023, "7 "},
        {"NURBS_SURF at 6500",
         [] {
             // Read as "7", then T for u_periodic and F for the untouched v_periodic, then the
             // degrees 3 and 2 and the vertex counts 6 and 5. The 10 in n_u_knots does not appear,
             // because the record at 6500 ends before the knot counts.
             auto aNode          = ParaSchemaTest::Make<NURBS_SURF> (7);
             aNode->u_periodic   = true;
             aNode->u_degree     = 3;
             aNode->v_degree     = 2;
             aNode->n_u_vertices = 6;
             aNode->n_v_vertices = 5;
             aNode->n_u_knots    = 10;
             return opencascade::handle<ParaBase_Entity> (aNode);
         },
         6500, "7 TF3 2 6 5 "},
        {"OBSOLETE_CPC at 5033 with three segments",
         [&aPool] {
             // segment_count is 2 while the list holds three segments. The leading 3 comes from
             // the length of the list, and the member is written unchanged as the 2 in "+3 2 4 ",
             // so the two numbers are independent of each other.
             auto aNode              = ParaSchemaTest::Make<OBSOLETE_CPC> (7);
             aNode->sense            = '+';
             aNode->vertex_dimension = 3;
             aNode->segment_count    = 2;
             aNode->order            = 4;
             for (int i = 0; i < 3; ++i) {
                 aNode->segment.emplace_back (aPool (i));
             }
             return opencascade::handle<ParaBase_Entity> (aNode);
         },
         5033, "3 7 0 0 0 0 0 0 +3 2 4 1000 1001 1002 "},
        {"OBSOLETE_CPC at 4015: the count, the header",
         [&aPool] {
             // Three empty references are enough here: the record still begins with the count 3,
             // although it ends at the sense and no element follows.
             auto aNode   = ParaSchemaTest::Make<OBSOLETE_CPC> (7);
             aNode->sense = '+';
             aNode->segment.resize (3);
             return opencascade::handle<ParaBase_Entity> (aNode);
         },
         4015, "3 7 0 0 0 0 0 0 +"},
        {"OBSOLETE_CPS at 5018 with four patches: no element",
         [&aPool] {
             // The leading 4 counts the patches even though the layout at 5018 writes none of
             // them, so the tags 1000 to 1003 must not appear.
             auto aNode = ParaSchemaTest::Make<OBSOLETE_CPS> (7);
             for (int i = 0; i < 4; ++i) {
                 aNode->patch.emplace_back (aPool (i));
             }
             return opencascade::handle<ParaBase_Entity> (aNode);
         },
         5018, "4 7 0 0 0 0 0 "},
        {"OFFSET_CURVE at 7005: the header alone", [] { auto aNode = ParaSchemaTest::Make<OFFSET_CURVE> (7); aNode->sense = '+'; return opencascade::handle<ParaBase_Entity> (aNode); },
         7005, "7 0 0 0 0 0 0 +"},
        {"PART_XMT_BLOCK at 30050: the count and four fields",
         [&aPool] {
             // "3 7 5 0 0 0 " begins with the number of entries in the list and carries n_entries
             // 5 as an ordinary field. Neither 1004 nor the entries are in the text, because the
             // layout at 30050 stops before them.
             auto aNode       = ParaSchemaTest::Make<PART_XMT_BLOCK> (7);
             aNode->n_entries = 5; // kept as it is
             for (int i = 0; i < 3; ++i) {
                 aNode->entries.emplace_back (aPool (i));
             }
             ParaSchemaTest::Link (aNode->mesh_offset_data, aPool (4));
             return opencascade::handle<ParaBase_Entity> (aNode);
         },
         30050, "3 7 5 0 0 0 "},
        {"PART_XMT_BLOCK at 30100",
         [&aPool] {
             // With the full layout the mesh offset data, 1004, comes before the entries 1000 to
             // 1002. The elements of variable number end the record. n_entries was not set and
             // stays 0, since the writer does not derive it from the list.
             auto aNode = ParaSchemaTest::Make<PART_XMT_BLOCK> (7);
             for (int i = 0; i < 3; ++i) {
                 aNode->entries.emplace_back (aPool (i));
             }
             ParaSchemaTest::Link (aNode->mesh_offset_data, aPool (4));
             return opencascade::handle<ParaBase_Entity> (aNode);
         },
         30100, "3 7 0 0 0 0 1004 1000 1001 1002 "},
        {"PART_XMT_BLOCK at 19007: no mesh offset data",
         [&aPool] {
             // The reference is linked on purpose: 1004 must be absent from the text at 19007,
             // while the entry 1000 directly follows the fixed fields.
             auto aNode = ParaSchemaTest::Make<PART_XMT_BLOCK> (7);
             aNode->entries.emplace_back (aPool (0));
             ParaSchemaTest::Link (aNode->mesh_offset_data, aPool (4));
             return opencascade::handle<ParaBase_Entity> (aNode);
         },
         19007, "1 7 0 0 0 0 1000 "},
        {"MOD_NODE_MAP with two field maps",
         [&aPool] {
             // "F1001 " is a logical followed at once by the first field map, because a logical
             // has no space behind it. The 1003 near the front is next, and the -2 is the node
             // type, written with its sign.
             auto aNode       = ParaSchemaTest::Make<MOD_NODE_MAP> (7);
             aNode->node_type = -2;
             ParaSchemaTest::Link (aNode->next, aPool (3));
             aNode->field_maps.emplace_back (aPool (1));
             aNode->field_maps.emplace_back (aPool (2));
             return opencascade::handle<ParaBase_Entity> (aNode);
         },
         31100, "2 7 1003 0 0 -2 F1001 1002 "},
        {"OFFSET_VALUES 7 and -3", [] { auto aNode = ParaSchemaTest::Make<OFFSET_VALUES> (7); aNode->values = {7, -3}; return opencascade::handle<ParaBase_Entity> (aNode); },
         31100, "2 7 7 -3 "},
        {"OFFSET_VALUES empty", [] { return opencascade::handle<ParaBase_Entity> (ParaSchemaTest::Make<OFFSET_VALUES> (7)); }, 31100, "0 7 "},
        {"OLD_FIELD_MAP 255", [] { auto aNode = ParaSchemaTest::Make<OLD_FIELD_MAP> (7); aNode->base_index = 255; return opencascade::handle<ParaBase_Entity> (aNode); },
         31100, "7 255 "},
        {"PARTITION at 8500: the tag alone", [] { return opencascade::handle<ParaBase_Entity> (ParaSchemaTest::Make<PARTITION> (7)); }, 8500, "7 "},
        {"PARTITION at 7016: live before dead in new, dead before live in copy",
         [] {
             // Four different values make the order visible. The text has 2 1 3 4: live then dead
             // for new, dead then live for copy. With equal values a swapped pair would go
             // unnoticed.
             auto aNode            = ParaSchemaTest::Make<PARTITION> (7);
             aNode->n_dead_in_new  = 1;
             aNode->n_live_in_new  = 2;
             aNode->n_dead_in_copy = 3;
             aNode->n_live_in_copy = 4;
             return opencascade::handle<ParaBase_Entity> (aNode);
         },
         7016, "7 0 0 0 0 0 0 0 2 1 3 4 FF"},
        {"PARACURVE at 10500: no seg", [] { auto aNode = ParaSchemaTest::Make<PARACURVE> (7); aNode->seg = 3; aNode->sense = '+'; return opencascade::handle<ParaBase_Entity> (aNode); },
         10500, "7 0 0 0 0 0 0 +0 "},
        {"MESH at 28050: the common fields", [] { auto aNode = ParaSchemaTest::Make<MESH> (7); aNode->sense = '+'; aNode->frustrum = 4; return opencascade::handle<ParaBase_Entity> (aNode); },
         28050, "7 0 0 0 0 0 0 +"},
        {"MESH at 20000: the layout of 26105", [] { auto aNode = ParaSchemaTest::Make<MESH> (7); aNode->sense = '+'; aNode->frustrum = 4; return opencascade::handle<ParaBase_Entity> (aNode); },
         20000, "7 0 0 0 0 0 0 +4 0 0 0 0 0 0 0 0 "},
        {"OBSOLETE_POLYLINE at 150 as at 31100", [] { auto aNode = ParaSchemaTest::Make<OBSOLETE_POLYLINE> (7); aNode->sense = '+'; return opencascade::handle<ParaBase_Entity> (aNode); },
         150, "7 0 0 0 0 0 0 +0 0 "},
    };
    for (const Case& aCase : aCases) {
        // The node is built here and held by a handle of the loop body, so it is released before
        // the next case and no case sees the members of another.
        const opencascade::handle<ParaBase_Entity> aNode = aCase.Build();
        EXPECT_EQ (aCase.Text, ParaSchemaTest::Text (aNode, aCase.Version)) << aCase.What;
    }

    // The same node written at 7002 puts offset before surface and curve.
    opencascade::handle<OFFSET_CURVE> anOffset = ParaSchemaTest::Make<OFFSET_CURVE> (7);
    // The offset and both references have values, so their positions can be found in the text.
    // This is the same node for both versions; the layout alone moves the fields.
    anOffset->sense = '+';
    anOffset->offset = 2.0;
    ParaSchemaTest::Link (anOffset->surface, aPool (1));
    ParaSchemaTest::Link (anOffset->curve, aPool (2));
    const std::string aText7002 = ParaSchemaTest::Text (anOffset, 7002);
    const std::string aText7007 = ParaSchemaTest::Text (anOffset, 7007);
    // The last ten characters are exactly the two references "1001 1002 ", so at 7002 nothing
    // comes after them and the offset must stand earlier. At 7007 the references follow directly
    // behind the sense, which is why eleven characters are taken from the '+'.
    EXPECT_EQ ("1001 1002 ", aText7002.substr (aText7002.size() - 10)) << aText7002;
    EXPECT_EQ ("+1001 1002 ", aText7007.substr (aText7007.find ('+'), 11)) << aText7007;

    // u_knot_type takes 32 bits up to 6021 and one byte from 7002: the
    // binary records of 6000 and 9000 differ by those widths.
    opencascade::handle<NURBS_SURF> aSurf = ParaSchemaTest::Make<NURBS_SURF> (7);
    // The expected hex is split into one literal per field, which the language joins before
    // comparing. Keep that split when changing a layout, as it is what shows where a width differs
    // between the two records.
    EXPECT_EQ ("0008" "00" "00" "0000" "0000" "0000" "0000" "0001" "00000000" "00000000" "0000" "0000" "0001" "0001" "0001" "0001"
               "00" "00" "00" "00000000" "0000",
               ParaTest::Hex (ParaSchemaTest::Record (NURBS_SURFWMDriver::Instance(), aSurf, 6000, false)));
    EXPECT_EQ ("0008" "00" "00" "0000" "0000" "0000" "0000" "00" "00" "0000" "0000" "00" "00" "00" "00" "0000" "0001" "0001" "0001" "0001"
               "0001",
               ParaTest::Hex (ParaSchemaTest::Record (NURBS_SURFWMDriver::Instance(), aSurf, 9000, false)));

    // A record of count 2 into an OBSOLETE_CPC that held five keeps two.
    opencascade::handle<OBSOLETE_CPC>                  aHolder = new OBSOLETE_CPC();
    // The vector keeps a second handle on each target, so the targets outlive the references that
    // the reader drops and their counts can be looked at afterwards.
    std::vector<opencascade::handle<ParaBase_Entity> > aTargets;
    for (int i = 0; i < 5; ++i) {
        aTargets.push_back (new CHAR_VALUES());
        aHolder->segment.emplace_back (aTargets.back());
    }
    // The record starts with count 2 and tag 9. After the six zeros and the sense come vertex
    // dimension 1, segment count 2 and order 3, and then the two elements 11 and 12.
    std::istringstream                    aStream ("2 9 0 0 0 0 0 0 +1 2 3 11 12 ");
    std::unique_ptr<ParaBase::DataParser> aParser = ParaSchemaTest::DataParserOf (true, 5033);
    // Paste fills an object that already has contents. It must bring the list to the size given in
    // the record, and not append to it or leave the old tail in place.
    OBSOLETE_CPCDriver::Create (5033, false)->Paste (aStream, *aParser, *aHolder);
    ASSERT_EQ (2u, aHolder->segment.size());
    // Nothing has been resolved yet, so the reference holds the bare number from the record.
    EXPECT_EQ (12, aHolder->segment[1].KeyValue());
    // Each of these targets was held twice, by the vector and by its segment. A count of 1 shows
    // that cutting the list from five to two released the dropped references.
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ (1, aTargets[i]->GetRefCount()) << i;
    }
    // An OBSOLETE_CPC read at 4015 keeps its segments empty.
    opencascade::handle<OBSOLETE_CPC> aShort = ParaSchemaTest::Make<OBSOLETE_CPC> (7);
    aShort->segment.emplace_back (aPool (1));
    const opencascade::handle<OBSOLETE_CPC> aShortRead = ParaSchemaTest::Trip (aShort, 4015, true);
    ASSERT_FALSE (aShortRead.IsNull());
    EXPECT_TRUE (aShortRead->segment.empty());
}

// Members wider than their field: 16-bit counts sign-extended, bytes taken
// as unsigned, and both written back in their width.
TEST (ParaSchema_SplineMeshTest, WidenedMembers)
{
    // Both encodings are tried: the widths matter in the binary form, while in text the digits and
    // the sign have to survive the same narrowing and widening.
    for (const bool isText : {true, false}) {
        opencascade::handle<NURBS_CURVE> aCurve = ParaSchemaTest::Make<NURBS_CURVE> (3);
        // The values are chosen to expose a wrong conversion. In 16 bits -2 is FFFE, which would
        // come back as 65534 if it were not sign-extended. The byte 200 would come back as -56,
        // and 255 as -1, if a byte were taken as signed.
        aCurve->n_vertices = -2;
        aCurve->n_knots    = -3;
        aCurve->knot_type  = 200;
        aCurve->curve_form = 255;
        const opencascade::handle<NURBS_CURVE> aCurveRead = ParaSchemaTest::Trip (aCurve, 9000, isText);
        ASSERT_FALSE (aCurveRead.IsNull());
        EXPECT_EQ (-2, aCurveRead->n_vertices);
        EXPECT_EQ (-3, aCurveRead->n_knots);
        EXPECT_EQ (200, aCurveRead->knot_type);
        EXPECT_EQ (255, aCurveRead->curve_form);
        // Where the counts are not in the record they stay 0.
        const opencascade::handle<NURBS_CURVE> aShort = ParaSchemaTest::Trip (aCurve, 10500, isText);
        ASSERT_FALSE (aShort.IsNull());
        EXPECT_EQ (0, aShort->n_vertices);
        EXPECT_EQ (0, aShort->n_knots);
        EXPECT_EQ (200, aShort->knot_type);

        // The two vertex counts, the two knot counts and the three byte-sized members all differ,
        // so a mix-up of u and v is caught along with a wrong conversion.
        opencascade::handle<NURBS_SURF> aSurf = ParaSchemaTest::Make<NURBS_SURF> (3);
        aSurf->n_u_vertices = -2;
        aSurf->n_v_vertices = -4;
        aSurf->n_u_knots    = -5;
        aSurf->n_v_knots    = -6;
        aSurf->u_knot_type  = 200;
        aSurf->v_knot_type  = 201;
        aSurf->surface_form = 202;
        const opencascade::handle<NURBS_SURF> aSurfRead = ParaSchemaTest::Trip (aSurf, 9000, isText);
        ASSERT_FALSE (aSurfRead.IsNull());
        EXPECT_EQ (-2, aSurfRead->n_u_vertices);
        EXPECT_EQ (-4, aSurfRead->n_v_vertices);
        EXPECT_EQ (-5, aSurfRead->n_u_knots);
        EXPECT_EQ (-6, aSurfRead->n_v_knots);
        EXPECT_EQ (200, aSurfRead->u_knot_type);
        EXPECT_EQ (201, aSurfRead->v_knot_type);
        EXPECT_EQ (202, aSurfRead->surface_form);

        opencascade::handle<PARACURVE> aPara = ParaSchemaTest::Make<PARACURVE> (3);
        // The versions in this part are chosen so that the tested member is in the record: seg is
        // read back at 10100, while at 10500 a PARACURVE is written without it.
        aPara->seg = -1;
        EXPECT_EQ (-1, ParaSchemaTest::Trip (aPara, 10100, isText)->seg);
        opencascade::handle<PARASURF> aParaSurf = ParaSchemaTest::Make<PARASURF> (3);
        aParaSurf->col = -1;
        aParaSurf->row = -7;
        EXPECT_EQ (-1, ParaSchemaTest::Trip (aParaSurf, 5030, isText)->col);
        EXPECT_EQ (-7, ParaSchemaTest::Trip (aParaSurf, 5030, isText)->row);
    }
    // The same through the file parser.
    ParaBase::Parser aParser;
    // The record is the type code 136, the node number 1, degree 3, then -2 vertices. The 200 is
    // the knot type, and the T that ends "FFT" is the rational flag, the one true logical of the
    // three. This way the values pass through the whole parser and not through a single driver.
    ASSERT_TRUE (ParaTest::Parse (aParser, ParaTest::TextFile ("SCH_1300000_9000", "136 1 3 -2 4 7 200 FFT0 0 0 0 ")));
    const opencascade::handle<NURBS_CURVE> aFileCurve = opencascade::handle<NURBS_CURVE>::DownCast (aParser.Model()->Find (1));
    ASSERT_FALSE (aFileCurve.IsNull());
    EXPECT_EQ (-2, aFileCurve->n_vertices);
    EXPECT_EQ (200, aFileCurve->knot_type);
    EXPECT_TRUE (aFileCurve->rational);

    // A PARTITION counter of -1 read at 7015 (16 bits) is written 32-bit at 7016.
    opencascade::handle<PARTITION> aPartition = ParaSchemaTest::Make<PARTITION> (3);
    aPartition->n_live_in_copy = -1;
    const opencascade::handle<PARTITION> aPartitionRead = ParaSchemaTest::Trip (aPartition, 7015, false);
    ASSERT_FALSE (aPartitionRead.IsNull());
    EXPECT_EQ (-1, aPartitionRead->n_live_in_copy);
    const std::string aHex7015 = ParaTest::Hex (ParaSchemaTest::Record (PARTITIONWMDriver::Instance(), aPartitionRead, 7015, false));
    const std::string aHex7016 = ParaTest::Hex (ParaSchemaTest::Record (PARTITIONWMDriver::Instance(), aPartitionRead, 7016, false));
    // At 7015 the counter ends the record, so -1 is its last two bytes, FFFF. At 7016 it takes
    // four bytes, FFFFFFFF, with two one-byte logicals behind it, which makes twelve hex digits in
    // all.
    EXPECT_EQ ("FFFF", aHex7015.substr (aHex7015.size() - 4));
    EXPECT_EQ ("FFFFFFFF0000", aHex7016.substr (aHex7016.size() - 12)); // then the two logicals
}

// PARTITION declares the fields of 19007 against the base schema; the file
// holds them only at 19007.
TEST (ParaSchema_SplineMeshTest, PartitionEmbeddedSteps)
{
    const opencascade::handle<ParaBase_WMDriver>& aWriter = PARTITIONWMDriver::Instance();
    // 19002 and 19008 stand on either side of 19007. Both match the base schema, so the
    // differences must not leak into neighbouring versions.
    EXPECT_FALSE (aWriter->MatchBaseSchema (19007));
    EXPECT_TRUE (aWriter->MatchBaseSchema (19002));
    EXPECT_TRUE (aWriter->MatchBaseSchema (19008));
    ParaBase_SchemaFieldDiffList aDiffs;
    // The same list is used for both calls. It has to be empty after the first one, or the kinds
    // collected below would include steps that do not belong to 19007.
    aWriter->SchemaFields (19008, aDiffs);
    EXPECT_TRUE (aDiffs.empty());
    aWriter->SchemaFields (19007, aDiffs);
    // Applies the declared differences to the layout of 13006 and compares the outcome with the
    // layout the reader uses at 19007. If the two drifted apart, a reader that follows the
    // declared fields would cut the record at the wrong places.
    const ParaSchemaTest::FieldLayout aDeclared =
        ParaSchemaTest::Declared (ParaSchemaTest::LayoutOf (PARTITIONDriver::Create (13006, true)), aDiffs);
    EXPECT_EQ (ParaSchemaTest::LayoutOf (PARTITIONDriver::Create (19007, true)), aDeclared);
    std::string aKinds;
    // The kinds are joined into one word, so a single comparison checks their number as well as
    // their order.
    for (const ParaBase_SchemaFieldDiff& aDiff : aDiffs) {
        aKinds.push_back (aDiff.Kind);
    }
    EXPECT_EQ ("CCAAA", aKinds);
    EXPECT_EQ (82, aDiffs.back().PointerClass);
    // Field descriptions whose letter or class moves with the version.
    struct Case
    {
        const char* Type;
        int         Version;
        size_t      Field;
        char        Letter;
        int         PointerClass;
        int         Count;
    };
    // The rows come in groups that show a change. Field 1 of NURBS_CURVE is 'n' at 6500 and 'd' at
    // 11003. For PARACURVE the pointer at position 9 has class 48 at 4030 and 5025, while the one
    // at position 8 has class 36 at 4011 and 13006.
    const std::vector<Case> aCases = {
        {"NURBS_CURVE", 5015, 0, 'n', 0, 0},       {"NURBS_CURVE", 6500, 1, 'n', 0, 0},     {"NURBS_CURVE", 11003, 1, 'd', 0, 0},
        {"NURBS_CURVE", 9000, 4, 'u', 0, 0},       {"NURBS_CURVE", 5015, 3, 'd', 0, 0},     {"PARACURVE", 4030, 9, 'p', 48, 0},
        {"PARACURVE", 5025, 9, 'p', 48, 0},        {"PARACURVE", 4011, 8, 'p', 36, 0},      {"PARACURVE", 13006, 8, 'p', 36, 0},
        {"PARASURF", 5025, 10, 'p', 69, 0},        {"PARASURF", 13006, 9, 'p', 62, 0},      {"MESH_INTERSECTION", 31100, 7, 'p', 1006, 2},
        {"OBSOLETE_CPS", 2009, 12, 'p', 1026, 1},  {"MESH", 31100, 7, 'b', 0, 0},           {"PART_XMT_BLOCK", 31100, 5, 'p', 1005, 1},
        {"MOD_NODE_MAP", 30100, 5, 'p', 1044, 1},  {"NEW_NODE_MAP", 30100, 7, 'p', 210, 1}, {"PARTITION", 7015, 7, 'n', 0, 0},
    };
    for (const Case& aCase : aCases) {
        const boost::intrusive_ptr<ParaBase_RMDriver> aDriver = ParaSchemaTest::FindType (aCase.Type)->Create (aCase.Version, true);
        // The order of the conditions matters: the driver is tested before its field list is asked
        // for, and the list before its size. The index must be checked here because the access
        // below does not check it.
        ASSERT_TRUE (aDriver && aDriver->SchemaFields() && aCase.Field < aDriver->SchemaFields()->size()) << aCase.Type << " " << aCase.Version;
        const ParaBase_SchemaField& aField = (*aDriver->SchemaFields())[aCase.Field];
        EXPECT_EQ (aCase.Letter, aField.Type()) << aCase.Type << " " << aCase.Version << " " << aField.Name();
        EXPECT_EQ (aCase.PointerClass, aField.PointerClass()) << aCase.Type << " " << aCase.Version << " " << aField.Name();
        EXPECT_EQ (aCase.Count, aField.Count()) << aCase.Type << " " << aCase.Version << " " << aField.Name();
    }
    // The variable-length flag belongs to the type, also where the layout
    // leaves the counted field out.
    for (const auto& aFlag : std::vector<std::pair<const char*, int> > {{"OBSOLETE_CPS", 5018}, {"OBSOLETE_CPC", 4015}, {"PART_XMT_BLOCK", 30050},
                                                                       {"PATCH", 150},        {"OFFSET_VALUES", 30100}}) {
        EXPECT_TRUE (ParaSchemaTest::FindType (aFlag.first)->Create (aFlag.second, false)->IsVariableLength()) << aFlag.first;
    }
    for (const char* aFixed : {"NURBS_CURVE", "NURBS_SURF", "MESH_INTERSECTION", "NEW_FIELD_MAP", "OFFSET_SURF"}) {
        EXPECT_FALSE (ParaSchemaTest::FindType (aFixed)->Create (31100, false)->IsVariableLength()) << aFixed;
    }
}

// What each node type visits, in order; the loop walks its ring once, also
// when the ring runs into a cycle or off to another type.
TEST (ParaSchema_SplineMeshTest, VisitOrders)
{
    //! A ring of halfedges with tags theFirst and up, forward[i] leading to
    //! theLinks[i] (an index, or -1 for none).
    auto aRing = [] (int theFirst, const std::vector<int>& theLinks) {
        // All nodes are made before any link is set, since a link may lead forward or back. With
        // theFirst 2 and the links {1, 2, 0} the tags are 2, 3 and 4, and the ring runs 2 to 3 to
        // 4 and back to 2.
        std::vector<opencascade::handle<HALFEDGE> > aNodes;
        for (size_t i = 0; i < theLinks.size(); ++i) {
            aNodes.push_back (ParaSchemaTest::Make<HALFEDGE> (theFirst + static_cast<int> (i)));
        }
        for (size_t i = 0; i < theLinks.size(); ++i) {
            if (theLinks[i] >= 0) {
                ParaSchemaTest::Link (aNodes[i]->forward, aNodes[static_cast<size_t> (theLinks[i])]);
            }
        }
        return aNodes;
    };
    // An event with '+' is the start of a node's visit and '-' its end, followed by the type and
    // the tag. Nodes such as BSPLINE_VERTICES are visited by a single call and appear without a
    // sign. Refused lists the types whose contents the visitor declines; the closing '-' event
    // comes all the same.
    struct Case
    {
        const char*                                           Name;
        std::function<opencascade::handle<ParaBase_Entity>()> Build;
        std::vector<std::string>                              Events;
        std::vector<std::string>                              Refused;
    };
    // The tags mostly rise in the order in which the visit is expected, so a wrong order is easy
    // to spot in a failure message. References that must not be followed get a tag too, and its
    // absence from the events is what is being checked.
    const std::vector<Case> aCases = {
        {"LOOP: attribute ring, then the ring from B: B, C, A; not face or next",
         [&aRing] {
             auto aNode  = ParaSchemaTest::Make<LOOP> (1);
             // The tags are 2, 3 and 4, and the loop starts at the second one, so the expected
             // walk is 3, 4, 2. It must begin at the halfedge the loop refers to and not at the
             // one with the lowest tag.
             auto aHalfs = aRing (2, {1, 2, 0});
             ParaSchemaTest::Link (aNode->halfedge, aHalfs[1]);
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (5));
             ParaSchemaTest::Link (aNode->face, ParaSchemaTest::Make<FACE> (6));
             ParaSchemaTest::Link (aNode->next, ParaSchemaTest::Make<LOOP> (7));
             return aNode;
         },
         {"+LOOP#1", "+ATTRIBUTE#5", "-ATTRIBUTE#5", "+HALFEDGE#3", "-HALFEDGE#3", "+HALFEDGE#4", "-HALFEDGE#4", "+HALFEDGE#2",
          "-HALFEDGE#2", "-LOOP#1"},
         {}},
        {"LOOP: a halfedge leading to itself, once",
         [&aRing] {
             auto aNode  = ParaSchemaTest::Make<LOOP> (1);
             // The shortest ring: the forward link of the only halfedge is that halfedge, so the
             // walk must notice the repetition right after the first visit.
             auto aHalfs = aRing (2, {0});
             ParaSchemaTest::Link (aNode->halfedge, aHalfs[0]);
             return aNode;
         },
         {"+LOOP#1", "+HALFEDGE#2", "-HALFEDGE#2", "-LOOP#1"},
         {}},
        {"LOOP: A to B, B to C, C to B ends after C",
         [&aRing] {
             auto aNode  = ParaSchemaTest::Make<LOOP> (1);
             // The links run 2 to 3 to 4 and back to 3, so the start is never reached again. A
             // walk that stopped only on meeting its first halfedge would go round 3 and 4 without
             // end.
             auto aHalfs = aRing (2, {1, 2, 1});
             ParaSchemaTest::Link (aNode->halfedge, aHalfs[0]);
             return aNode;
         },
         {"+LOOP#1", "+HALFEDGE#2", "-HALFEDGE#2", "+HALFEDGE#3", "-HALFEDGE#3", "+HALFEDGE#4", "-HALFEDGE#4", "-LOOP#1"},
         {}},
        {"LOOP: forward to another type ends the ring",
         [&aRing] {
             auto aNode  = ParaSchemaTest::Make<LOOP> (1);
             // The -1 leaves the forward link open so that the next line can point it at a LOOP.
             // The walk must check the type of what it finds before treating it as a halfedge.
             auto aHalfs = aRing (2, {-1});
             ParaSchemaTest::Link (aHalfs[0]->forward, ParaSchemaTest::Make<LOOP> (9));
             ParaSchemaTest::Link (aNode->halfedge, aHalfs[0]);
             return aNode;
         },
         {"+LOOP#1", "+HALFEDGE#2", "-HALFEDGE#2", "-LOOP#1"},
         {}},
        {"LOOP: no halfedge, or one of another type",
         [] {
             auto aNode = ParaSchemaTest::Make<LOOP> (1);
             // The reference is filled, but with an EDGE. It must be passed over just like an
             // empty one, without a visit.
             ParaSchemaTest::Link (aNode->halfedge, ParaSchemaTest::Make<EDGE> (2));
             return aNode;
         },
         {"+LOOP#1", "-LOOP#1"},
         {}},
        {"LOOP refused: nothing inside",
         [&aRing] {
             auto aNode  = ParaSchemaTest::Make<LOOP> (1);
             // The loop has both a ring and an attribute, so the bare pair of events proves that a
             // refusal holds back both parts.
             auto aHalfs = aRing (2, {0});
             ParaSchemaTest::Link (aNode->halfedge, aHalfs[0]);
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (5));
             return aNode;
         },
         {"+LOOP#1", "-LOOP#1"},
         {"LOOP"}},
        {"NURBS_CURVE: vertices, multiplicities, knots",
         [] {
             // The references are set in the reverse of the visiting order, so the events cannot
             // come out right merely by following the order of the assignments.
             auto aNode = ParaSchemaTest::Make<NURBS_CURVE> (1);
             ParaSchemaTest::Link (aNode->knots, ParaSchemaTest::Make<KNOT_SET> (4));
             ParaSchemaTest::Link (aNode->knot_mult, ParaSchemaTest::Make<KNOT_MULT> (3));
             ParaSchemaTest::Link (aNode->bspline_vertices, ParaSchemaTest::Make<BSPLINE_VERTICES> (2));
             return aNode;
         },
         {"+NURBS_CURVE#1", "BSPLINE_VERTICES#2", "KNOT_MULT#3", "KNOT_SET#4", "-NURBS_CURVE#1"},
         {}},
        {"NURBS_CURVE refused", [] { auto aNode = ParaSchemaTest::Make<NURBS_CURVE> (1); ParaSchemaTest::Link (aNode->knots, ParaSchemaTest::Make<KNOT_SET> (4)); return aNode; },
         {"+NURBS_CURVE#1", "-NURBS_CURVE#1"},
         {"NURBS_CURVE"}},
        {"NURBS_SURF: vertices, u and v multiplicities, u and v knots",
         [] {
             // Set in reverse again. The expected order groups by kind and not by direction: both
             // multiplicities, 3 and 4, come before both knot sets, 5 and 6.
             auto aNode = ParaSchemaTest::Make<NURBS_SURF> (1);
             ParaSchemaTest::Link (aNode->v_knots, ParaSchemaTest::Make<KNOT_SET> (6));
             ParaSchemaTest::Link (aNode->u_knots, ParaSchemaTest::Make<KNOT_SET> (5));
             ParaSchemaTest::Link (aNode->v_knot_mult, ParaSchemaTest::Make<KNOT_MULT> (4));
             ParaSchemaTest::Link (aNode->u_knot_mult, ParaSchemaTest::Make<KNOT_MULT> (3));
             ParaSchemaTest::Link (aNode->bspline_vertices, ParaSchemaTest::Make<BSPLINE_VERTICES> (2));
             return aNode;
         },
         {"+NURBS_SURF#1", "BSPLINE_VERTICES#2", "KNOT_MULT#3", "KNOT_MULT#4", "KNOT_SET#5", "KNOT_SET#6", "-NURBS_SURF#1"},
         {}},
        {"NURBS_SURF without references", [] { return ParaSchemaTest::Make<NURBS_SURF> (1); }, {"+NURBS_SURF#1", "-NURBS_SURF#1"}, {}},
        {"OFFSET_CURVE: geometric owners, curve, surface",
         [] {
             auto aNode = ParaSchemaTest::Make<OFFSET_CURVE> (1);
             ParaSchemaTest::Link (aNode->surface, ParaSchemaTest::Make<PLANE> (4));
             ParaSchemaTest::Link (aNode->curve, ParaSchemaTest::Make<LINE> (3));
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             return aNode;
         },
         {"+OFFSET_CURVE#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "+LINE#3", "-LINE#3", "+PLANE#4", "-PLANE#4", "-OFFSET_CURVE#1"},
         {}},
        {"OFFSET_SURF: geometric owners, surface",
         [] {
             auto aNode = ParaSchemaTest::Make<OFFSET_SURF> (1);
             ParaSchemaTest::Link (aNode->surface, ParaSchemaTest::Make<PLANE> (3));
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             return aNode;
         },
         {"+OFFSET_SURF#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "+PLANE#3", "-PLANE#3", "-OFFSET_SURF#1"},
         {}},
        {"MEMBER_OF_FEATURE: its owner alone; not next",
         [] {
             // The next member, tag 3, is linked but must not be visited. Following it would turn
             // the visit of one member into a walk along the whole chain.
             auto aNode = ParaSchemaTest::Make<MEMBER_OF_FEATURE> (1);
             ParaSchemaTest::Link (aNode->owner, ParaSchemaTest::Make<FACE> (2));
             ParaSchemaTest::Link (aNode->next, ParaSchemaTest::Make<MEMBER_OF_FEATURE> (3));
             return aNode;
         },
         {"+MEMBER_OF_FEATURE#1", "+FACE#2", "-FACE#2", "-MEMBER_OF_FEATURE#1"},
         {}},
        {"MEMBER_OF_FEATURE: feature, owner, previous, next and previous member",
         [] {
             // Five references of this type are followed, and they are assigned from the last to
             // the first. In contrast to next in the case above, next_member and previous_member
             // are visited.
             auto aNode = ParaSchemaTest::Make<MEMBER_OF_FEATURE> (1);
             ParaSchemaTest::Link (aNode->previous_member, ParaSchemaTest::Make<MEMBER_OF_FEATURE> (6));
             ParaSchemaTest::Link (aNode->next_member, ParaSchemaTest::Make<MEMBER_OF_FEATURE> (5));
             ParaSchemaTest::Link (aNode->previous, ParaSchemaTest::Make<ATTRIBUTE> (4));
             ParaSchemaTest::Link (aNode->owner, ParaSchemaTest::Make<FACE> (3));
             ParaSchemaTest::Link (aNode->owning_feature, ParaSchemaTest::Make<FEATURE> (2));
             return aNode;
         },
         {"+MEMBER_OF_FEATURE#1", "+FEATURE#2", "-FEATURE#2", "+FACE#3", "-FACE#3", "+ATTRIBUTE#4", "-ATTRIBUTE#4", "+MEMBER_OF_FEATURE#5",
          "-MEMBER_OF_FEATURE#5", "+MEMBER_OF_FEATURE#6", "-MEMBER_OF_FEATURE#6", "-MEMBER_OF_FEATURE#1"},
         {}},
        {"PART_XMT_BLOCK: its entries; not its maps",
         [] {
             // The index map 4 and the mesh offset data 5 are filled to show that they are left
             // out although they are present.
             auto aNode = ParaSchemaTest::Make<PART_XMT_BLOCK> (1);
             aNode->entries.emplace_back (ParaSchemaTest::Make<BODY> (2));
             aNode->entries.emplace_back (ParaSchemaTest::Make<ASSEMBLY> (3));
             ParaSchemaTest::Link (aNode->index_map, ParaSchemaTest::Make<INT_VALUES> (4));
             ParaSchemaTest::Link (aNode->mesh_offset_data, ParaSchemaTest::Make<MESH_OFFSET_DATA> (5));
             return aNode;
         },
         {"+PART_XMT_BLOCK#1", "+BODY#2", "-BODY#2", "+ASSEMBLY#3", "-ASSEMBLY#3", "-PART_XMT_BLOCK#1"},
         {}},
        {"PARACURVE: geometric owners, cpc",
         [] {
             auto aNode = ParaSchemaTest::Make<PARACURVE> (1);
             ParaSchemaTest::Link (aNode->cpc, ParaSchemaTest::Make<CPC> (3));
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             return aNode;
         },
         {"+PARACURVE#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "+CPC#3", "-CPC#3", "-PARACURVE#1"},
         {}},
        {"PARASURF: geometric owners, cps",
         [] {
             auto aNode = ParaSchemaTest::Make<PARASURF> (1);
             ParaSchemaTest::Link (aNode->cps, ParaSchemaTest::Make<CPS> (3));
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             return aNode;
         },
         {"+PARASURF#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "+CPS#3", "-CPS#3", "-PARASURF#1"},
         {}},
        {"PARABOLA: geometric owners",
         [] {
             auto aNode = ParaSchemaTest::Make<PARABOLA> (1);
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             return aNode;
         },
         {"+PARABOLA#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "-PARABOLA#1"},
         {}},
    };
    for (const Case& aCase : aCases) {
        const opencascade::handle<ParaBase_Entity> aRoot = aCase.Build();
        ParaSchemaTest::RecordingVisitor           aVisitor;
        // The refusals must be in place before Accept, because the visitor consults them while the
        // visit is running.
        aVisitor.Refused = aCase.Refused;
        aRoot->Accept (aVisitor);
        EXPECT_EQ (aCase.Events, aVisitor.Events) << aCase.Name;
        aRoot->ClearReferences();
    }
    // The others call nothing, whatever they refer to.
    ParaSchemaTest::Pool aPool;
    for (const char* aName : {"PATCH_BOUND", "MARK", "OBSOLETE_CPC", "OBSOLETE_CPS", "OBSOLETE_SP_CURVE", "MESH", "MESH_CHART",
                              "MESH_CHART_SPAN", "MESH_INTERSECTION", "MESH_OFFSET_DATA", "OBSOLETE_MESH", "OBSOLETE_POLYLINE",
                              "NEW_NODE_MAP", "MOD_NODE_MAP", "NEW_FIELD_MAP", "NULLP", "OLD_NODE_MAP", "OLD_FIELD_MAP",
                              "OFFSET_VALUES", "PARTITION", "PATCH"}) {
        // These nodes are samples that draw on the pool and not default nodes, so for the types
        // that have references an empty event list is not merely the result of having nothing to
        // follow.
        const opencascade::handle<ParaBase_Entity> aNode = ParaSchemaTest::Sample (*ParaSchemaTest::FindType (aName), aPool);
        ParaSchemaTest::RecordingVisitor           aVisitor;
        aNode->Accept (aVisitor);
        EXPECT_TRUE (aVisitor.Events.empty()) << aName;
    }
}

// Curve parameters: an offset curve takes its base curve's, the obsolete
// and parametric curves keep the parameter.
TEST (ParaSchema_SplineMeshTest, ParameterScales)
{
    // One offset curve is given a different base three times per scale. Its answer has to follow
    // the current base each time and must not be remembered from an earlier one.
    opencascade::handle<OFFSET_CURVE> anOffset = new OFFSET_CURVE();
    const opencascade::handle<Curve>  aKeeping[] = {new OBSOLETE_CPC(), new OBSOLETE_SP_CURVE(), new PARABOLA(), new PARACURVE(),
                                                   new PATCH_BOUND()};
    for (const double aScale : {1.0, 1000.0, 0.001}) {
        // Without a base curve the factor falls back to 1, so a missing reference leaves
        // parameters unchanged.
        ParaSchemaTest::Link (anOffset->curve, nullptr);
        EXPECT_EQ (1.0, anOffset->ParamScale (aScale));
        ParaSchemaTest::Link (anOffset->curve, new LINE());
        // A line hands the model's scale on to the offset curve, so a scale of 1000 gives a factor
        // of 1000. With the circle below the factor stays 1 for every scale.
        EXPECT_DOUBLE_EQ (aScale, anOffset->ParamScale (aScale));
        // Converting 0.25 and converting it back must return the start value. The comparison
        // allows for rounding, because with a scale of 0.001 the two steps need not cancel
        // exactly.
        EXPECT_DOUBLE_EQ (0.25, anOffset->OriginalParameter (anOffset->ConvertedParameter (0.25, aScale), aScale));
        ParaSchemaTest::Link (anOffset->curve, new CIRCLE());
        EXPECT_EQ (1.0, anOffset->ParamScale (aScale));
        // Exact comparison is right for these curves: their factor is 1, so the parameter 2.5 must
        // pass through both conversions untouched.
        for (const opencascade::handle<Curve>& aCurve : aKeeping) {
            EXPECT_EQ (1.0, aCurve->ParamScale (aScale)) << aCurve->DynamicType()->Name();
            EXPECT_EQ (2.5, aCurve->ConvertedParameter (2.5, aScale)) << aCurve->DynamicType()->Name();
            EXPECT_EQ (2.5, aCurve->OriginalParameter (2.5, aScale)) << aCurve->DynamicType()->Name();
        }
    }
}

// Copies share what the source shares, and clearing keeps array lengths.
TEST (ParaSchema_SplineMeshTest, CopyAndClear)
{
    // A MOD_NODE_MAP whose two field maps are one node copies to one new node.
    opencascade::handle<MOD_NODE_MAP>          aMap   = new MOD_NODE_MAP();
    const opencascade::handle<ParaBase_Entity> aField = new NEW_FIELD_MAP();
    aMap->field_maps.emplace_back (aField);
    aMap->field_maps.emplace_back (aField);
    aMap->node_type = 12;
    // The map remembers which clone belongs to which source node, and the queue receives the
    // clones made on the way. Both are passed through the copy so that a second reference to the
    // same source finds the existing clone.
    ParaBase_CloneMap                          aClones;
    ParaBase_CloneList                         aQueue;
    // Copying takes two steps: an empty node of the same type, then CopyFrom to fill it. The cast
    // further down relies on NewEmpty returning the type of its source.
    const opencascade::handle<ParaBase_Entity> aCopy = aMap->NewEmpty();
    aCopy->CopyFrom (*aMap, aClones, aQueue);
    const MOD_NODE_MAP& aMapCopy = static_cast<const MOD_NODE_MAP&> (*aCopy);
    ASSERT_EQ (2u, aMapCopy.field_maps.size());
    EXPECT_EQ (12, aMapCopy.node_type);
    // The first check shows that both entries share one node, the second that this node is not the
    // source. Two separate clones would break the sharing, and a reference to the source would tie
    // the copy to the old model.
    EXPECT_EQ (aMapCopy.field_maps[0].Entity(), aMapCopy.field_maps[1].Entity());
    EXPECT_NE (aField.get(), aMapCopy.field_maps[0].Entity().get());
    // One entry for two references: the second one found its clone in the map and was not queued
    // again.
    EXPECT_EQ (1u, aQueue.size());

    // MESH_INTERSECTION's two surfaces on one node: one clone, queued once.
    opencascade::handle<MESH_INTERSECTION>     anIntersection = new MESH_INTERSECTION();
    const opencascade::handle<ParaBase_Entity> aPlane         = new PLANE();
    anIntersection->surface[0].SetEntity (aPlane);
    anIntersection->surface[1].SetEntity (aPlane);
    // A new map and a new queue, so the single queued clone counted below cannot stem from the
    // copy before it.
    ParaBase_CloneMap                          aClones2;
    ParaBase_CloneList                         aQueue2;
    const opencascade::handle<ParaBase_Entity> aCopy2 = anIntersection->NewEmpty();
    aCopy2->CopyFrom (*anIntersection, aClones2, aQueue2);
    const MESH_INTERSECTION& anIntersectionCopy = static_cast<const MESH_INTERSECTION&> (*aCopy2);
    EXPECT_FALSE (anIntersectionCopy.surface[0].Entity().IsNull());
    EXPECT_EQ (anIntersectionCopy.surface[0].Entity(), anIntersectionCopy.surface[1].Entity());
    EXPECT_EQ (1u, aQueue2.size());

    // ClearReferences of an OBSOLETE_CPS empties every patch and keeps the list.
    opencascade::handle<OBSOLETE_CPS> aCps = new OBSOLETE_CPS();
    // Both entries refer to one plane, so clearing has to release each reference by itself and not
    // once per target.
    aCps->patch.emplace_back (aPlane);
    aCps->patch.emplace_back (aPlane);
    aCps->ClearReferences();
    ASSERT_EQ (2u, aCps->patch.size());
    EXPECT_FALSE (aCps->patch[0].HasEntity() || aCps->patch[1].HasEntity());
    // The number is reset as well as the handle. A leftover number could be resolved again later,
    // to a node of another model.
    EXPECT_EQ (0, aCps->patch[1].KeyValue());

    // A block listing itself (as a hostile file may) is released like any
    // other reference array: clearing ends and drops the cycle.
    opencascade::handle<PART_XMT_BLOCK> aBlock = new PART_XMT_BLOCK();
    // The first entry refers to the block itself, which raises its count to 2 and would keep it
    // alive for good. The plane as second entry shows that clearing goes on past the
    // self-reference.
    aBlock->entries.emplace_back (aBlock);
    aBlock->entries.emplace_back (aPlane);
    aBlock->ClearReferences();
    ASSERT_EQ (2u, aBlock->entries.size());
    EXPECT_FALSE (aBlock->entries[0].HasEntity() || aBlock->entries[1].HasEntity());
    // The one count left is that of the local handle, so the block is freed when the test ends.
    EXPECT_EQ (1, aBlock->GetRefCount());

    // MESH resolves all twelve references, also those no layout of a version holds.
    ParaBase_Model aModel (31);
    // Only number 1 is bound in the model. A key of 1 can therefore be resolved and a key of 99
    // cannot.
    const opencascade::handle<ParaBase_Entity> aTarget = new CHAR_VALUES();
    aTarget->SetTag (1);
    aModel.Bind (1, aTarget);
    opencascade::handle<MESH> aMesh = new MESH();
    aMesh->rcv_key.SetKey (1);
    aMesh->attr.SetKey (99);
    aMesh->psm_imesh.SetKey (1);
    // The result is false because attr asks for number 99, which is not there. The two references
    // with key 1 must be resolved all the same, so a missing node must not end the work on the
    // others.
    EXPECT_FALSE (aMesh->ResolveReferences (aModel));
    EXPECT_EQ (aTarget, aMesh->rcv_key.Entity());
    EXPECT_EQ (aTarget, aMesh->psm_imesh.Entity());
    // Clearing has to cover the same references as resolving. One that was left out would keep its
    // target alive after the model is gone.
    aMesh->ClearReferences();
    EXPECT_FALSE (aMesh->rcv_key.HasEntity() || aMesh->psm_imesh.HasEntity());
}
