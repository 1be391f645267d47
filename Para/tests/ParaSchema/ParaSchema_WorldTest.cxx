/*
 * Pins down the numeric codes, written records, reference handling and visiting order of the
 * schema's node types by building small graphs and comparing exact results. The usual path is that
 * Make gives a node a tag, Link or SetKey fills its references, and the node is then written, read
 * back, cloned or walked. Walks are judged through the Events of a RecordingVisitor, where
 * "+TYPE#tag" is an enter, "-TYPE#tag" a leave and a bare "TYPE#tag" a visit with no inside. Nodes
 * hold each other through counted handles, so ClearReferences is both a thing under test and the
 * way several tests let go of their graphs. One test works on a parsed file instead and repeats
 * its walk from several threads.
 */
#include <ParaSchemaTest.hxx>

#include <ParaBase_Clone.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_UniqueEntityVisitor.hxx>
#include <ParaSchema_CurveHelper.hxx>
#include <ParaSchema_EDGEHelper.hxx>
#include <ParaSchema_INTERSECTIONHelper.hxx>
#include <ParaSchema_SurfaceHelper.hxx>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <thread>

using namespace velto::internal;

// Node types from SM_DELTA to WORLD: codes that change with the version,
// records across versions, the world's embedded description, clearing of
// reference arrays that lead round, and walks over damaged and real graphs.

TEST (ParaSchema_WorldTest, TypeCodesByVersion)
{
    // One question to a type's writer driver: which code does this type carry at this version.
    struct Case
    {
        const char* Type;
        int         Version;
        int         Code;
    };
    // Where a code changes, rows sit on both sides of the switch, so a limit that is off by one
    // shows up. SM_DELTA gives 169 at 7014 and 9 at 7015, while UNIVERSE still gives 169 at 7015
    // and takes 5 at 7016.
    const std::vector<Case> aCases = {
        {"SM_DELTA", 7014, 169},  {"SM_DELTA", 7015, 9},        {"SM_DELTA", 150, 169},     {"SM_DELTA", 31100, 9},
        {"UNIVERSE", 7015, 169},  {"UNIVERSE", 7016, 5},        {"UNIVERSE", 8101, 5},      {"SM_ELEMENT", 7014, 172},
        {"STATE", 7015, 4},       {"TAG_TABLE", 150, 4},        {"USFD_TABLE", 5059, 3},    {"WORKSPACE", 150, 2},
        {"WORLD", 31100, 101},    {"SURFACE_DATA", 5015, 125},  {"SUPER_PATCH", 2009, 105}, {"SUPER_SEGMENT", 9003, 47},
        {"VECTOR_COMB", 26102, 193}, {"VECTOR_TOOTH", 31100, 192}, {"TAG_VALUES", 9002, 88}, {"TAG_LIS_BLOCK", 150, 73},
        {"VECTOR_VALUES", 150, 86}, {"UNSANITISED", 4030, 108}, {"SU_PARAM_PROPS", 4022, 123}, {"SPHERE_FORM", 6020, 153},
        {"TORUS_FORM", 6020, 154}, {"SWEPT_FORM", 6020, 155},   {"SWEPT_UV_FORM", 6020, 156}, {"SPUN_FORM", 6020, 157},
        {"VAR_RADIUS_PIPE_FORM", 6020, 158},
    };
    for (const Case& aCase : aCases) {
        const ParaSchemaTest::TypeInfo* aType = ParaSchemaTest::FindType (aCase.Type);
        // The type is looked up by its name at run time, so a name the table doesn't know must
        // stop the test here, before the driver is reached through the pointer.
        ASSERT_TRUE (aType) << aCase.Type;
        EXPECT_EQ (aCase.Code, (*aType->WMDriver)->TypeId (aCase.Version)) << aCase.Type << " " << aCase.Version;
    }
    // One type per code in each version's driver set.
    struct SetCase
    {
        // Code is looked up in the driver set of this version, the reverse of the table above:
        // from code to type instead of from type to code.
        int         Version;
        int         Code;
        const char* Reader;
    };
    // The same code passes from one type to another as versions advance. Code 9 is DELTA at 7014,
    // SM_DELTA at 7015 and MARK at 7016, and code 5 goes from INTERNAL_DS_STATE through LINK to
    // UNIVERSE. A reader chosen with the wrong version would therefore decode the record as
    // another type.
    const std::vector<SetCase> aSets = {
        {7014, 169, "SM_DELTA"}, {7015, 169, "UNIVERSE"}, {7015, 9, "SM_DELTA"},  {7014, 9, "DELTA"},
        {7016, 9, "MARK"},       {7016, 5, "UNIVERSE"},   {7015, 5, "LINK"},      {5059, 5, "INTERNAL_DS_STATE"},
        {5059, 4, "TAG_TABLE"},  {7014, 4, "STATE"},      {5059, 3, "USFD_TABLE"},
        {7014, 3, "PARTITION"},  {7014, 172, "SM_ELEMENT"},
        {31100, 2, "WORKSPACE"},
    };
    for (const SetCase& aSet : aSets) {
        EXPECT_EQ (aSet.Reader, ParaSchemaTest::ReaderUnder (aSet.Version, aSet.Code)) << aSet.Version << " " << aSet.Code;
    }
}

// What a record gains and loses between versions of different layouts.
TEST (ParaSchema_WorldTest, RecordsAcrossVersions)
{
    // The same checks run with the text flag on and off, so a field that is lost in just one of
    // the two encodings is noticed.
    for (const bool isText : {true, false}) {
        // The use count goes at 5033 and comes back as 0.
        opencascade::handle<SPHERE> aSphere = ParaSchemaTest::Make<SPHERE> (3);
        // A value other than the default 0, so that keeping the field and losing it give different
        // results.
        aSphere->use_count                  = 4;
        aSphere->radius                     = 2.5;
        // Trip writes the node and reads it back at one version. What it returns is a new node, so
        // the values checked next come from the record and not from aSphere.
        const opencascade::handle<SPHERE> aRead5030 = ParaSchemaTest::Trip (aSphere, 5030, isText);
        ASSERT_FALSE (aRead5030.IsNull());
        EXPECT_EQ (4, aRead5030->use_count);
        const opencascade::handle<SPHERE> aRead6000 = ParaSchemaTest::Trip (aRead5030, 6000, isText);
        ASSERT_FALSE (aRead6000.IsNull());
        // The 6000 record has no place for the count, so the node that was read keeps its default.
        EXPECT_EQ (0, aRead6000->use_count);
        // The radius still arrives intact, which shows that writer and reader agree on the shorter
        // layout. If only one of them dropped the count, the fields after it would shift.
        EXPECT_EQ (2.5, aRead6000->radius);
        // Going back to 5030 brings the field back but not its value: 4 was lost on the way
        // through 6000, so 0 is what gets written and read.
        const opencascade::handle<SPHERE> aBack = ParaSchemaTest::Trip (aRead6000, 5030, isText);
        ASSERT_FALSE (aBack.IsNull());
        EXPECT_EQ (0, aBack->use_count);

        // STATE keeps its flags in 7014 and its counts in 7015.
        opencascade::handle<STATE> aState = ParaSchemaTest::Make<STATE> (5);
        aState->fixed                     = true;
        aState->n_nodes                   = {1, 2, 3, 4, 5};
        // Both trips start from the same node with both kinds of field set, so any difference
        // between the two results comes from the layout alone.
        const opencascade::handle<STATE> aState14 = ParaSchemaTest::Trip (aState, 7014, isText);
        const opencascade::handle<STATE> aState15 = ParaSchemaTest::Trip (aState, 7015, isText);
        ASSERT_FALSE (aState14.IsNull() || aState15.IsNull());
        EXPECT_TRUE (aState14->fixed);
        // Index 4 is the last of the five counts and holds 5 in the source, so 0 here means the
        // array was not in the record, and 5 below means it was read to its end.
        EXPECT_EQ (0, aState14->n_nodes[4]);
        EXPECT_FALSE (aState15->fixed);
        EXPECT_EQ (5, aState15->n_nodes[4]);

        // SM_ELEMENT's spare is in 7014 only.
        opencascade::handle<SM_ELEMENT> anElement = ParaSchemaTest::Make<SM_ELEMENT> (6);
        // SetKey stores a bare tag with no node behind it. That is enough for writing, because a
        // reference appears in a record as the tag it points to.
        anElement->spare.SetKey (9);
        anElement->prev_in_state2.SetKey (8);
        const std::string a7014 = ParaSchemaTest::Text (anElement, 7014);
        const std::string a7015 = ParaSchemaTest::Text (anElement, 7015);
        // The text is the node's own tag followed by its fields, each number with a blank after
        // it, hence the blank at the end. At 7014 the record ends in prev_in_state2 (8) and spare
        // (9), and at 7015 it stops after the 8.
        EXPECT_EQ ("6 0 0 0 0 0 0 0 0 8 9 ", a7014);
        EXPECT_EQ ("6 0 0 0 0 0 0 0 0 8 ", a7015);
    }

    // A super patch written beyond its window takes the long layout.
    opencascade::handle<SUPER_PATCH> aPatch = ParaSchemaTest::Make<SUPER_PATCH> (2);
    // Values that differ from the defaults, so that each can be recognised by its place in the
    // text: 0.5, U and 3.
    aPatch->split                           = 0.5;
    aPatch->split_dir                       = 'U';
    aPatch->u_length                        = 3.0;
    // A character is written with no blank after it, so the U touches the 0 of the next field. The
    // 12000 record goes on with 3, the u_length, and one more 0, which the 2010 record below
    // leaves out.
    EXPECT_EQ ("2 0.5 U0 0 3 0 ", ParaSchemaTest::Text (aPatch, 12000));
    EXPECT_EQ ("2 0.5 U0 0 ", ParaSchemaTest::Text (aPatch, 2010));

    // TAG_VALUES at 9002: the count, the tag and no values.
    opencascade::handle<TAG_VALUES> aTags = ParaSchemaTest::Make<TAG_VALUES> (4);
    // Three values, so the count of 3 in the record can be told apart from the tag 4 that follows
    // it.
    aTags->values.assign ({7, 8, 9});
    // Only the values are missing here: the count still says 3. The neighbours 9001 and 9003 write
    // all three, so the exception must hold for exactly this version and not for a range.
    EXPECT_EQ ("3 4 ", ParaSchemaTest::Text (aTags, 9002));
    EXPECT_EQ ("3 4 7 8 9 ", ParaSchemaTest::Text (aTags, 9001));
    EXPECT_EQ ("3 4 7 8 9 ", ParaSchemaTest::Text (aTags, 9003));

    // SURFACE_DATA: index alone at 5022 and 5040; self_int a byte from 7002.
    opencascade::handle<SURFACE_DATA> aData = ParaSchemaTest::Make<SURFACE_DATA> (8);
    // 200 fits an unsigned byte but not a signed one, where it would come back as -56. The trips
    // at 7002 below rely on this choice.
    aData->self_int                          = 200;
    // Set although no record checked here carries it, so that a stray convexity would show up in
    // the text or in the node that is read.
    aData->convexity                         = 3;
    EXPECT_EQ ("8 ", ParaSchemaTest::Text (aData, 5022));
    EXPECT_EQ ("8 ", ParaSchemaTest::Text (aData, 5040));
    EXPECT_EQ ("8 200 ", ParaSchemaTest::Text (aData, 6000));
    for (const bool isText : {true, false}) {
        const opencascade::handle<SURFACE_DATA> aRead = ParaSchemaTest::Trip (aData, 7002, isText);
        ASSERT_FALSE (aRead.IsNull());
        // Coming back as 200 shows that the byte is treated as unsigned on both the writing and
        // the reading side.
        EXPECT_EQ (200, aRead->self_int);
        EXPECT_EQ (0, aRead->convexity);
    }

    // WORKSPACE: the string's length, the tag, the characters.
    opencascade::handle<WORKSPACE> aSpace = ParaSchemaTest::Make<WORKSPACE> (9);
    // The blank inside the string is deliberate. A text reader that stopped at white space would
    // return "ab", so the characters have to be taken by the length written before the tag.
    aSpace->ws                            = "ab c";
    for (const bool isText : {true, false}) {
        const opencascade::handle<WORKSPACE> aRead = ParaSchemaTest::Trip (aSpace, 31100, isText);
        ASSERT_FALSE (aRead.IsNull());
        // The string is rebuilt from data and size, so the comparison covers the exact length and
        // doesn't depend on a terminator.
        EXPECT_EQ (std::string ("ab c"), std::string (aRead->ws.data(), aRead->ws.size()));
    }
}

// WORLD matches the base schema up to 16002 and describes its edits above.
TEST (ParaSchema_WorldTest, WorldEmbeddedDescription)
{
    const opencascade::handle<ParaBase_WMDriver>& aWriter = WORLDWMDriver::Instance();
    // 16002 and 16003 are neighbours, so these two lines fix the limit itself: the last version
    // that needs no description and the first that does.
    EXPECT_TRUE (aWriter->MatchBaseSchema (16002));
    EXPECT_FALSE (aWriter->MatchBaseSchema (16003));
    struct Case
    {
        int    Version;
        size_t Entries;
    };
    // The number of entries grows from 12 at 16003 to 18 at 31100. 40000 must give the same 18,
    // because a version beyond the newest layout is described by that newest layout.
    for (const Case& aCase : std::vector<Case> {{16003, 12}, {31100, 18}, {40000, 18}}) {
        ParaBase_SchemaFieldDiffList aDiffs;
        aWriter->SchemaFields (aCase.Version, aDiffs);
        EXPECT_EQ (aCase.Entries, aDiffs.size()) << aCase.Version;
    }
    // At a version that matches the base schema there is nothing to describe, so the list passed
    // in has to stay empty.
    ParaBase_SchemaFieldDiffList aNone;
    aWriter->SchemaFields (13006, aNone);
    EXPECT_TRUE (aNone.empty());
    // Beyond the window the writer takes the nearest layout.
    const opencascade::handle<ParaBase_Entity> aWorld = ParaSchemaTest::Make<WORLD> (1);
    // Checked at both ends: 100 lies below the window and must give the text of 150, and 40000
    // lies above it and must give the text of 31100.
    EXPECT_EQ (ParaSchemaTest::Text (aWorld, 150), ParaSchemaTest::Text (aWorld, 100));
    EXPECT_EQ (ParaSchemaTest::Text (aWorld, 31100), ParaSchemaTest::Text (aWorld, 40000));
}

// Arrays of references that lead round are broken by clearing them.
TEST (ParaSchema_WorldTest, ClearingCycles)
{
    opencascade::handle<VECTOR_COMB> aComb  = new VECTOR_COMB();
    opencascade::handle<VECTOR_TOOTH> aTooth = new VECTOR_TOOTH();
    // The comb now holds itself, so its count is 2: one for aComb and one for its own array.
    // Without clearing, it would stay alive after aComb is gone.
    aComb->teeth.emplace_back (aComb);
    aComb->teeth.emplace_back (aTooth);
    aComb->ClearReferences();
    // Clearing empties the entries but keeps the length of the array, so positions in it still
    // mean the same.
    ASSERT_EQ (2u, aComb->teeth.size());
    // A count of 1 is the local handle alone, which shows that the array has let go. The tooth
    // below is checked too, so that the entry after the self-reference isn't skipped.
    EXPECT_EQ (1, aComb->GetRefCount());
    EXPECT_EQ (1, aTooth->GetRefCount());

    opencascade::handle<TAG_TABLE> aFirst  = new TAG_TABLE();
    opencascade::handle<TAG_TABLE> aSecond = new TAG_TABLE();
    aFirst->down.emplace_back (aSecond);
    // Closes a ring of two: each table now has a count of 2, one from its local handle and one
    // from the other table.
    aSecond->down.emplace_back (aFirst);
    // Nothing but this reference holds the new table, so clearing it is also what releases that
    // table.
    aSecond->usfd_table.SetEntity (new USFD_TABLE());
    // Clearing works on a node's own outgoing references. After this call aSecond has only its
    // local handle left, but it still holds aFirst until it is cleared itself.
    aFirst->ClearReferences();
    EXPECT_FALSE (aFirst->down[0].HasEntity());
    EXPECT_EQ (1, aSecond->GetRefCount());
    aSecond->ClearReferences();
    EXPECT_EQ (1, aFirst->GetRefCount());
    EXPECT_FALSE (aSecond->usfd_table.HasEntity());

    opencascade::handle<UNSANITISED> aBad = new UNSANITISED();
    // The shortest possible ring again, for a type whose references sit in an array of a different
    // name.
    aBad->bad_patch.emplace_back (aBad);
    aBad->ClearReferences();
    EXPECT_EQ (1, aBad->GetRefCount());
}

// Chains far deeper than any real model are walked whole by the unique
// visitor, also on a worker thread's smaller stack.
TEST (ParaSchema_WorldTest, DeepChainsOnAWorker)
{
    const int                                 aLength = 100000;
    std::vector<opencascade::handle<TRIMMED_CURVE> > aCurves (static_cast<size_t> (aLength));
    std::vector<opencascade::handle<SUPER_SEGMENT> > aSegments (static_cast<size_t> (aLength));
    // Filled from the back, so that node k + 1 already exists when node k is linked to it. Tags
    // run from 1 at the front to 100000 at the end.
    for (int i = aLength - 1; i >= 0; --i) {
        const size_t k = static_cast<size_t> (i);
        aCurves[k]     = ParaSchemaTest::Make<TRIMMED_CURVE> (i + 1);
        aSegments[k]   = ParaSchemaTest::Make<SUPER_SEGMENT> (i + 1);
        if (i + 1 < aLength) {
            // The last node gets no link and ends the chain. The two chains run through different
            // kinds of node, so each type's way of descending is tested for depth.
            ParaSchemaTest::Link (aCurves[k]->basis_curve, aCurves[k + 1]);
            ParaSchemaTest::Link (aSegments[k]->last, aSegments[k + 1]);
        }
    }
    // The worker writes these and the main thread reads them only after join, so they need no lock
    // or atomic.
    long aCurveEnters = 0, aSegmentEnters = 0;
    // Captures by reference, which holds good because the thread is joined before any of the
    // captured variables goes out of scope.
    std::thread aWorker ([&] {
        for (int aWhich = 0; aWhich < 2; ++aWhich) {
            ParaSchemaTest::RecordingVisitor aVisitor;
            // Both branches are converted to the base handle by hand, since the two vectors hold
            // different handle types and the conditional needs one common type.
            const opencascade::handle<ParaBase_Entity> aRoot =
                aWhich == 0 ? opencascade::handle<ParaBase_Entity> (aCurves.front()) : opencascade::handle<ParaBase_Entity> (aSegments.front());
            ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (aRoot), aVisitor);
            (aWhich == 0 ? aCurveEnters : aSegmentEnters) =
                std::count_if (aVisitor.Events.begin(), aVisitor.Events.end(), [] (const std::string& e) { return e[0] == '+'; });
        }
    });
    aWorker.join();
    EXPECT_EQ (aLength, aCurveEnters);
    EXPECT_EQ (aLength, aSegmentEnters);
    // Released from the front, each node drops the next: no recursion.
    for (size_t i = 0; i < aCurves.size(); ++i) {
        // When node i lets go of node i + 1, the vector still holds that one, so no destructor
        // sets off another. If the links stayed and the handles went from the back, the nodes
        // would live on until the first was released, and that would bring down 100000 nested
        // destructors.
        aCurves[i]->ClearReferences();
        aSegments[i]->ClearReferences();
    }
}

// Cyclic graphs: under the unique visitor each node is entered once.
TEST (ParaSchema_WorldTest, UniqueWalksOfCycles)
{
    // Two halfedges that are each other's partner, in one loop.
    opencascade::handle<LOOP>     aLoop = ParaSchemaTest::Make<LOOP> (1);
    opencascade::handle<HALFEDGE> aHalf = ParaSchemaTest::Make<HALFEDGE> (2);
    opencascade::handle<HALFEDGE> aPair = ParaSchemaTest::Make<HALFEDGE> (3);
    ParaSchemaTest::Link (aLoop->halfedge, aHalf);
    // The two halfedges are tied together twice, by forward and by other, so the graph holds two
    // separate rings over the same pair of nodes.
    ParaSchemaTest::Link (aHalf->forward, aPair);
    ParaSchemaTest::Link (aPair->forward, aHalf);
    ParaSchemaTest::Link (aHalf->other, aPair);
    ParaSchemaTest::Link (aPair->other, aHalf);
    // An attribute whose owner is the vertex that carries it.
    opencascade::handle<VERTEX>    aVertex    = ParaSchemaTest::Make<VERTEX> (4);
    opencascade::handle<ATTRIBUTE> anAttribute = ParaSchemaTest::Make<ATTRIBUTE> (5);
    ParaSchemaTest::Link (aHalf->vertex, aVertex);
    ParaSchemaTest::Link (aVertex->attributes_features, anAttribute);
    ParaSchemaTest::Link (anAttribute->owner, aVertex);
    // A feature whose owner and previous lead back to it.
    opencascade::handle<FEATURE> aFeature = ParaSchemaTest::Make<FEATURE> (6);
    ParaSchemaTest::Link (aLoop->attributes_features, aFeature);
    ParaSchemaTest::Link (aFeature->owner, aLoop);
    // A reference from a node to itself: the walk has to cope with it whether or not it follows
    // previous.
    ParaSchemaTest::Link (aFeature->previous, aFeature);

    ParaSchemaTest::RecordingVisitor aVisitor;
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (aLoop), aVisitor);
    // Keyed by type and tag, so a second enter shows as a count of 2 and a node that was not
    // reached as a missing key.
    std::map<std::string, int> anEnters;
    for (const std::string& anEvent : aVisitor.Events) {
        // Leaves are not counted, because the unique visitor filters enters but passes leaves on,
        // and a node met twice can therefore be left twice.
        if (anEvent[0] == '+') {
            ++anEnters[anEvent];
        }
    }
    // Comparing whole maps checks three things at once: each of the six nodes was reached, each
    // was entered once, and nothing else was.
    const std::map<std::string, int> anExpected = {{"+LOOP#1", 1},   {"+HALFEDGE#2", 1}, {"+HALFEDGE#3", 1},
                                                   {"+VERTEX#4", 1}, {"+ATTRIBUTE#5", 1}, {"+FEATURE#6", 1}};
    EXPECT_EQ (anExpected, anEnters);
    for (const opencascade::handle<ParaBase_Entity>& aNode :
         std::vector<opencascade::handle<ParaBase_Entity> > {aLoop, aHalf, aPair, aVertex, anAttribute, aFeature}) {
        // Each node is cleared in turn, because a call drops only that node's own references and
        // the rings here run through several of them.
        aNode->ClearReferences();
    }
}

// The box of the real file: its vertices as the file holds them, one walk
// over everything the body reaches, and eight threads walking and asking
// the helpers at once.
TEST (ParaSchema_WorldTest, RealFileVerticesAndWalks)
{
    const std::string aPath = ParaTest::RealFilePath();
    VELTO_REQUIRE_DATA (aPath);
    ParaBase::Parser aParser;
    ASSERT_TRUE (ParaTest::Parse (aParser, ParaTest::ReadFile (aPath)));
    // A reference into what the parser holds, so aParser has to live as long as aModel is used,
    // the threads at the end of the test included.
    const ParaBase_Model& aModel = *aParser.Model();
    // A reference that holds no node answers 0, so a 0 in the table below means that there is no
    // such neighbour.
    auto aTagOf = [] (const ParaBase_EntityRef& theRef) { return theRef.Entity().IsNull() ? 0 : theRef.Entity()->Tag(); };
    struct VertexCase
    {
        // Except for Tag itself, these are the tags of the nodes that the vertex's references must
        // lead to.
        int Tag, Halfedge, Previous, Next, Point;
    };
    // The rows form one list through Previous and Next: 6 has nothing before it, 13 has nothing
    // after it, and 7 sits between 6 and 8. Each vertex has a point of its own, whose tag is 8
    // higher.
    const std::vector<VertexCase> aVertices = {
        {6, 51, 0, 7, 14},  {7, 42, 6, 8, 15},   {8, 45, 7, 9, 16},   {9, 48, 8, 10, 17},
        {10, 63, 9, 11, 18}, {11, 54, 10, 12, 19}, {12, 57, 11, 13, 20}, {13, 60, 12, 0, 21},
    };
    for (const VertexCase& aCase : aVertices) {
        // DownCast gives a null handle both for a missing node and for one of another type, so the
        // one assertion after it covers both cases.
        const opencascade::handle<VERTEX> aVertex = opencascade::handle<VERTEX>::DownCast (aModel.Find (aCase.Tag));
        ASSERT_FALSE (aVertex.IsNull()) << aCase.Tag;
        // In this file node_id and tag happen to agree for the vertices. They are separate values:
        // BasesInOrder gives a vertex tag 2 and node_id 9.
        EXPECT_EQ (aCase.Tag, aVertex->node_id);
        EXPECT_EQ (0, aTagOf (aVertex->attributes_features));
        EXPECT_EQ (aCase.Halfedge, aTagOf (aVertex->halfedge)) << aCase.Tag;
        EXPECT_EQ (aCase.Previous, aTagOf (aVertex->previous)) << aCase.Tag;
        EXPECT_EQ (aCase.Next, aTagOf (aVertex->next)) << aCase.Tag;
        EXPECT_EQ (aCase.Point, aTagOf (aVertex->point)) << aCase.Tag;
        // An unset tolerance is kept as a marker value and not as a measured length, so an exact
        // comparison is right here.
        EXPECT_EQ (ParaBase::THE_NULL_REAL, aVertex->tolerance) << aCase.Tag;
        EXPECT_EQ (1, aTagOf (aVertex->owner)) << aCase.Tag;
    }

    const opencascade::handle<ParaBase_Entity> aBody = aModel.Find (1);
    ASSERT_FALSE (aBody.IsNull());
    // The lambda makes its own visitor and maps on each call and shares only the constant body
    // handle. This is what allows the threads further down to call it at the same time.
    auto aWalk = [&aBody] {
        ParaSchemaTest::RecordingVisitor aVisitor;
        ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (aBody), aVisitor);
        std::map<std::string, int> aTypes;
        std::map<std::string, int> anEnters;
        for (const std::string& anEvent : aVisitor.Events) {
            // Drops the leaves but keeps the bare visits along with the enters. A POINT is
            // reported without a plus sign, so counting enters alone would find no points at all.
            if (anEvent[0] != '-') {
                ++anEnters[anEvent];
                // Skips the plus sign if there is one, and the type name then runs up to the '#'.
                // For "+FACE#12" the start is 1 and the length 5 - 1 = 4, for "POINT#14" the start
                // is 0 and the length 5.
                const size_t aStart = anEvent[0] == '+' ? 1 : 0;
                ++aTypes[anEvent.substr (aStart, anEvent.find ('#') - aStart)];
            }
        }
        // The keys hold type and tag, so a count above 1 means that the same node was reported
        // twice, not that there are two nodes of one type.
        const bool isOnce = std::all_of (anEnters.begin(), anEnters.end(), [] (const std::pair<const std::string, int>& p) { return p.second == 1; });
        return std::make_pair (aTypes, isOnce);
    };
    const std::pair<std::map<std::string, int>, bool> aSingle = aWalk();
    EXPECT_TRUE (aSingle.second);
    const std::map<std::string, int> aCounts = aSingle.first;
    // The numbers follow from a box: 6 faces with one loop each, 4 halfedges per loop making 24,
    // and 2 halfedges per edge making 12 edges, each on a line, besides 8 vertices with a point
    // each. The listed types must match exactly, while further types in the walk are left
    // unchecked.
    const std::map<std::string, int> aLeast  = {{"BODY", 1}, {"FACE", 6},  {"LOOP", 6},  {"HALFEDGE", 24}, {"EDGE", 12},
                                                {"VERTEX", 8}, {"POINT", 8}, {"PLANE", 6}, {"LINE", 12}};
    for (const auto& aType : aLeast) {
        // count is asked first because at throws for a key that is absent. A type the walk never
        // met thus compares as 0 and fails with its name.
        EXPECT_EQ (aType.second, aCounts.count (aType.first) ? aCounts.at (aType.first) : 0) << aType.first;
    }

    // Eight threads over the one model: the same walk and the same answers.
    std::vector<opencascade::handle<EDGE> > anEdges;
    for (int i = 1; i < aModel.Entities().Length(); ++i) {
        const opencascade::handle<EDGE> anEdge = opencascade::handle<EDGE>::DownCast (aModel.Entities().Value (i));
        // Entries that are not edges come out of DownCast as null and are passed over.
        if (!anEdge.IsNull()) {
            anEdges.push_back (anEdge);
        }
    }
    // Checked before the threads start, because with an empty list their inner loop would find no
    // fault without having tested anything.
    ASSERT_EQ (12u, anEdges.size());
    // The one variable that the threads write in common, hence atomic. Mismatches are counted
    // there, and the result is asserted once on the main thread.
    std::atomic<int>         aFaults (0);
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 8; ++t) {
        aThreads.emplace_back ([&] {
            // Twenty rounds in each of eight threads make 160 walks and 1920 edge checks, so the
            // threads have ample chance to overlap.
            for (int aRound = 0; aRound < 20; ++aRound) {
                if (aWalk().first != aCounts) {
                    ++aFaults;
                }
                for (const opencascade::handle<EDGE>& anEdge : anEdges) {
                    const Curve* aCurve = dynamic_cast<const Curve*> (anEdge->curve.get());
                    // The order of the conditions matters: !aCurve comes before the two tests that
                    // dereference aCurve, so an edge without a curve counts as a fault and doesn't
                    // crash the thread.
                    if (ParaSchema_EDGEHelper::NumberOfNullVertices (*anEdge) != 0 || ParaSchema_EDGEHelper::NumberOfParentFaces (*anEdge) != 2
                        || !aCurve || !ParaSchema_CurveHelper::IsEdgeOwner (*aCurve) || aCurve->ParamScale (25.4) != 25.4) {
                        ++aFaults;
                    }
                    // Goes from edge to halfedge, loop, face and surface, with each step guarded
                    // by the one before it. A missing or wrongly typed link anywhere leaves
                    // aSurface null and is counted as one fault.
                    const HALFEDGE* aHalf    = dynamic_cast<const HALFEDGE*> (anEdge->halfedge.get());
                    const LOOP*     aLoop    = aHalf ? dynamic_cast<const LOOP*> (aHalf->loop.get()) : nullptr;
                    const FACE*     aFace    = aLoop ? dynamic_cast<const FACE*> (aLoop->face.get()) : nullptr;
                    const Surface*  aSurface = aFace ? dynamic_cast<const Surface*> (aFace->surface.get()) : nullptr;
                    if (!aSurface || !ParaSchema_SurfaceHelper::IsSame (*aSurface, *aSurface)) {
                        ++aFaults;
                    }
                }
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    // Read after the joins, so it is the final total of all eight threads.
    EXPECT_EQ (0, aFaults.load());
}

// Each row builds a graph, sends a visitor through its root with Accept and compares the whole
// list of events, so both order and content are fixed. No unique visitor stands in between, so
// this is the order the types themselves produce. Expected children carry tags in visiting order,
// while many rows link them in another order, which rules out a pass that merely follows the
// assignments.
TEST (ParaSchema_WorldTest, VisitOrders)
{
    struct Case
    {
        const char*                                           Name;
        // A function and not a finished node, so each graph is created when its row runs. The
        // builders return handles of different types, which std::function converts to the base
        // handle.
        std::function<opencascade::handle<ParaBase_Entity>()> Build;
        // The full expected sequence. An empty list is a claim of its own: the node must call
        // nothing on the visitor, not even for itself.
        std::vector<std::string>                              Events;
    };
    const std::vector<Case> aCases = {
        {"SPHERE: the geometric owner ring; not owner or next",
         [] {
             auto aNode = ParaSchemaTest::Make<SPHERE> (1);
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             // Linked although the walk must not follow it. If the reference were empty, the
             // missing event would prove nothing.
             ParaSchemaTest::Link (aNode->owner, ParaSchemaTest::Make<FACE> (3));
             ParaSchemaTest::Link (aNode->next, ParaSchemaTest::Make<PLANE> (4));
             return aNode;
         },
         {"+SPHERE#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "-SPHERE#1"}},
        {"TORUS: nothing before 5021's geometric owner",
         [] { return opencascade::handle<ParaBase_Entity> (ParaSchemaTest::Make<TORUS> (1)); },
         {"+TORUS#1", "-TORUS#1"}},
        {"SPUN_SURF: surface part, profile",
         [] {
             auto aNode = ParaSchemaTest::Make<SPUN_SURF> (1);
             ParaSchemaTest::Link (aNode->profile, ParaSchemaTest::Make<LINE> (3));
             // Linked after the profile but expected before it, because the part a swept or spun
             // surface shares with other surfaces is walked first.
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             return aNode;
         },
         {"+SPUN_SURF#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "+LINE#3", "-LINE#3", "-SPUN_SURF#1"}},
        {"SWEPT_SURF: surface part, section",
         [] {
             auto aNode = ParaSchemaTest::Make<SWEPT_SURF> (1);
             ParaSchemaTest::Link (aNode->section, ParaSchemaTest::Make<CIRCLE> (2));
             return aNode;
         },
         {"+SWEPT_SURF#1", "+CIRCLE#2", "-CIRCLE#2", "-SWEPT_SURF#1"}},
        {"VERTEX: point, then attributes; not halfedge or owner",
         [] {
             auto aNode = ParaSchemaTest::Make<VERTEX> (1);
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (3));
             // The point shows up as a bare event, with no enter and leave around it, and comes
             // before the attribute although that was linked first.
             ParaSchemaTest::Link (aNode->point, ParaSchemaTest::Make<POINT> (2));
             ParaSchemaTest::Link (aNode->halfedge, ParaSchemaTest::Make<HALFEDGE> (4));
             return aNode;
         },
         {"+VERTEX#1", "POINT#2", "+ATTRIBUTE#3", "-ATTRIBUTE#3", "-VERTEX#1"}},
        {"WORLD: the assembly ring, then the body ring",
         [] {
             auto aNode   = ParaSchemaTest::Make<WORLD> (1);
             auto aFirst  = ParaSchemaTest::Make<BODY> (3);
             auto aSecond = ParaSchemaTest::Make<BODY> (4);
             ParaSchemaTest::Link (aFirst->next, aSecond);
             // Closes the ring, so the walk has to notice that it is back at the first body.
             // Missing that, it would report BODY#3 again or never end.
             ParaSchemaTest::Link (aSecond->next, aFirst);
             ParaSchemaTest::Link (aNode->body, aFirst);
             ParaSchemaTest::Link (aNode->assembly, ParaSchemaTest::Make<ASSEMBLY> (2));
             // The transform is linked but has no event in the expected list, since a world's walk
             // covers only its assemblies and bodies.
             ParaSchemaTest::Link (aNode->transform, ParaSchemaTest::Make<TRANSFORM> (5));
             return aNode;
         },
         {"+WORLD#1", "+ASSEMBLY#2", "-ASSEMBLY#2", "+BODY#3", "-BODY#3", "+BODY#4", "-BODY#4", "-WORLD#1"}},
        {"REGION: attributes, the shell ring",
         [] {
             auto aNode = ParaSchemaTest::Make<REGION> (1);
             ParaSchemaTest::Link (aNode->shell, ParaSchemaTest::Make<SHELL> (3));
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (2));
             return aNode;
         },
         {"+REGION#1", "+ATTRIBUTE#2", "-ATTRIBUTE#2", "+SHELL#3", "-SHELL#3", "-REGION#1"}},
        {"SHELL: vertex, attributes, faces, edges",
         [] {
             auto aNode = ParaSchemaTest::Make<SHELL> (1);
             // The four links are set in exactly the reverse of the visiting order.
             ParaSchemaTest::Link (aNode->edge, ParaSchemaTest::Make<EDGE> (5));
             ParaSchemaTest::Link (aNode->face, ParaSchemaTest::Make<FACE> (4));
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (3));
             ParaSchemaTest::Link (aNode->vertex, ParaSchemaTest::Make<VERTEX> (2));
             return aNode;
         },
         {"+SHELL#1", "+VERTEX#2", "-VERTEX#2", "+ATTRIBUTE#3", "-ATTRIBUTE#3", "+FACE#4", "-FACE#4", "+EDGE#5", "-EDGE#5",
          "-SHELL#1"}},
        {"POINTER_LIS_BLOCK: every entry that holds a node",
         [] {
             auto aNode = ParaSchemaTest::Make<POINTER_LIS_BLOCK> (1);
             aNode->entries.emplace_back (ParaSchemaTest::Make<BODY> (2));
             // The empty entry stands between two full ones, so the walk has to step over it and
             // not take it for the end of the array.
             aNode->entries.emplace_back();
             aNode->entries.emplace_back (ParaSchemaTest::Make<BODY> (3));
             return aNode;
         },
         {"+POINTER_LIS_BLOCK#1", "+BODY#2", "-BODY#2", "+BODY#3", "-BODY#3", "-POINTER_LIS_BLOCK#1"}},
        {"SUPER_PATCH: first, then last",
         [] {
             auto aNode = ParaSchemaTest::Make<SUPER_PATCH> (1);
             ParaSchemaTest::Link (aNode->last, ParaSchemaTest::Make<SUPER_PATCH> (3));
             // A nested super patch is entered and left like its parent, while a basic patch is a
             // bare visit, so the two children also show both kinds of event.
             ParaSchemaTest::Link (aNode->first, ParaSchemaTest::Make<BASIC_PATCH> (2));
             return aNode;
         },
         {"+SUPER_PATCH#1", "BASIC_PATCH#2", "+SUPER_PATCH#3", "-SUPER_PATCH#3", "-SUPER_PATCH#1"}},
        {"SUPER_SEGMENT: an empty first is skipped",
         [] {
             auto aNode = ParaSchemaTest::Make<SUPER_SEGMENT> (1);
             ParaSchemaTest::Link (aNode->last, ParaSchemaTest::Make<BASIC_SEGMENT> (2));
             return aNode;
         },
         {"+SUPER_SEGMENT#1", "BASIC_SEGMENT#2", "-SUPER_SEGMENT#1"}},
        {"SURFACE_DATA: itself; not its forms",
         [] {
             auto aNode = ParaSchemaTest::Make<SURFACE_DATA> (1);
             ParaSchemaTest::Link (aNode->analytic_form, ParaSchemaTest::Make<SPHERE_FORM> (2));
             ParaSchemaTest::Link (aNode->associated_surface, ParaSchemaTest::Make<PLANE> (3));
             return aNode;
         },
         {"SURFACE_DATA#1"}},
        {"SP_CURVE: geometric owners, surface, b_curve, original",
         [] {
             auto aNode = ParaSchemaTest::Make<SP_CURVE> (1);
             ParaSchemaTest::Link (aNode->original, ParaSchemaTest::Make<LINE> (5));
             ParaSchemaTest::Link (aNode->b_curve, ParaSchemaTest::Make<B_CURVE> (4));
             ParaSchemaTest::Link (aNode->surface, ParaSchemaTest::Make<PLANE> (3));
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             // The owner leads back up to the edge, so it stays out of the walk, like the owners
             // in the other rows.
             ParaSchemaTest::Link (aNode->owner, ParaSchemaTest::Make<EDGE> (6));
             return aNode;
         },
         {"+SP_CURVE#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "+PLANE#3", "-PLANE#3", "+B_CURVE#4", "-B_CURVE#4", "+LINE#5",
          "-LINE#5", "-SP_CURVE#1"}},
        {"TRIMMED_CURVE: basis curve; not owner",
         [] {
             auto aNode = ParaSchemaTest::Make<TRIMMED_CURVE> (1);
             ParaSchemaTest::Link (aNode->basis_curve, ParaSchemaTest::Make<CIRCLE> (2));
             ParaSchemaTest::Link (aNode->owner, ParaSchemaTest::Make<EDGE> (3));
             return aNode;
         },
         {"+TRIMMED_CURVE#1", "+CIRCLE#2", "-CIRCLE#2", "-TRIMMED_CURVE#1"}},
        {"TRANSFORM: itself alone",
         [] {
             auto aNode = ParaSchemaTest::Make<TRANSFORM> (1);
             // TRANSFORM reports itself but does not go into its owner, which differs from the
             // types below that report nothing.
             ParaSchemaTest::Link (aNode->owner, ParaSchemaTest::Make<INSTANCE> (2));
             return aNode;
         },
         {"TRANSFORM#1"}},
        {"SP_CHART: nothing", [] { return opencascade::handle<ParaBase_Entity> (ParaSchemaTest::Make<SP_CHART> (1)); }, {}},
        {"TAG_VALUES", [] { return opencascade::handle<ParaBase_Entity> (ParaSchemaTest::Make<TAG_VALUES> (1)); }, {"TAG_VALUES#1"}},
        {"VECTOR_VALUES", [] { return opencascade::handle<ParaBase_Entity> (ParaSchemaTest::Make<VECTOR_VALUES> (1)); }, {"VECTOR_VALUES#1"}},
        {"UNICODE_VALUES", [] { return opencascade::handle<ParaBase_Entity> (ParaSchemaTest::Make<UNICODE_VALUES> (1)); }, {"UNICODE_VALUES#1"}},
    };
    for (const Case& aCase : aCases) {
        const opencascade::handle<ParaBase_Entity> aRoot = aCase.Build();
        ParaSchemaTest::RecordingVisitor           aVisitor;
        // Called on the node directly, so the visitor sees what the type's own Accept does, with
        // no filter for nodes already met.
        aRoot->Accept (aVisitor);
        EXPECT_EQ (aCase.Events, aVisitor.Events) << aCase.Name;
        aRoot->ClearReferences();
    }
    // The others call nothing, whatever they refer to.
    ParaSchemaTest::Pool aPool;
    for (const char* aName : {"SM_DELTA", "SM_ELEMENT", "SPHERE_FORM", "SPUN_FORM", "STATE", "SU_PARAM_PROPS", "SWEPT_FORM",
                              "SWEPT_UV_FORM", "TAG_LIS_BLOCK", "TAG_TABLE", "TORUS_FORM", "UNIVERSE", "UNSANITISED", "USFD_TABLE",
                              "VAR_RADIUS_PIPE_FORM", "VECTOR_COMB", "VECTOR_TOOTH", "WORKSPACE"}) {
        const opencascade::handle<ParaBase_Entity> aNode = ParaSchemaTest::Sample (*ParaSchemaTest::FindType (aName), aPool);
        ParaSchemaTest::RecordingVisitor           aVisitor;
        aNode->Accept (aVisitor);
        // Stricter than the rows for TRANSFORM or TAG_VALUES: here even a bare visit for the node
        // itself would be a failure.
        EXPECT_TRUE (aVisitor.Events.empty()) << aName;
    }
}

// The bases: a plain Surface of its own, and the shared references resolved,
// cleared and cloned base first (next, attributes_features, previous, owner,
// geometric_owner), then the type's own.
TEST (ParaSchema_WorldTest, BasesInOrder)
{
    // The temporary is gone after this line. NewEmpty returns a separate node of the same type,
    // which the handle keeps alive.
    const opencascade::handle<ParaBase_Entity> anEmpty = Surface().NewEmpty();
    const opencascade::handle<Surface>         aSurface = opencascade::handle<Surface>::DownCast (anEmpty);
    ASSERT_FALSE (aSurface.IsNull());
    // Compares the exact type, since the DownCast above would also have accepted any type derived
    // from Surface.
    EXPECT_EQ (STANDARD_TYPE (Surface), aSurface->DynamicType());
    EXPECT_EQ (0, aSurface->use_count);
    EXPECT_EQ (0, aSurface->sense);
    // A plain Surface is no record of the base schema, although the concrete SPHERE derived from
    // it is. STATE shows that a concrete type can be outside the base schema too.
    EXPECT_FALSE (aSurface->ExistsInBaseSchema());
    EXPECT_FALSE (aSurface->next.HasEntity() || aSurface->geometric_owner.HasEntity() || aSurface->owner.HasEntity());
    EXPECT_TRUE (SPHERE().ExistsInBaseSchema());
    EXPECT_FALSE (STATE().ExistsInBaseSchema());

    // Clone order: the queue takes the nodes in the order they are met.
    opencascade::handle<SP_CURVE>                      aCurve = ParaSchemaTest::Make<SP_CURVE> (1);
    std::vector<opencascade::handle<ParaBase_Entity> > aTargets;
    // The references are listed in the reverse of the expected clone order, so original gets tag
    // 10 and next gets tag 17. The queue must then read from 17 down to 10.
    for (ParaBase_EntityRef* aRef : {&aCurve->original, &aCurve->b_curve, &aCurve->surface, &aCurve->geometric_owner, &aCurve->owner,
                                     &aCurve->previous, &aCurve->attributes_features, &aCurve->next}) {
        // The size is read before the push, so the tags start at 10 and stay clear of the curve's
        // own tag 1.
        aTargets.push_back (ParaSchemaTest::Make<CHAR_VALUES> (10 + static_cast<int> (aTargets.size())));
        ParaSchemaTest::Link (*aRef, aTargets.back());
    }
    aCurve->bezier_vertices.assign ({1.0, 2.0});
    aCurve->use_count = 3;
    ParaBase_CloneMap                          aMap;
    ParaBase_CloneList                         aQueue;
    const opencascade::handle<ParaBase_Entity> aCopy = aCurve->NewEmpty();
    // CopyFrom copies plain values at once, but puts the referenced nodes on the queue instead of
    // descending into them, so the order of the queue is the order in which the references were
    // handled.
    aCopy->CopyFrom (*aCurve, aMap, aQueue);
    std::vector<int> anOrder;
    for (const auto& aPair : aQueue) {
        // The first of each pair is the source node. Its tag identifies it, whereas a copy carries
        // none, as the check for tag 0 below shows.
        anOrder.push_back (aPair.first->Tag());
    }
    EXPECT_EQ ((std::vector<int> {17, 16, 15, 14, 13, 12, 11, 10}), anOrder);
    // This cast needs no check, because NewEmpty on an SP_CURVE gives an SP_CURVE.
    const SP_CURVE& aCurveCopy = static_cast<const SP_CURVE&> (*aCopy);
    EXPECT_EQ (aCurve->bezier_vertices, aCurveCopy.bezier_vertices);
    EXPECT_EQ (3, aCurveCopy.use_count);
    EXPECT_EQ (0, aCopy->Tag());

    // A topological node copies what an attribute-carrying node copies.
    opencascade::handle<VERTEX> aVertex = ParaSchemaTest::Make<VERTEX> (2);
    aVertex->node_id                    = 9;
    ParaSchemaTest::Link (aVertex->next, aTargets[0]);
    ParaSchemaTest::Link (aVertex->attributes_features, aTargets[1]);
    // A new map and queue, so that the size and the front checked below come from the vertex alone
    // and not from the curve's clone.
    ParaBase_CloneMap  aVertexMap;
    ParaBase_CloneList aVertexQueue;
    const opencascade::handle<ParaBase_Entity> aVertexCopy = aVertex->NewEmpty();
    aVertexCopy->CopyFrom (*aVertex, aVertexMap, aVertexQueue);
    EXPECT_EQ (9, static_cast<const VERTEX&> (*aVertexCopy).node_id);
    ASSERT_EQ (2u, aVertexQueue.size());
    // Tag 10 is the target of next, so next is again handled before attributes_features.
    EXPECT_EQ (10, aVertexQueue.front().first->Tag());

    // Resolving: every reference is tried, one unknown tag fails the whole.
    ParaBase_Model aModel (13);
    for (int aTag = 1; aTag <= 3; ++aTag) {
        const opencascade::handle<ParaBase_Entity> aNode = ParaSchemaTest::Make<CHAR_VALUES> (aTag);
        aModel.Bind (aTag, aNode);
    }
    opencascade::handle<TRIMMED_CURVE> aTrimmed = new TRIMMED_CURVE();
    aTrimmed->next.SetKey (1);
    // The model knows only tags 1 to 3, so this is the one reference that can't be resolved.
    aTrimmed->owner.SetKey (99);
    aTrimmed->basis_curve.SetKey (3);
    EXPECT_FALSE (aTrimmed->ResolveReferences (aModel));
    EXPECT_EQ (aModel.Find (1), aTrimmed->next.Entity());
    // The owner is tried before basis_curve, so finding this one resolved shows that a failure
    // does not cut the work short.
    EXPECT_EQ (aModel.Find (3), aTrimmed->basis_curve.Entity());
    // The reference that failed does not keep its 99, so nobody can later take the unknown tag for
    // a valid one.
    EXPECT_EQ (0, aTrimmed->owner.KeyValue());
    // Clearing a node never resolved leaves every tag 0.
    opencascade::handle<SM_ELEMENT> anElement = new SM_ELEMENT();
    anElement->spare.SetKey (4);
    anElement->sm_delta.SetKey (5);
    // Neither reference has a node behind it, so clearing has to reset the stored tags 4 and 5 as
    // well as release handles.
    anElement->ClearReferences();
    EXPECT_EQ (0, anElement->spare.KeyValue());
    EXPECT_EQ (0, anElement->sm_delta.KeyValue());
    aTrimmed->ClearReferences();
    aCurve->ClearReferences();
    aVertex->ClearReferences();
}

// A surface two faces share: a plain walk meets it twice, the unique walk
// once; an assembly without instances walks its two attribute rings only.
TEST (ParaSchema_WorldTest, SharedNodesAndEmptyRings)
{
    opencascade::handle<SHELL> aShell  = ParaSchemaTest::Make<SHELL> (1);
    opencascade::handle<FACE>  aFirst  = ParaSchemaTest::Make<FACE> (2);
    opencascade::handle<FACE>  aSecond = ParaSchemaTest::Make<FACE> (3);
    opencascade::handle<PLANE> aPlane  = ParaSchemaTest::Make<PLANE> (4);
    ParaSchemaTest::Link (aShell->face, aFirst);
    // The shell refers only to the first face, so the second is reached through next. That list
    // ends in an empty reference and does not close into a ring.
    ParaSchemaTest::Link (aFirst->next, aSecond);
    ParaSchemaTest::Link (aFirst->surface, aPlane);
    ParaSchemaTest::Link (aSecond->surface, aPlane);
    // Matches the enter of this one plane, with type and tag. Leaves begin with a minus sign and
    // are not counted.
    auto aPlanes = [] (const std::vector<std::string>& theEvents) {
        return std::count (theEvents.begin(), theEvents.end(), std::string ("+PLANE#4"));
    };
    ParaSchemaTest::RecordingVisitor aPlain;
    aShell->Accept (aPlain);
    EXPECT_EQ (2, aPlanes (aPlain.Events));
    ParaSchemaTest::RecordingVisitor aUnique;
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (aShell), aUnique);
    EXPECT_EQ (1, aPlanes (aUnique.Events));
    // The unique visitor still passes every leave on.
    EXPECT_EQ (2, std::count (aUnique.Events.begin(), aUnique.Events.end(), std::string ("-PLANE#4")));

    opencascade::handle<ASSEMBLY> anAssembly = ParaSchemaTest::Make<ASSEMBLY> (5);
    ParaSchemaTest::Link (anAssembly->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (6));
    // A second, separate ring of attributes, walked after attributes_features. Nothing is linked
    // for instances, so the walk also has to cope with that empty reference.
    ParaSchemaTest::Link (anAssembly->attribute_chains, ParaSchemaTest::Make<ATTRIBUTE> (7));
    ParaSchemaTest::RecordingVisitor anAssemblyVisitor;
    anAssembly->Accept (anAssemblyVisitor);
    EXPECT_EQ ((std::vector<std::string> {"+ASSEMBLY#5", "+ATTRIBUTE#6", "-ATTRIBUTE#6", "+ATTRIBUTE#7", "-ATTRIBUTE#7", "-ASSEMBLY#5"}),
               anAssemblyVisitor.Events);
    for (const opencascade::handle<ParaBase_Entity>& aNode :
         std::vector<opencascade::handle<ParaBase_Entity> > {aShell, aFirst, aSecond, anAssembly}) {
        // aPlane is not in the list because it was given no references of its own. It is released
        // once both faces and the local handle have let go.
        aNode->ClearReferences();
    }
}
