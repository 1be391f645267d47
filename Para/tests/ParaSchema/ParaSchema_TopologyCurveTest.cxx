/*
 * Table-driven tests compare what the schema writers and readers do at chosen schema versions with
 * literal expected values. Most tests declare a local case struct and a table of rows, with
 * lambdas that build a new node for each use, and loop over the rows with the row's name in the
 * failure message. Nodes go through helpers of ParaSchemaTest for a single record, or through a
 * ParaBase_Model with ParaTest::Write and Parse for a whole file. The later tests leave files
 * aside and drive the nodes directly: visiting, parameter scaling, resolving references and
 * cloning. The expected texts depend on exact tags, so a changed builder needs its rows changed
 * with it.
 */
#include <ParaSchemaTest.hxx>

#include <ParaBase_Clone.hxx>

#include <functional>

using namespace velto::internal;

// Node types from CPC to LIST: the codes and records that change with the
// version, the embedded schema of the types whose layout moved after the
// base schema, visits and the writes the formatter refuses.

// CPC and CPS change codes at 1400/1401 and 2008/2009 and carry -1 between;
// reader and writer agree at every version, and a set between keeps CPC,
// offered first, under -1. Code 5 is LINK's or INTERNAL_DS_STATE's by version.
TEST (ParaSchema_TopologyCurveTest, TypeCodesByVersion)
{
    struct Case
    {
        const char* Type;
        int         Version;
        int         Code;
    };
    // The rows for CPC and CPS stand on both sides of each change, so a limit moved by one version
    // fails: CPC gives 36 at 1400 but -1 at 1401, and -1 at 2008 but 48 at 2009.
    const std::vector<Case> aCases = {
        {"CPC", 150, 36},  {"CPC", 1400, 36},  {"CPC", 1401, -1}, {"CPC", 2008, -1}, {"CPC", 2009, 48}, {"CPC", 31100, 48},
        {"CPS", 150, 62},  {"CPS", 1400, 62},  {"CPS", 1401, -1}, {"CPS", 2008, -1}, {"CPS", 2009, 69}, {"CPS", 31100, 69},
        {"LINK", 7014, 5}, {"INTERNAL_DS_STATE", 4038, 5},        {"DELTA", 7014, 9}, {"LIST", 14000, 70},
    };
    for (const Case& aCase : aCases) {
        const ParaSchemaTest::TypeInfo* aType = ParaSchemaTest::FindType (aCase.Type);
        // WMDriver points to a handle, hence the two dereferences before the call.
        EXPECT_EQ (aCase.Code, (*aType->WMDriver)->TypeId (aCase.Version)) << aCase.Type << " " << aCase.Version;
        const boost::intrusive_ptr<ParaBase_RMDriver> aReader = aType->Create (aCase.Version, false);
        // A reader has to exist even where the code is -1, as for CPC at 1401. The assertion also
        // guards the dereference below.
        ASSERT_TRUE (aReader) << aCase.Type << " " << aCase.Version;
        EXPECT_EQ (aCase.Code, aReader->TypeId (aCase.Version)) << aCase.Type << " " << aCase.Version;
    }
    struct SetCase
    {
        int         Version;
        int         Code;
        // An empty name means that no reader answers to the code at that version.
        const char* Reader;
    };
    // The old and the new codes are both tried at 1500, and neither may find a reader: 36 and 62
    // have ended, 48 and 69 have not begun. Code 5 changes hands too: INTERNAL_DS_STATE at 4038,
    // nobody at 5060, LINK at 7014.
    const std::vector<SetCase> aSets = {
        {1400, 36, "CPC"}, {1400, 62, "CPS"}, {1500, -1, "CPC"}, {1500, 36, ""}, {1500, 62, ""}, {1500, 48, ""},
        {1500, 69, ""},    {2009, 48, "CPC"}, {2009, 69, "CPS"}, {7014, 5, "LINK"}, {7015, 5, "LINK"},
        {4038, 5, "INTERNAL_DS_STATE"},       {5060, 5, ""},     {7014, 9, "DELTA"},
    };
    for (const SetCase& aSet : aSets) {
        EXPECT_EQ (aSet.Reader, ParaSchemaTest::ReaderUnder (aSet.Version, aSet.Code)) << aSet.Version << " " << aSet.Code;
    }
    // A record of code 5 in files of those versions.
    struct FileCase
    {
        int         Version;
        const char* Records;
        const char* Type;
    };
    // Each record is the code 5, the tag 1 and then the fields of that version. LINK has six
    // numbers at 7014 but four numbers and a flag at 7015, so the wrong layout would not fit the
    // record.
    const std::vector<FileCase> aFiles = {
        {7014, "5 1 0 0 0 0 0 0 ", "LINK"},
        {7015, "5 1 0 0 0 0 T ", "LINK"},
        {4038, "5 1 0 7 ", "INTERNAL_DS_STATE"},
    };
    for (const FileCase& aFile : aFiles) {
        ParaBase::Parser aParser;
        ASSERT_TRUE (ParaTest::Parse (aParser, ParaTest::TextFile ("SCH_1200000_" + std::to_string (aFile.Version), aFile.Records)))
            << aFile.Version;
        // The lookup uses the tag 1 from the record. This must be an assertion, since the next
        // line dereferences the node.
        ASSERT_FALSE (aParser.Model()->Find (1).IsNull()) << aFile.Version;
        EXPECT_STREQ (aFile.Type, aParser.Model()->Find (1)->DynamicType()->Name()) << aFile.Version;
    }
}

// Members wider than their field in some versions, and byte fields.
TEST (ParaSchema_TopologyCurveTest, WidenedAndByteMembers)
{
    // A row builds a node, sends it through one version and reads a single member back through
    // Value, which hides the node's type from the loop.
    struct Case
    {
        const char*                                           What;
        std::function<opencascade::handle<ParaBase_Entity>()> Build;
        std::function<int (const ParaBase_Entity&)>           Value;
        int                                                   Version;
        // This is the value after the trip, not the one built. They differ where the field is
        // narrower than the member or missing at that version.
        int                                                   Expected;
    };
    auto aKnots = [] {
        auto aNode        = ParaSchemaTest::Make<KNOT_VECTOR> (3);
        // A negative count tells sign extension from zero extension: the 16 bits of -2 read
        // without sign would give 65534.
        aNode->knot_count = -2;
        aNode->knots      = {0., 1.};
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aKnotCount = [] (const ParaBase_Entity& theNode) { return static_cast<const KNOT_VECTOR&> (theNode).knot_count; };
    auto aData      = [] {
        auto aNode      = ParaSchemaTest::Make<CURVE_DATA> (3);
        // 200 fits an unsigned byte only. Read as a signed byte it would come back as -56, so the
        // rows that expect 200 also fix the signedness.
        aNode->self_int = 200;
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aSelfInt   = [] (const ParaBase_Entity& theNode) { return static_cast<const CURVE_DATA&> (theNode).self_int; };
    auto anInstance = [] {
        auto aNode  = ParaSchemaTest::Make<INSTANCE> (3);
        // 300 does not fit a byte, so a byte field keeps 300 - 256 = 44, and a wider field keeps
        // 300. The same number is used for the list type below.
        aNode->type = 300;
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto anInstanceType = [] (const ParaBase_Entity& theNode) { return static_cast<const INSTANCE&> (theNode).type; };
    auto aList          = [] {
        auto aNode       = ParaSchemaTest::Make<LIST> (3);
        aNode->list_type = 300;
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aListType = [] (const ParaBase_Entity& theNode) { return static_cast<const LIST&> (theNode).list_type; };
    auto aFeature  = [] {
        auto aNode  = ParaSchemaTest::Make<FEATURE> (3);
        aNode->type = 200;
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aFeatureType = [] (const ParaBase_Entity& theNode) { return static_cast<const FEATURE&> (theNode).type; };
    // A row that expects 0 has a version whose record lacks the field: the built value is lost and
    // the node read back shows 0. The other rows tell a byte from a wider field, as for LIST with
    // 300 at 13006 and 44 at 14000.
    const std::vector<Case> aCases = {
        {"16-bit knot count, sign-extended", aKnots, aKnotCount, 9000, -2},
        {"no knot count", aKnots, aKnotCount, 10500, 0},
        {"32-bit knot count", aKnots, aKnotCount, 11003, -2},
        {"self_int byte", aData, aSelfInt, 7002, 200},
        {"self_int byte at the base", aData, aSelfInt, 13006, 200},
        {"self_int 32-bit", aData, aSelfInt, 5058, 200},
        {"self_int not in the record", aData, aSelfInt, 5034, 0},
        {"instance type byte", anInstance, anInstanceType, 7002, 44},
        {"instance type 32-bit", anInstance, anInstanceType, 6021, 300},
        {"instance without type", anInstance, anInstanceType, 6500, 0},
        {"list type byte", aList, aListType, 14000, 44},
        {"list type at the base", aList, aListType, 13006, 300},
        {"feature type byte", aFeature, aFeatureType, 7002, 200},
    };
    for (const Case& aCase : aCases) {
        for (const bool isText : {true, false}) {
            // Build is called again for each form, so the text and the binary trips start from
            // separate nodes.
            const opencascade::handle<ParaBase_Entity> aRead = ParaSchemaTest::Trip (aCase.Build(), aCase.Version, isText);
            // A failed assertion leaves the whole test, so the rows after it are not run; the
            // expectation below lets the loop go on.
            ASSERT_FALSE (aRead.IsNull()) << aCase.What;
            EXPECT_EQ (aCase.Expected, aCase.Value (*aRead)) << aCase.What << (isText ? " text" : " binary");
        }
    }
}

// Records as written, by version: counts before the tag, fields that come
// and go, and layouts written where no reader exists.
TEST (ParaSchema_TopologyCurveTest, RecordsAsWritten)
{
    // The pool supplies nodes to refer to. In the expected texts aPool (i) shows as 1000 + i,
    // which keeps references apart from tags and counts. It is captured by reference, so it has to
    // be declared before the builders and outlive them.
    ParaSchemaTest::Pool aPool;
    struct Case
    {
        const char*                                           What;
        std::function<opencascade::handle<ParaBase_Entity>()> Build;
        int                                                   Version;
        // The full record is compared, blanks included. Numbers are followed by a blank while
        // characters and flags are not, so a sense '+' before a 0 reads "+0".
        std::string                                           Text;
    };
    auto aCpc = [&aPool] {
        auto aNode           = ParaSchemaTest::Make<CPC> (7);
        // The stored count differs from the three segments on purpose. At 1400 the record starts
        // with 3, the size of the list, and carries the 5 later as a field, so the two cannot be
        // confused.
        aNode->segment_count = 5;
        aNode->segment.resize (3);
        for (int i = 0; i < 3; ++i) {
            aNode->segment[static_cast<size_t> (i)].SetEntity (aPool (i));
        }
        // Set beside the segments so that each layout picks its own: 1400 writes 1000 to 1002 and
        // no 1004, 13006 and 4022 write 1004 alone, and 4012 stops after the sense.
        aNode->bspline.SetEntity (aPool (4));
        aNode->sense = '+';
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    // Two vectors give the leading count 2 and six numbers. At 27000 the count is still written
    // although no vector follows, and term_use 'T' appears at 31100 but not at 150 or 27000.
    auto aLimit = [] {
        auto aNode      = ParaSchemaTest::Make<LIMIT> (7);
        aNode->type     = 'L';
        aNode->term_use = 'T';
        aNode->hvec     = {{1., 2., 3.}, {4., 5., 6.}};
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aKnots = [] {
        auto aNode        = ParaSchemaTest::Make<KNOT_VECTOR> (7);
        // The stored count 7 is not the number of knots, which is 11. In "11 7 F7" the first 7 is
        // the node's tag and the second one is knot_count; at 10500 the second is absent.
        aNode->knot_count = 7;
        aNode->knots.assign (11, 0.5);
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    // Three different references show which ones a layout keeps. At 150 the record has before
    // (1000) and delta (1001); at 31100 it has before, next_in (1002) and the flag, but no delta.
    auto aLink = [&aPool] {
        auto aNode = ParaSchemaTest::Make<LINK> (7);
        aNode->before.SetEntity (aPool (0));
        aNode->delta.SetEntity (aPool (1));
        aNode->next_in.SetEntity (aPool (2));
        aNode->follow = true;
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aBlock = [&aPool] {
        auto aNode       = ParaSchemaTest::Make<INTEGER_LIS_BLOCK> (7);
        // Only three entries are said to be in use, yet all eight are written. The leading 8 is
        // the length of entries, and n_entries follows the tag as an ordinary field.
        aNode->n_entries = 3;
        aNode->next_block.SetEntity (aPool (0));
        aNode->entries = {1, 2, 3, 4, 5, 6, 7, 8};
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aData = [] {
        auto aNode     = ParaSchemaTest::Make<INTERSECTION_DATA> (7);
        aNode->uv_type = 2;
        aNode->values  = {1.5, 2.5, 3.5};
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aCurveData = [&aPool] {
        auto aNode = ParaSchemaTest::Make<CURVE_DATA> (7);
        // The members are split between layouts: 13006 writes self_int (1) and neither
        // construction nor the associated curve, while 5015 writes construction (4) and the curve
        // (1000). At 5034 nothing but the tag is left.
        aNode->self_int = 1;
        aNode->construction = 4;
        aNode->associated_curve.SetEntity (aPool (0));
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    // At 6500 the record has neither tolerance nor halfedge and ends with the owner, 1001. At 7002
    // the tolerance 0.5 is the third field after the tag and the halfedge, 1000, comes straight
    // after it.
    auto anEdge = [&aPool] {
        auto aNode       = ParaSchemaTest::Make<EDGE> (7);
        aNode->tolerance = 0.5;
        aNode->halfedge.SetEntity (aPool (0));
        aNode->owner.SetEntity (aPool (1));
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aHalfedge = [&aPool] {
        auto aNode = ParaSchemaTest::Make<HALFEDGE> (7);
        aNode->loop.SetEntity (aPool (0));
        aNode->sense = '-';
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    // Two flags are set so that their places can be seen. At 5500 the record has no room for
    // region and shows the first T only; at 8102 region is the sixth flag.
    auto aFilter = [] {
        auto aNode    = ParaSchemaTest::Make<EVENT_FILTER> (7);
        aNode->face   = true;
        aNode->region = true;
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aHelix = [] {
        auto aNode  = ParaSchemaTest::Make<HELIX_CU_FORM> (7);
        aNode->hand = 'R';
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aSet = [&aPool] {
        auto aNode = ParaSchemaTest::Make<HALFEDGE_SET> (7);
        // The member named tag is a reference here and is not the node's own tag. The record
        // starts with the node's tag 7, and then has this reference as 1000.
        aNode->tag.SetEntity (aPool (0));
        aNode->next.SetEntity (aPool (1));
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    const std::vector<Case> aCases = {
        {"CPC list: its own count, segment_count apart", aCpc, 1400, "3 7 0 0 0 0 0 0 +0 5 0 1000 1001 1002 "},
        {"CPC without list", aCpc, 13006, "7 0 0 0 0 0 0 +0 1004 "},
        {"CPC, tolerance before the curves", aCpc, 4022, "7 0 0 0 0 0 0 +0 0 1004 "},
        {"CPC, no curves", aCpc, 4012, "7 0 0 0 0 0 0 +"},
        {"LIMIT, no vectors", aLimit, 27000, "2 7 L"},
        {"LIMIT, old", aLimit, 150, "2 7 L1 2 3 4 5 6 "},
        {"LIMIT, term_use", aLimit, 31100, "2 7 LT1 2 3 4 5 6 "},
        {"KNOT_VECTOR count apart from the stored knot count", aKnots, 31100,
         "11 7 F7 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 "},
        {"KNOT_VECTOR below its window", aKnots, 2000, "11 7 F7 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 "},
        {"KNOT_VECTOR without the stored count", aKnots, 10500, "11 7 F0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 "},
        {"LINK old", aLink, 150, "7 1000 0 1001 0 0 0 "},
        {"LINK newest", aLink, 31100, "7 1000 0 1002 0 T"},
        {"INTEGER_LIS_BLOCK beyond its window", aBlock, 31100, "8 7 3 1000 1 2 3 4 5 6 7 8 "},
        {"INTERSECTION_DATA", aData, 30100, "3 7 2 1.5 2.5 3.5 "},
        {"CURVE_DATA, tag alone", aCurveData, 5034, "7 "},
        {"CURVE_DATA, writer's own", aCurveData, 13006, "7 1 0 "},
        {"CURVE_DATA, oldest", aCurveData, 5015, "7 4 0 0 0 0 0 0 0 1000 0 "},
        {"EDGE without topology", anEdge, 6500, "7 0 0 0 0 1001 "},
        {"EDGE tolerance third", anEdge, 7002, "7 0 0 0.5 1000 0 0 0 0 0 1001 "},
        {"HALFEDGE tag alone", aHalfedge, 10500, "7 "},
        {"HALFEDGE with attributes first", aHalfedge, 11003, "7 0 1000 0 0 0 0 0 0 0 -"},
        {"EVENT_FILTER five flags", aFilter, 5500, "7 TFFFF"},
        {"EVENT_FILTER region sixth", aFilter, 8102, "7 TFFFFTFFFFFFFFF"},
        {"HELIX_CU_FORM below its window", aHelix, 12000, "7 0 0 0 0 0 0 0 0 0 R0 0 0 0 "},
        {"HALFEDGE_SET tag before next", aSet, 13006, "7 1000 1001 0 0 0 0 "},
    };
    for (const Case& aCase : aCases) {
        const opencascade::handle<ParaBase_Entity> aNode = aCase.Build();
        // The record is taken from the writer without being read back, which lets the table hold
        // layouts that have no reader.
        EXPECT_EQ (aCase.Text, ParaSchemaTest::Text (aNode, aCase.Version)) << aCase.What;
    }
}

// Reading into a node that already holds elements sizes them to the record;
// a failed element stops the reads of that field.
TEST (ParaSchema_TopologyCurveTest, VariableLengthReads)
{
    ParaSchemaTest::Pool aPool;
    struct Case
    {
        const char* What;
        const char* Type;
        int         Version;
        // The text starts at the length and the tag, with no type code before them: "2 5" is a
        // length of two and the tag 5.
        std::string Record;
        // Whether the stream has to be free of failure after the read. The contents are checked in
        // both cases, so rows that fail also fix what is left in the node.
        bool        IsRead;
        std::function<opencascade::handle<ParaBase_Entity>()> Start;
        std::function<std::string (const ParaBase_Entity&)>   Show;
    };
    auto aCpc = [&aPool] {
        auto aNode = ParaSchemaTest::Make<CPC> (0);
        // The node begins with four resolved references, more than any record below brings, so
        // each read has to shrink the list.
        aNode->segment.resize (4);
        for (size_t i = 0; i < 4; ++i) {
            aNode->segment[i].SetEntity (aPool (static_cast<int> (i)));
        }
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aSegments = [] (const ParaBase_Entity& theNode) {
        std::string aText;
        for (const ParaBase_EntityRef& aRef : static_cast<const CPC&> (theNode).segment) {
            // A star marks a reference that still holds a node. "11*" is thus a new key read over
            // a reference whose earlier node has not been let go yet.
            aText += std::to_string (aRef.KeyValue()) + (aRef.Entity().IsNull() ? "" : "*") + " ";
        }
        return aText;
    };
    auto aDirections = [] {
        return opencascade::handle<ParaBase_Entity> (ParaSchemaTest::Make<DIRECTION_VALUES> (0));
    };
    auto aShowDirections = [] (const ParaBase_Entity& theNode) {
        std::string aText;
        for (const ParaBase::Vector& aValue : static_cast<const DIRECTION_VALUES&> (theNode).values) {
            // The X value is enough to tell the vectors apart, as the components of each vector in
            // the record are equal.
            aText += std::to_string (static_cast<int> (aValue.X)) + " ";
        }
        return aText;
    };
    auto aKnotSet = [] {
        auto aNode   = ParaSchemaTest::Make<KNOT_SET> (0);
        // The nines do not occur in the record, so one left over from the longer list would show
        // in the result.
        aNode->knots = {9., 9., 9., 9., 9.};
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    auto aShowKnots = [] (const ParaBase_Entity& theNode) {
        std::string aText;
        for (const double aValue : static_cast<const KNOT_SET&> (theNode).knots) {
            aText += std::to_string (static_cast<int> (aValue)) + " ";
        }
        return aText;
    };
    auto aKey = [] {
        auto aNode    = ParaSchemaTest::Make<KEY> (0);
        aNode->string = "a longer key";
        return opencascade::handle<ParaBase_Entity> (aNode);
    };
    // The text is taken up to its first NUL. If the shorter key were copied over the longer one
    // without a new end, the tail of the old key would show.
    auto aShowKey = [] (const ParaBase_Entity& theNode) { return std::string (static_cast<const KEY&> (theNode).string.c_str()); };
    // In the failing rows the list already has its new length when the bad element is met. For "3
    // 5 1 1 1 x 2 2 3 3 3" three directions exist, the first is read, and the other two stay at
    // zero, giving "1 0 0 ". In the CPC row the 12 and 13 after the x are not taken up either.
    const std::vector<Case> aCases = {
        {"two of four segments: the others released", "CPC", 1400, "2 5 0 0 0 0 0 0 +0 0 0 11 12 ", true, aCpc, aSegments},
        {"no segment", "CPC", 1400, "0 5 0 0 0 0 0 0 +0 0 0 ", true, aCpc, aSegments},
        {"first of three segments fails", "CPC", 1400, "3 5 0 0 0 0 0 0 +0 0 0 x 12 13 ", false, aCpc, aSegments},
        {"second of three directions fails", "DIRECTION_VALUES", 13006, "3 5 1 1 1 x 2 2 3 3 3 ", false, aDirections, aShowDirections},
        {"three knots over five", "KNOT_SET", 13006, "3 5 1 2 3 ", true, aKnotSet, aShowKnots},
        {"five characters over a longer key", "KEY", 13006, "5 5 abcde", true, aKey, aShowKey},
    };
    // Kept references keep their nodes until they are resolved ("*"); the
    // surplus ones are gone.
    const std::vector<std::string> aShown = {"11* 12* ", "", "0* 0* 0* ", "1 0 0 ", "1 2 3 ", "abcde"};
    // Rows and expected texts are matched by index, so a row added to aCases needs its text at the
    // same place in aShown.
    for (size_t k = 0; k < aCases.size(); ++k) {
        const Case&                                   aCase   = aCases[k];
        const boost::intrusive_ptr<ParaBase_RMDriver> aDriver = ParaSchemaTest::FindType (aCase.Type)->Create (aCase.Version, false);
        const opencascade::handle<ParaBase_Entity>    aNode   = aCase.Start();
        std::unique_ptr<ParaBase::DataParser>         aParser = ParaSchemaTest::DataParserOf (true, aCase.Version);
        std::istringstream                            aStream (aCase.Record);
        // The parser is given the length of this record as the end of its input, and this has to
        // come before Paste.
        aParser->SetInputEnd (static_cast<long long> (aCase.Record.size()));
        aDriver->Paste (aStream, *aParser, *aNode);
        // fail() does not report a plain end of file, so a record that is used up exactly, such as
        // "5 5 abcde", still counts as read.
        EXPECT_EQ (aCase.IsRead, !aStream.fail()) << aCase.What;
        EXPECT_EQ (aShown[k], aCase.Show (*aNode)) << aCase.What;
    }
}

// LIST declares the same thirteen steps at every version, giving its newest
// layout from its base one; LIMIT and INTERSECTION declare their added field
// from the first version that differs.
TEST (ParaSchema_TopologyCurveTest, EmbeddedSteps)
{
    struct Case
    {
        const char* Type;
        int         Version;
        bool        IsMatch;
        // Rows that match the base schema expect an empty list, so both answers of the writer are
        // checked together.
        size_t      NbSteps;
        int         LayoutOf; // the version whose layout the steps give
    };
    // The rows for LIMIT and INTERSECTION stand on both sides of the first differing version:
    // 26105 and 26106, 28101 and 28102. The layout compared can belong to a later version than the
    // one asked, as 28002 for LIMIT at 26106. A 0 in the last column leaves the layout comparison
    // out.
    const std::vector<Case> aCases = {
        {"LIST", 150, false, 13, 14000},          {"LIST", 13006, false, 13, 14000},
        {"LIST", 14000, false, 13, 14000},        {"LIST", 31100, false, 13, 14000},
        {"LIMIT", 26105, true, 0, 0},             {"LIMIT", 26106, false, 3, 28002},
        {"LIMIT", 31100, false, 3, 31100},        {"INTERSECTION", 28101, true, 0, 0},
        {"INTERSECTION", 28102, false, 12, 30000}, {"INTERSECTION", 30100, false, 12, 30100},
        {"LINE", 31100, true, 0, 0},              {"INTERSECTION_DATA", 31100, true, 0, 0},
    };
    for (const Case& aCase : aCases) {
        const opencascade::handle<ParaBase_WMDriver>& aWriter = *ParaSchemaTest::FindType (aCase.Type)->WMDriver;
        EXPECT_EQ (aCase.IsMatch, aWriter->MatchBaseSchema (aCase.Version)) << aCase.Type << " " << aCase.Version;
        const ParaSchemaTest::TypeInfo* aType = ParaSchemaTest::FindType (aCase.Type);
        ParaBase_SchemaFieldDiffList    aDiffs;
        aWriter->SchemaFields (aCase.Version, aDiffs);
        EXPECT_EQ (aCase.NbSteps, aDiffs.size()) << aCase.Type << " " << aCase.Version;
        if (aCase.LayoutOf > 0) {
            // The steps are applied to the reader layout of the base version 13006, and the result
            // has to equal the layout the reader uses at LayoutOf. This ties the writer's
            // declaration to what the readers really expect.
            EXPECT_EQ (ParaSchemaTest::LayoutOf (aType->Create (aCase.LayoutOf, true)),
                       ParaSchemaTest::Declared (ParaSchemaTest::LayoutOf (aType->Create (13006, true)), aDiffs))
                << aCase.Type << " " << aCase.Version;
        }
    }
    // LIST's steps are the same at every version.
    for (int aVersion = 150; aVersion <= 31100; ++aVersion) {
        // A new list for each version keeps the size below the result of one call. The checks are
        // assertions so that a fault stops at the first version instead of being reported for
        // thousands of them.
        ParaBase_SchemaFieldDiffList aDiffs;
        LISTWMDriver::Instance()->SchemaFields (aVersion, aDiffs);
        ASSERT_EQ (13u, aDiffs.size()) << aVersion;
        ASSERT_FALSE (LISTWMDriver::Instance()->MatchBaseSchema (aVersion)) << aVersion;
    }
    // The steps themselves.
    ParaBase_SchemaFieldDiffList aList;
    LISTWMDriver::Instance()->SchemaFields (150, aList);
    // The steps are folded into one string, a letter each, so that a single comparison covers
    // their order. Inserted fields add the name, the first letter of the type and the pointer
    // class.
    std::string aKinds;
    for (const ParaBase_SchemaFieldDiff& aDiff : aList) {
        aKinds += aDiff.Kind;
        if (aDiff.Kind == 'I') {
            // The name is built from its pointer and length together, without relying on a NUL at
            // its end.
            aKinds += "(" + std::string (aDiff.Name, aDiff.NameLength) + ":" + aDiff.Type[0] + ":" + std::to_string (aDiff.PointerClass) + ")";
        }
    }
    // Counting the letters outside the brackets gives the thirteen steps: nine C or D and four I.
    // The finger block alone has a class other than 0, as it is the inserted field of pointer
    // type.
    EXPECT_EQ ("CI(list_type:u:0)I(notransmit:l:0)CCCDCCDI(finger_index:d:0)I(finger_block:p:1012)C", aKinds);
    ParaBase_SchemaFieldDiffList aLimit;
    LIMITWMDriver::Instance()->SchemaFields (31100, aLimit);
    ASSERT_EQ (3u, aLimit.size());
    EXPECT_EQ ("term_use", std::string (std::next (aLimit.begin())->Name, std::next (aLimit.begin())->NameLength));
    EXPECT_EQ ('I', std::next (aLimit.begin())->Kind);
    ParaBase_SchemaFieldDiffList anIntersection;
    INTERSECTIONWMDriver::Instance()->SchemaFields (30100, anIntersection);
    ASSERT_EQ (12u, anIntersection.size());
    // The added reference is the last step, so it is appended (A) and not inserted between
    // existing fields. Its class 204 comes back in the file text of the next test.
    EXPECT_EQ ('A', anIntersection.back().Kind);
    EXPECT_EQ (204, anIntersection.back().PointerClass);
}

// A file written for 30100 carries the entry of each type code after its
// first record only: 255 where the layout is the base one, else the steps.
TEST (ParaSchema_TopologyCurveTest, EmbeddedEntriesInAFile)
{
    std::shared_ptr<ParaBase_Model> aModel = std::make_shared<ParaBase_Model> (30);
    // The adder holds the counter by reference. Each node gets the same number as its tag and as
    // its key in the model before the counter moves on.
    int                             aTag   = 1;
    auto                            anAdd  = [&aModel, &aTag] (const opencascade::handle<ParaBase_Entity>& theNode) {
        theNode->SetTag (aTag);
        aModel->Bind (aTag++, theNode);
    };
    // Two rounds give the tags 1 to 3 and then 4 to 6, in the order LINE, LIMIT, INTERSECTION.
    // Each type thus has a first node with an entry and a second one without.
    for (int i = 0; i < 2; ++i) {
        anAdd (new LINE());
        opencascade::handle<LIMIT> aLimit = new LIMIT();
        aLimit->type                      = 'L';
        anAdd (aLimit);
        anAdd (new INTERSECTION());
    }
    // It starts as false, so a Write that did not set it would fail the assertion.
    bool              isOk  = false;
    const std::string aFile = ParaTest::Write (aModel, ParaBase_Formatter::FileFormat_Text, true, &isOk);
    ASSERT_TRUE (isOk);
    std::string aText;
    // The schema name has 23 characters, so the scan begins right behind it. Line ends are dropped
    // because the text is broken into lines, and a break could fall inside one of the pieces
    // searched for below.
    for (const char c : aFile.substr (aFile.find ("SCH_3000000_30100_13006") + 23)) {
        if (c != '\n') {
            aText.push_back (c);
        }
    }
    // After the file data: LINE (30) with 255; LIMIT (41) with its count of
    // three steps, "C", "I" with the name (length, text), class 0, count 0
    // and, for class 0, the type text (length, letter), "C" and the end "Z";
    // INTERSECTION (38) with twelve steps, the last adding a reference of
    // class 204 (no type text). Codes are written as their letters without
    // blanks. The second node of each code has no entry.
    EXPECT_NE (std::string::npos, aText.find ("30 255 1 ")) << aText;
    // After the Z the record itself begins: the vector count 0, the tag 2 and the type L. The 8
    // before the name is the length of "term_use".
    EXPECT_NE (std::string::npos, aText.find ("41 3 CI8 term_use0 0 1 cCZ0 2 L")) << aText;
    // Eleven C and one A make the twelve steps, and 17 is the length of "intersection_data". The 3
    // after the Z is the node's tag.
    EXPECT_NE (std::string::npos, aText.find ("38 12 CCCCCCCCCCCA17 intersection_data204 0 Z3 ")) << aText;
    EXPECT_NE (std::string::npos, aText.find ("30 4 ")) << aText;
    EXPECT_NE (std::string::npos, aText.find ("41 0 5 L")) << aText;
    EXPECT_NE (std::string::npos, aText.find ("38 6 ")) << aText;
    // And it reads back.
    ParaBase::Parser aParser;
    ASSERT_TRUE (ParaTest::Parse (aParser, aFile));
    // Tag 5 is the second LIMIT, which has no entry of its own, so the reader must have kept the
    // steps from the first one to place its fields.
    EXPECT_EQ ('L', static_cast<const LIMIT&> (*aParser.Model()->Find (5)).type);
    aModel->ClearReferences();
}

// Types whose record the target's readers could not take back are refused:
// no reader at the target, or no code there.
TEST (ParaSchema_TopologyCurveTest, WritesTheTargetCannotRead)
{
    struct Case
    {
        const char*                                           What;
        int                                                   Major;
        int                                                   Version; // 0: the major's own
        std::function<opencascade::handle<ParaBase_Entity>()> Build;
        bool                                                  IsOk;
    };
    // Some rows are the counterpart of a record shown earlier: LINK has a layout to write at 31100
    // but is refused for major 31, and CPC is refused at 1500, where its code is -1. INTEGER_COMB
    // is accepted for major 26 and refused for 25.
    const std::vector<Case> aCases = {
        {"LINK at 31001", 31, 0, [] { return opencascade::handle<ParaBase_Entity> (new LINK()); }, false},
        {"INTEGER_LIS_BLOCK at 31001", 31, 0, [] { return opencascade::handle<ParaBase_Entity> (new INTEGER_LIS_BLOCK()); }, false},
        {"DELTA at 31001", 31, 0, [] { return opencascade::handle<ParaBase_Entity> (new DELTA()); }, false},
        {"EVENT_FILTER at 12006", 12, 0, [] { return opencascade::handle<ParaBase_Entity> (new EVENT_FILTER()); }, false},
        {"CPC at 1500", 12, 1500, [] { return opencascade::handle<ParaBase_Entity> (new CPC()); }, false},
        {"CPC at 31001", 31, 0, [] { return opencascade::handle<ParaBase_Entity> (new CPC()); }, true},
        {"HELIX_CU_FORM at 12006", 12, 0, [] { return opencascade::handle<ParaBase_Entity> (new HELIX_CU_FORM()); }, true},
        {"INTEGER_COMB at 26104", 26, 0, [] { return opencascade::handle<ParaBase_Entity> (new INTEGER_COMB()); }, true},
        {"INTEGER_COMB at 25001", 25, 0, [] { return opencascade::handle<ParaBase_Entity> (new INTEGER_COMB()); }, false},
    };
    for (const Case& aCase : aCases) {
        std::shared_ptr<ParaBase_Model> aModel = std::make_shared<ParaBase_Model> (aCase.Major);
        if (aCase.Version > 0) {
            // The model is made with a major version, which brings a version of its own. To reach
            // 1500 the header is changed afterwards and before the write.
            aModel->Header()->FileSchemaId = aCase.Version;
        }
        const opencascade::handle<ParaBase_Entity> aNode = aCase.Build();
        aNode->SetTag (1);
        aModel->Bind (1, aNode);
        // It starts as the opposite of the expected answer, so a Write that leaves it alone fails
        // the row either way.
        bool isOk = !aCase.IsOk;
        ParaTest::Write (aModel, ParaBase_Formatter::FileFormat_Text, false, &isOk);
        EXPECT_EQ (aCase.IsOk, isOk) << aCase.What;
    }
}

// What each node type visits, in order; types the visitor does not know
// call nothing.
TEST (ParaSchema_TopologyCurveTest, VisitOrders)
{
    struct Case
    {
        const char*                                           Name;
        std::function<opencascade::handle<ParaBase_Entity>()> Build;
        // "+" and "-" with a name and a tag mark entering and leaving a node, and what lies
        // between is visited from it. A name without a sign is a single call, as for LIMIT. An
        // empty list means that the visitor is not called at all.
        std::vector<std::string>                              Events;
    };
    const std::vector<Case> aCases = {
        {"FACE: surface, attribute ring, loop ring; not shell or neighbours",
         [] {
             // The shell (7) and the next face (8) are linked on purpose, to show that they do not
             // appear in the events. Tags are unique within a row, so two nodes of one type can be
             // told apart.
             auto aNode = ParaSchemaTest::Make<FACE> (1);
             ParaSchemaTest::Link (aNode->surface, ParaSchemaTest::Make<CYLINDER> (2));
             auto anAttribute = ParaSchemaTest::Make<ATTRIBUTE> (3);
             // The second attribute is reached through the first one's next, but it is a sibling:
             // #3 is left before #4 is entered. The loops below follow the same rule.
             ParaSchemaTest::Link (anAttribute->next, ParaSchemaTest::Make<ATTRIBUTE> (4));
             ParaSchemaTest::Link (aNode->attributes_features, anAttribute);
             auto aLoop = ParaSchemaTest::Make<LOOP> (5);
             ParaSchemaTest::Link (aLoop->next, ParaSchemaTest::Make<LOOP> (6));
             ParaSchemaTest::Link (aNode->loop, aLoop);
             ParaSchemaTest::Link (aNode->shell, ParaSchemaTest::Make<SHELL> (7));
             ParaSchemaTest::Link (aNode->next_front, ParaSchemaTest::Make<FACE> (8));
             return aNode;
         },
         {"+FACE#1", "+CYLINDER#2", "-CYLINDER#2", "+ATTRIBUTE#3", "-ATTRIBUTE#3", "+ATTRIBUTE#4", "-ATTRIBUTE#4", "+LOOP#5",
          "-LOOP#5", "+LOOP#6", "-LOOP#6", "-FACE#1"}},
        {"HALFEDGE: attributes, vertex, edge, curve, other; not the loop",
         [] {
             auto aNode = ParaSchemaTest::Make<HALFEDGE> (1);
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (2));
             ParaSchemaTest::Link (aNode->vertex, ParaSchemaTest::Make<VERTEX> (3));
             ParaSchemaTest::Link (aNode->edge, ParaSchemaTest::Make<EDGE> (4));
             ParaSchemaTest::Link (aNode->curve, ParaSchemaTest::Make<LINE> (5));
             // The halfedge in other is entered although the one in forward is not, so it is the
             // member and not the node type that decides.
             ParaSchemaTest::Link (aNode->other, ParaSchemaTest::Make<HALFEDGE> (6));
             ParaSchemaTest::Link (aNode->loop, ParaSchemaTest::Make<LOOP> (7));
             ParaSchemaTest::Link (aNode->forward, ParaSchemaTest::Make<HALFEDGE> (8));
             return aNode;
         },
         {"+HALFEDGE#1", "+ATTRIBUTE#2", "-ATTRIBUTE#2", "+VERTEX#3", "-VERTEX#3", "+EDGE#4", "-EDGE#4", "+LINE#5", "-LINE#5",
          "+HALFEDGE#6", "-HALFEDGE#6", "-HALFEDGE#1"}},
        {"EDGE: curve, halfedge, attributes; not its chains or owner",
         [] {
             // The tags rise in the order attributes, halfedge, curve, while the events run 4, 3,
             // 2. The order therefore cannot come from the tags or from the order of linking.
             auto aNode = ParaSchemaTest::Make<EDGE> (1);
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (2));
             ParaSchemaTest::Link (aNode->halfedge, ParaSchemaTest::Make<HALFEDGE> (3));
             ParaSchemaTest::Link (aNode->curve, ParaSchemaTest::Make<ELLIPSE> (4));
             ParaSchemaTest::Link (aNode->next_on_curve, ParaSchemaTest::Make<EDGE> (5));
             ParaSchemaTest::Link (aNode->owner, ParaSchemaTest::Make<SHELL> (6));
             return aNode;
         },
         {"+EDGE#1", "+ELLIPSE#4", "-ELLIPSE#4", "+HALFEDGE#3", "-HALFEDGE#3", "+ATTRIBUTE#2", "-ATTRIBUTE#2", "-EDGE#1"}},
        {"FEATURE: attributes ring, attributes, owner, previous, first member",
         [] {
             auto aNode = ParaSchemaTest::Make<FEATURE> (1);
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (2));
             ParaSchemaTest::Link (aNode->attributes, ParaSchemaTest::Make<ATTRIBUTE> (3));
             ParaSchemaTest::Link (aNode->owner, ParaSchemaTest::Make<BODY> (4));
             ParaSchemaTest::Link (aNode->previous, ParaSchemaTest::Make<FEATURE> (5));
             // The next feature is linked but left out of the events, while the previous one is
             // followed.
             ParaSchemaTest::Link (aNode->next, ParaSchemaTest::Make<FEATURE> (6));
             return aNode;
         },
         {"+FEATURE#1", "+ATTRIBUTE#2", "-ATTRIBUTE#2", "+ATTRIBUTE#3", "-ATTRIBUTE#3", "+BODY#4", "-BODY#4", "+FEATURE#5",
          "-FEATURE#5", "-FEATURE#1"}},
        {"INSTANCE: attributes, transform, part; not the assembly or chains",
         [] {
             auto aNode = ParaSchemaTest::Make<INSTANCE> (1);
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (2));
             ParaSchemaTest::Link (aNode->part, ParaSchemaTest::Make<BODY> (3));
             ParaSchemaTest::Link (aNode->transform, ParaSchemaTest::Make<TRANSFORM> (4));
             ParaSchemaTest::Link (aNode->assembly, ParaSchemaTest::Make<ASSEMBLY> (5));
             ParaSchemaTest::Link (aNode->next_in_part, ParaSchemaTest::Make<INSTANCE> (6));
             return aNode;
         },
         {"+INSTANCE#1", "+ATTRIBUTE#2", "-ATTRIBUTE#2", "TRANSFORM#4", "+BODY#3", "-BODY#3", "-INSTANCE#1"}},
        {"INTERSECTION: curve part, both surfaces, chart, start, end; not its data",
         [] {
             auto aNode = ParaSchemaTest::Make<INTERSECTION> (1);
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             ParaSchemaTest::Link (aNode->surface[0], ParaSchemaTest::Make<CYLINDER> (3));
             ParaSchemaTest::Link (aNode->surface[1], ParaSchemaTest::Make<PLANE> (4));
             ParaSchemaTest::Link (aNode->chart, ParaSchemaTest::Make<CHART> (5));
             ParaSchemaTest::Link (aNode->start, ParaSchemaTest::Make<LIMIT> (6));
             ParaSchemaTest::Link (aNode->end, ParaSchemaTest::Make<LIMIT> (7));
             // The data node is linked to show that the visit passes it by: tag 8 is absent from
             // the events.
             ParaSchemaTest::Link (aNode->intersection_data, ParaSchemaTest::Make<INTERSECTION_DATA> (8));
             return aNode;
         },
         {"+INTERSECTION#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "+CYLINDER#3", "-CYLINDER#3", "+PLANE#4", "-PLANE#4",
          "CHART#5", "LIMIT#6", "LIMIT#7", "-INTERSECTION#1"}},
        {"LIST: finger block alone when the list block is empty",
         [] {
             auto aNode = ParaSchemaTest::Make<LIST> (1);
             ParaSchemaTest::Link (aNode->finger_block, ParaSchemaTest::Make<POINTER_LIS_BLOCK> (2));
             ParaSchemaTest::Link (aNode->owner, ParaSchemaTest::Make<BODY> (3));
             return aNode;
         },
         {"+LIST#1", "+POINTER_LIS_BLOCK#2", "-POINTER_LIS_BLOCK#2", "-LIST#1"}},
        {"CPC: curve part, segments, then the B-spline (no Bezier)",
         [] {
             auto aNode = ParaSchemaTest::Make<CPC> (1);
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             // The middle segment stays null and has to be skipped without an event; the visit
             // goes on to the third. FIELD_NAMES below tests the same gap.
             aNode->segment.resize (3);
             ParaSchemaTest::Link (aNode->segment[0], ParaSchemaTest::Make<BASIC_SEGMENT> (3));
             ParaSchemaTest::Link (aNode->segment[2], ParaSchemaTest::Make<BASIC_SEGMENT> (4));
             ParaSchemaTest::Link (aNode->bspline, ParaSchemaTest::Make<BSPLINE_CURVE> (5));
             return aNode;
         },
         {"+CPC#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "BASIC_SEGMENT#3", "BASIC_SEGMENT#4", "+BSPLINE_CURVE#5",
          "-BSPLINE_CURVE#5", "-CPC#1"}},
        {"CPS: surface part, patches, Bezier, B-spline",
         [] {
             auto aNode = ParaSchemaTest::Make<CPS> (1);
             aNode->patch.resize (1);
             ParaSchemaTest::Link (aNode->patch[0], ParaSchemaTest::Make<BASIC_PATCH> (2));
             ParaSchemaTest::Link (aNode->bezier, ParaSchemaTest::Make<BEZIER_SURF> (3));
             ParaSchemaTest::Link (aNode->bspline, ParaSchemaTest::Make<BSPLINE_SURF> (4));
             return aNode;
         },
         {"+CPS#1", "BASIC_PATCH#2", "+BEZIER_SURF#3", "-BEZIER_SURF#3", "+BSPLINE_SURF#4", "-BSPLINE_SURF#4", "-CPS#1"}},
        {"FIELD_NAMES: every name held",
         [] {
             auto aNode = ParaSchemaTest::Make<FIELD_NAMES> (1);
             aNode->names.resize (3);
             ParaSchemaTest::Link (aNode->names[0], ParaSchemaTest::Make<CHAR_VALUES> (2));
             ParaSchemaTest::Link (aNode->names[2], ParaSchemaTest::Make<CHAR_VALUES> (3));
             return aNode;
         },
         {"+FIELD_NAMES#1", "CHAR_VALUES#2", "CHAR_VALUES#3", "-FIELD_NAMES#1"}},
        {"LINE", [] { return ParaSchemaTest::Make<LINE> (1); }, {"+LINE#1", "-LINE#1"}},
        {"ELLIPSE", [] { return ParaSchemaTest::Make<ELLIPSE> (1); }, {"+ELLIPSE#1", "-ELLIPSE#1"}},
        {"HYPERBOLA", [] { return ParaSchemaTest::Make<HYPERBOLA> (1); }, {"+HYPERBOLA#1", "-HYPERBOLA#1"}},
        {"CYLINDER", [] { return ParaSchemaTest::Make<CYLINDER> (1); }, {"+CYLINDER#1", "-CYLINDER#1"}},
        {"CURVE_DATA: not its references",
         [] {
             auto aNode = ParaSchemaTest::Make<CURVE_DATA> (1);
             ParaSchemaTest::Link (aNode->analytic_form, ParaSchemaTest::Make<HELIX_CU_FORM> (2));
             return aNode;
         },
         {"CURVE_DATA#1"}},
        {"DIRECTION_VALUES", [] { return ParaSchemaTest::Make<DIRECTION_VALUES> (1); }, {"DIRECTION_VALUES#1"}},
        {"HELIX_CU_FORM", [] { return ParaSchemaTest::Make<HELIX_CU_FORM> (1); }, {"HELIX_CU_FORM#1"}},
        {"HELIX_SU_FORM", [] { return ParaSchemaTest::Make<HELIX_SU_FORM> (1); }, {"HELIX_SU_FORM#1"}},
        {"KEY", [] { return ParaSchemaTest::Make<KEY> (1); }, {"KEY#1"}},
        {"LIMIT", [] { return ParaSchemaTest::Make<LIMIT> (1); }, {"LIMIT#1"}},
        {"KNOT_MULT", [] { return ParaSchemaTest::Make<KNOT_MULT> (1); }, {"KNOT_MULT#1"}},
        {"KNOT_SET", [] { return ParaSchemaTest::Make<KNOT_SET> (1); }, {"KNOT_SET#1"}},
        {"KNOT_VECTOR", [] { return ParaSchemaTest::Make<KNOT_VECTOR> (1); }, {"KNOT_VECTOR#1"}},
        {"INT_VALUES", [] { return ParaSchemaTest::Make<INT_VALUES> (1); }, {"INT_VALUES#1"}},
        {"FACE_SET", [] { return ParaSchemaTest::Make<FACE_SET> (1); }, {}},
        {"CYLINDER_FORM", [] { return ParaSchemaTest::Make<CYLINDER_FORM> (1); }, {}},
        {"DELTA", [] { return ParaSchemaTest::Make<DELTA> (1); }, {}},
        {"CU_PARAM_PROPS", [] { return ParaSchemaTest::Make<CU_PARAM_PROPS> (1); }, {}},
        {"EVENT_FILTER", [] { return ParaSchemaTest::Make<EVENT_FILTER> (1); }, {}},
        {"EXT_PE_DATA: not its key or arrays",
         [] {
             auto aNode = ParaSchemaTest::Make<EXT_PE_DATA> (1);
             // A KEY visited alone gives the event KEY#1, so the empty list shows that the visit
             // is not passed on to it. The linked INT_VALUES of INT_PE_DATA works in the same way.
             ParaSchemaTest::Link (aNode->key, ParaSchemaTest::Make<KEY> (2));
             return aNode;
         },
         {}},
        {"HALFEDGE_SET", [] { return ParaSchemaTest::Make<HALFEDGE_SET> (1); }, {}},
        {"INTEGER_COMB: not its teeth",
         [] {
             auto aNode = ParaSchemaTest::Make<INTEGER_COMB> (1);
             aNode->teeth.resize (1);
             ParaSchemaTest::Link (aNode->teeth[0], ParaSchemaTest::Make<INTEGER_TOOTH> (2));
             return aNode;
         },
         {}},
        {"INTEGER_LIS_BLOCK", [] { return ParaSchemaTest::Make<INTEGER_LIS_BLOCK> (1); }, {}},
        {"INTEGER_TOOTH", [] { return ParaSchemaTest::Make<INTEGER_TOOTH> (1); }, {}},
        {"INTERNAL_DS_STATE", [] { return ParaSchemaTest::Make<INTERNAL_DS_STATE> (1); }, {}},
        {"INTERSECTION_DATA", [] { return ParaSchemaTest::Make<INTERSECTION_DATA> (1); }, {}},
        {"INT_PE_DATA: not its arrays",
         [] {
             auto aNode = ParaSchemaTest::Make<INT_PE_DATA> (1);
             ParaSchemaTest::Link (aNode->int_array, ParaSchemaTest::Make<INT_VALUES> (2));
             return aNode;
         },
         {}},
        {"LINK", [] { return ParaSchemaTest::Make<LINK> (1); }, {}},
    };
    for (const Case& aCase : aCases) {
        const opencascade::handle<ParaBase_Entity> aRoot = aCase.Build();
        // A new recorder for each row starts with no events. The whole sequence is compared, so a
        // missing, additional or misplaced call fails the row.
        ParaSchemaTest::RecordingVisitor           aVisitor;
        aRoot->Accept (aVisitor);
        EXPECT_EQ (aCase.Events, aVisitor.Events) << aCase.Name;
        aRoot->ClearReferences();
    }
}

// The parameter scale of a curve: the scale for lines and intersections, 1
// for conics and CPC.
TEST (ParaSchema_TopologyCurveTest, ParameterScales)
{
    const opencascade::handle<Curve> aLine    = new LINE();
    const opencascade::handle<Curve> aCurves[] = {new CIRCLE(), new ELLIPSE(), new CPC(), new HYPERBOLA()};
    const opencascade::handle<Curve> anIntersection = new INTERSECTION();
    // At 1 both groups of curves give the same answer; 1000 and 0.001 tell them apart.
    for (const double aScale : {1.0, 1000.0, 0.001}) {
        EXPECT_DOUBLE_EQ (aScale, aLine->ParamScale (aScale));
        EXPECT_DOUBLE_EQ (aScale, anIntersection->ParamScale (aScale));
        // Converting a parameter and taking it back with the same scale must cancel out. The
        // comparison allows for rounding, whereas the fixed scale of the other curves is compared
        // exactly.
        EXPECT_DOUBLE_EQ (0.25, anIntersection->OriginalParameter (anIntersection->ConvertedParameter (0.25, aScale), aScale));
        for (const opencascade::handle<Curve>& aCurve : aCurves) {
            EXPECT_EQ (1.0, aCurve->ParamScale (aScale)) << aCurve->DynamicType()->Name();
        }
    }
}

// Resolution tries every reference after one fails.
TEST (ParaSchema_TopologyCurveTest, ResolveWithOneUnknownTag)
{
    ParaBase_Model aModel (13);
    for (int aTag = 1; aTag <= 8; ++aTag) {
        // CHAR_VALUES nodes stand in for edges, curves and surfaces alike, as what matters here is
        // whether a tag is found. The model holds 1 to 8, so 99 is unknown.
        opencascade::handle<ParaBase_Entity> aNode = new CHAR_VALUES();
        aNode->SetTag (aTag);
        aModel.Bind (aTag, aNode);
    }
    // EDGE with an unknown halfedge.
    opencascade::handle<EDGE> anEdge = new EDGE();
    anEdge->halfedge.SetKey (99);
    for (ParaBase_EntityRef* aRef : {&anEdge->previous, &anEdge->curve, &anEdge->next_on_curve, &anEdge->previous_on_curve, &anEdge->owner}) {
        aRef->SetKey (3);
    }
    // The result is false because of the halfedge, yet the five references checked below must
    // still be resolved. Stopping at the first failure would leave some of them null.
    EXPECT_FALSE (anEdge->ResolveReferences (aModel));
    EXPECT_TRUE (anEdge->halfedge.Entity().IsNull());
    for (ParaBase_EntityRef* aRef : {&anEdge->previous, &anEdge->curve, &anEdge->next_on_curve, &anEdge->previous_on_curve, &anEdge->owner}) {
        EXPECT_EQ (3, aRef->Entity()->Tag());
    }
    // DELTA, EXT_PE_DATA, INT_PE_DATA, INTERSECTION: the first unknown.
    opencascade::handle<DELTA> aDelta = new DELTA();
    // The unknown key goes to one reference and a known one to another, which must come out
    // resolved although the call returns false. The three node types that follow are tested in the
    // same way, each with known tags of its own.
    aDelta->link.SetKey (99);
    aDelta->spare.SetKey (4);
    EXPECT_FALSE (aDelta->ResolveReferences (aModel));
    EXPECT_EQ (4, aDelta->spare.Entity()->Tag());
    opencascade::handle<EXT_PE_DATA> anExt = new EXT_PE_DATA();
    anExt->key.SetKey (99);
    anExt->int_array.SetKey (5);
    EXPECT_FALSE (anExt->ResolveReferences (aModel));
    EXPECT_EQ (5, anExt->int_array.Entity()->Tag());
    opencascade::handle<INT_PE_DATA> anInt = new INT_PE_DATA();
    anInt->real_array.SetKey (99);
    anInt->int_array.SetKey (6);
    EXPECT_FALSE (anInt->ResolveReferences (aModel));
    EXPECT_EQ (6, anInt->int_array.Entity()->Tag());
    opencascade::handle<INTERSECTION> anIntersection = new INTERSECTION();
    anIntersection->surface[0].SetKey (99);
    anIntersection->surface[1].SetKey (7);
    anIntersection->intersection_data.SetKey (8);
    EXPECT_FALSE (anIntersection->ResolveReferences (aModel));
    EXPECT_EQ (7, anIntersection->surface[1].Entity()->Tag());
    EXPECT_EQ (8, anIntersection->intersection_data.Entity()->Tag());
    // Clearing has to release the references that were resolved, even after a resolution that
    // failed in part.
    anIntersection->ClearReferences();
    EXPECT_TRUE (anIntersection->surface[1].Entity().IsNull());
    EXPECT_TRUE (anIntersection->intersection_data.Entity().IsNull());
}

// An INTEGER_COMB whose two teeth are one node copies to one new node.
TEST (ParaSchema_TopologyCurveTest, CloneKeepsSharedTeeth)
{
    opencascade::handle<INTEGER_COMB>  aComb  = new INTEGER_COMB();
    opencascade::handle<INTEGER_TOOTH> aTooth = new INTEGER_TOOTH();
    aTooth->values = {1, 2};
    aComb->teeth.resize (2);
    aComb->teeth[0].SetEntity (aTooth);
    aComb->teeth[1].SetEntity (aTooth);
    aComb->shift = 3;
    // The map and the queue start empty and are handed to CopyFrom together. With the map the
    // second reference to a node can find the copy made for the first.
    ParaBase_CloneMap   aMap;
    ParaBase_CloneList  aQueue;
    const opencascade::handle<ParaBase_Entity> aCopy = aComb->NewEmpty();
    aCopy->CopyFrom (*aComb, aMap, aQueue);
    const INTEGER_COMB& aCombCopy = static_cast<const INTEGER_COMB&> (*aCopy);
    ASSERT_EQ (2u, aCombCopy.teeth.size());
    EXPECT_EQ (3, aCombCopy.shift);
    EXPECT_FALSE (aCombCopy.teeth[0].Entity().IsNull());
    // Both references must lead to one copy, and the check below makes sure that it is not the
    // original tooth.
    EXPECT_EQ (aCombCopy.teeth[0].Entity(), aCombCopy.teeth[1].Entity());
    EXPECT_NE (aTooth.get(), aCombCopy.teeth[0].Entity().get());
    // The shared tooth is queued once, not once for each of the two references to it.
    EXPECT_EQ (1u, aQueue.size());
}
