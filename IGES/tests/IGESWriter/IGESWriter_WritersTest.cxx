// The entity writers: the writer table against the list kept as data, a
// sample of every key written and read back to the same fields, the
// parameters of single entities, and entities whose lists disagree.

#include <IGESTest_Samples.hxx>

#include <IGESBase_Helper.hxx>
#include <IGESSchema_BSplineCurve.hxx>
#include <IGESSchema_BSplineSurface.hxx>
#include <IGESSchema_CopiousData.hxx>
#include <IGESSchema_EdgeList.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_Loop.hxx>
#include <IGESSchema_ManifoldSolid.hxx>
#include <IGESSchema_Plane.hxx>
#include <IGESSchema_Shell.hxx>
#include <IGESSchema_SplineCurve.hxx>
#include <IGESSchema_SplineSurface.hxx>
#include <IGESSchema_TrimmedSurface.hxx>
#include <IGESWM_FormatterContext.hxx>

#include <cstdlib>
#include <fstream>
#include <typeinfo>

namespace {

namespace vi = velto::internal;

// Equal sizes plus a successful lookup of each listed key make the comparison work in both
// directions: a writer missing from the table fails the lookup, and one missing from the list
// fails the size check.
TEST (IGESWriter_WritersTest, KeysMatchTheList)
{
    vi::IGESBase_Helper::InitStatic();
    // Without the variable the path is relative to the working directory, so the test then has to
    // be started from the directory that holds IGES/tests.
    const char* aDir = std::getenv ("VELTO_TESTS_DIR");
    std::ifstream aFile (std::string (aDir ? aDir : "IGES/tests") + "/data/iges_writer_keys.txt");
    std::map<uint64_t, std::string> anExpected;
    for (std::string aLine; std::getline (aFile, aLine);) {
        if (!aLine.empty() && aLine[0] != '#') {
            std::istringstream aStream (aLine);
            uint64_t aKey = 0;
            aStream >> aKey >> anExpected[aKey];
        }
    }
    // A data file that cannot be opened leaves the map empty, and the loop below would then check
    // nothing, so the count is asserted first. A key listed twice fills one map slot and lowers
    // the count too.
    ASSERT_EQ (anExpected.size(), 81u);
    const vi::IGESWM_Formatter::DriverTable& aTable = vi::IGESWM_Formatter::Drivers();
    EXPECT_EQ (aTable.size(), anExpected.size());
    for (const auto& aRow : anExpected) {
        vi::IGESWM_Formatter::DriverTable::const_iterator aFound = aTable.find (aRow.first);
        // Has to be an ASSERT, because the next line dereferences aFound.
        ASSERT_NE (aFound, aTable.end()) << aRow.first;
        // typeid names the dynamic type of the writer. The text of name() is
        // implementation-defined and often mangled, so the schema class is looked for as a
        // substring and not compared as a whole.
        const std::string aType = typeid (*aFound->second).name();
        EXPECT_NE (aType.find ("IGESSchema_" + aRow.second), std::string::npos) << aRow.first << " " << aType;
    }
}

TEST (IGESWriter_WritersTest, EveryKeyWritesAndReadsBack)
{
    bool isOk = false;
    IGESTest::ModelPtr aRead = IGESTest::ParseText (IGESTest::SampleFile(), false, &isOk);
    ASSERT_TRUE (isOk);
    // Equal counts show that the reader dropped neither a helper nor a sample; otherwise a lost
    // entity would only surface later as a missing key.
    ASSERT_EQ (aRead->Size(), IGESTest::SampleHelpers().size() + IGESTest::Samples().size());
    std::set<long long> aKeys;
    for (const IGESTest::Model::Entry& anEntry : aRead->Entries()) {
        // The same key as in the writer table: 100 times the type plus the form, so type 406 with
        // form 15 gives 40615. The set counts a key once, however many helpers and samples share
        // it.
        aKeys.insert (100LL * anEntry.Entity->EntityTypeNumber() + anEntry.Entity->formNumber);
    }
    EXPECT_EQ (aKeys.size(), 81u);

    IGESTest::ModelPtr aModel = IGESTest::Renumber (*aRead);
    // Created after the first parse, so that messages of that read do not count, and checked
    // before the second parse for the same reason. It records from the warning level on.
    IGESTest::LogCapture aLog;
    const std::string aFirst = IGESTest::FormatText (aModel, true, &isOk);
    EXPECT_TRUE (isOk);
    EXPECT_EQ (aLog.Lines(), 0u) << aLog.Text();
    IGESTest::ModelPtr aBack = IGESTest::ParseText (aFirst, false, &isOk);
    ASSERT_TRUE (isOk);
    std::string aWhy;
    EXPECT_TRUE (IGESTest::SameDumps (IGESTest::DumpModel (*aBack), IGESTest::DumpModel (*aModel), 1e-9, &aWhy)) << aWhy;
    // aFirst was written in parallel and this text is written serially, so one comparison covers
    // both the repeated write and the independence from the writing mode.
    EXPECT_EQ (IGESTest::FormatText (aBack, false), aFirst);
}

//! The Parameter Data of theEntity written alone: the data columns of its
//! lines, trailing blanks dropped; theFailed tells whether it was refused.
std::string ParametersOf (const IGESTest::EntityPtr& theEntity, bool* theFailed = nullptr,
                          const IGESTest::ModelPtr& theModel = IGESTest::ModelPtr())
{
    // Without a model the entity gets one of its own, under number 1. With a model the entity has
    // to be inserted there already, as its number and those of the entities it refers to are
    // looked up in it.
    IGESTest::ModelPtr aModel = theModel ? theModel : std::make_shared<IGESTest::Model>();
    if (!theModel) {
        aModel->Insert (1, theEntity);
    }
    const velto::IGES_WriterParameters aParameters = IGESTest::WriterParameters (false);
    vi::IGESWM_Formatter aFormatter (aModel, aParameters);
    vi::IGESWM_FormatterContext aContext (aFormatter);
    vi::EntityFormatResult aResult;
    const uint64_t aKey = static_cast<uint64_t> (100LL * theEntity->EntityTypeNumber() + theEntity->formNumber);
    // Calls the one writer directly and bypasses Format, so no other entity is written. at()
    // throws for a type and form that have no writer, which fails the calling test.
    vi::IGESWM_Formatter::Drivers().at (aKey)->Paste (theEntity, aResult, aModel->FindNumber (theEntity.get()), aContext);
    if (theFailed) {
        *theFailed = aResult.isFailed;
    }
    std::string aText;
    // The data is a run of 72-column pieces: 64 columns of parameters, which are kept, and 8 more,
    // which are dropped. Blanks that pad a piece before the last one stay in the text, so expected
    // texts are simplest to state when they fit into 64 columns.
    for (size_t i = 0; i + 72 <= aResult.parameterData.size(); i += 72) {
        aText += std::string (aResult.parameterData.data() + i, 64);
    }
    // For an empty or blank text find_last_not_of returns npos, and npos + 1 wraps to 0, so the
    // result is an empty string.
    return aText.substr (0, aText.find_last_not_of (' ') + 1);
}

TEST (IGESWriter_WritersTest, Parameters)
{
    IGESTest::ModelPtr aModel = std::make_shared<IGESTest::Model>();
    boost::intrusive_ptr<vi::IGESSchema_Line> aLine (new vi::IGESSchema_Line());
    boost::intrusive_ptr<vi::IGESSchema_GenericData> aName (new vi::IGESSchema_GenericData());
    aName->formNumber = 15;
    aName->name = "BOLT";
    boost::intrusive_ptr<vi::IGESSchema_GenericData> aData (new vi::IGESSchema_GenericData());
    aData->name = "P";
    // Each value is written as its type code followed by the value: an integer as 1,-7, a string
    // as 3,3HEUR with its length in front, the line as 4,1 and a null entity as 4,0. The code -2
    // is passed through as it is.
    aData->values.emplace_back (1, vi::IGESSchema_GenericData::Value (int32_t (-7)));
    aData->values.emplace_back (2, vi::IGESSchema_GenericData::Value (1.5));
    aData->values.emplace_back (3, vi::IGESSchema_GenericData::Value (velto::Base_String::StringType ("EUR")));
    aData->values.emplace_back (4, vi::IGESSchema_GenericData::Value (IGESTest::EntityPtr (aLine)));
    aData->values.emplace_back (4, vi::IGESSchema_GenericData::Value (IGESTest::EntityPtr()));
    aData->values.emplace_back (-2, vi::IGESSchema_GenericData::Value (int32_t (0)));
    boost::intrusive_ptr<vi::IGESSchema_EdgeList> anEdges (new vi::IGESSchema_EdgeList());
    anEdges->curves = { aLine, IGESTest::EntityPtr() };
    anEdges->startVertexLists = { nullptr, nullptr };
    // Indices count from 0 in memory and from 1 in the file, with -1 for none: 0 is written as 1,
    // -1 as 0 and 4 as 5. Null vertex lists are written as 0.
    anEdges->startVertexIndices = { 0, -1 };
    anEdges->endVertexLists = { nullptr, nullptr };
    anEdges->endVertexIndices = { 1, 4 };
    boost::intrusive_ptr<vi::IGESSchema_Loop> aLoop (new vi::IGESSchema_Loop());
    aLoop->edgeTypes = { 0, 1 };
    aLoop->edges = { anEdges, aLine };
    aLoop->edgeIndices = { 0, -1 };
    aLoop->orientationFlags = { 1, 0 };
    // The flags and the parameter curves of an edge are written as pairs after their count. The
    // first edge has none and ends in 0; the second ends in 2,0,1,1,1, which is two pairs: flag 0
    // with curve 1, then flag 1 with curve 1.
    aLoop->isoparametricFlags = { {}, { 0, 1 } };
    aLoop->parameterCurves = { {}, { aLine, aLine } };
    boost::intrusive_ptr<vi::IGESSchema_Plane> aPlane (new vi::IGESSchema_Plane());
    aPlane->coefficients = { { 0.0, 0.0, 1.0, 5.0 } };
    aPlane->boundingCurve = aLine;
    aLine->nameProperty = aName;
    // aData already holds aLine as a value, so this closes a cycle of counted references. It has
    // to be opened again at the end of the test, or neither object would be released.
    aLine->properties = { aData, aData };
    aModel->Insert (1, aLine);
    aModel->Insert (3, aName);
    aModel->Insert (5, aData);
    aModel->Insert (7, anEdges);
    aModel->Insert (9, aLoop);
    aModel->Insert (11, aPlane);

    EXPECT_EQ (ParametersOf (aName, nullptr, aModel), "406,1,4HBOLT;");
    EXPECT_EQ (ParametersOf (aData, nullptr, aModel), "406,1,1HP,6,1,-7,2,1.5,3,3HEUR,4,1,4,0,-2,0;");
    // After the six coordinates come 0 and then the property list: its count 3, the name property
    // 3 first, and 5 twice, since a repeated property is kept.
    EXPECT_EQ (ParametersOf (aLine, nullptr, aModel), "110,0.0,0.0,0.0,0.0,0.0,0.0,0,3,3,5,5;");
    EXPECT_EQ (ParametersOf (anEdges, nullptr, aModel), "504,2,1,0,1,0,2,0,0,0,0,5;");
    EXPECT_EQ (ParametersOf (aLoop, nullptr, aModel), "508,2,0,7,1,1,0,1,1,0,0,2,0,1,1,1;");
    // A plane of form 0 writes no bounding curve; its symbol is 0.0.
    EXPECT_EQ (ParametersOf (aPlane, nullptr, aModel), "108,0.0,0.0,1.0,5.0,0,0.0,0.0,0.0,0.0;");
    // With form 1 the same plane writes its bounding curve, here the line with number 1.
    aPlane->formNumber = 1;
    EXPECT_EQ (ParametersOf (aPlane, nullptr, aModel), "108,0.0,0.0,1.0,5.0,1,0.0,0.0,0.0,0.0;");

    boost::intrusive_ptr<vi::IGESSchema_CopiousData> aSextuples (new vi::IGESSchema_CopiousData());
    aSextuples->formNumber = 3;
    aSextuples->interpretationFlag = 3;
    aSextuples->coordinates = { 1.0, 2.0, 3.0, 4.0, 5.0, 6.0 };
    // One vector for two points: the count 2 comes from the six coordinates, and the second point
    // gets a zero vector.
    aSextuples->vectors = { 0.0, 0.0, 1.0 };
    // Points from the coordinates, vectors from the vectors (zero past them).
    EXPECT_EQ (ParametersOf (aSextuples), "106,3,2,1.0,2.0,3.0,0.0,0.0,1.0,4.0,5.0,6.0,0.0,0.0,0.0;");
    boost::intrusive_ptr<vi::IGESSchema_CopiousData> aPairs (new vi::IGESSchema_CopiousData());
    aPairs->formNumber = 1;
    aPairs->interpretationFlag = 1;
    aPairs->coordinates = { 1.0, 2.0, 3.0, 4.0 };
    EXPECT_EQ (ParametersOf (aPairs), "106,1,2,0.0,1.0,2.0,3.0,4.0;");   // no common z: 0.0
    // formNumber stays 1, so the writer is still the one for key 10601, while the count follows
    // the flag: 7 / 3 = 2 triples. The seventh coordinate is written all the same.
    aPairs->interpretationFlag = 2;
    aPairs->coordinates = { 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0 };
    EXPECT_EQ (ParametersOf (aPairs), "106,2,2,1.0,2.0,3.0,4.0,5.0,6.0,7.0;");
    aLine->properties.clear(); // the line and its property refer to each other
}

//! An entity whose lists disagree, and what the refusal names.
struct Refusal
{
    const char*         Name;
    IGESTest::EntityPtr Entity;
    // Reason is searched for as a part of the log text, so it holds just the words that tell this
    // refusal from the others.
    const char*         Reason;
};

// Each case breaks one rule between the lists of an entity and keeps the lists named before it
// consistent, so that the logged reason is the expected one.
TEST (IGESWriter_WritersTest, EntitiesWhoseListsDisagree)
{
    std::vector<Refusal> aCases;
    {
        boost::intrusive_ptr<vi::IGESSchema_BSplineCurve> e (new vi::IGESSchema_BSplineCurve());
        // K is the number of weights less one, so an empty list gives 0 - 1 = -1.
        aCases.push_back ({ "curve without weights", e, "count K would be -1" });
    }
    {
        boost::intrusive_ptr<vi::IGESSchema_BSplineCurve> e (new vi::IGESSchema_BSplineCurve());
        e->degree = 1;
        // Two weights give K = 1, and with degree 1 the knots have to number K + 1 + 2 = 4, as
        // they do. Only the control points fall short.
        e->knots = { 0.0, 0.0, 1.0, 1.0 };
        e->weights = { 1.0, 1.0 };
        e->controlPoints = { { { 0.0, 0.0, 0.0 } } };
        aCases.push_back ({ "fewer control points than weights", e, "controlPoints holds 1" });
    }
    {
        boost::intrusive_ptr<vi::IGESSchema_BSplineSurface> e (new vi::IGESSchema_BSplineSurface());
        e->degreeU = e->degreeV = 1;
        // Four knots at degree 1 make two poles in each direction, so 2 * 2 = 4 control points and
        // 4 weights are due; one weight is missing.
        e->knotsU = e->knotsV = { 0.0, 0.0, 1.0, 1.0 };
        e->weights = { 1.0, 1.0, 1.0 };
        e->controlPoints.resize (4);
        aCases.push_back ({ "surface weights", e, "weights holds 3" });
    }
    {
        boost::intrusive_ptr<vi::IGESSchema_ManifoldSolid> e (new vi::IGESSchema_ManifoldSolid());
        aCases.push_back ({ "solid without shells", e, "shells holds 0" });
    }
    {
        boost::intrusive_ptr<vi::IGESSchema_ManifoldSolid> e (new vi::IGESSchema_ManifoldSolid());
        e->shells.resize (2);
        e->orientationFlags = { 1 };
        aCases.push_back ({ "solid without a flag per shell", e, "orientationFlags holds 1" });
    }
    {
        boost::intrusive_ptr<vi::IGESSchema_Shell> e (new vi::IGESSchema_Shell());
        e->faces.resize (3);
        e->orientationFlags = { 1, 1 };
        aCases.push_back ({ "shell with fewer flags than faces", e, "orientationFlags holds 2" });
    }
    {
        boost::intrusive_ptr<vi::IGESSchema_SplineCurve> e (new vi::IGESSchema_SplineCurve());
        // N segments need N + 1 break points, so a single one gives N = 0.
        e->breakPoints = { 0.0 };
        aCases.push_back ({ "spline with one break point", e, "count N would be 0, below 1" });
    }
    {
        boost::intrusive_ptr<vi::IGESSchema_SplineCurve> e (new vi::IGESSchema_SplineCurve());
        // Three break points make two segments, and each axis needs one coefficient set per
        // segment; z has one.
        e->breakPoints = { 0.0, 1.0, 2.0 };
        e->xCoefficients.resize (2);
        e->yCoefficients.resize (2);
        e->zCoefficients.resize (1);
        aCases.push_back ({ "short coefficient list", e, "zCoefficients holds 1" });
    }
    {
        boost::intrusive_ptr<vi::IGESSchema_SplineSurface> e (new vi::IGESSchema_SplineSurface());
        e->uBreakPoints = { 0.0, 1.0 };
        // One interval in u and two in v: each axis needs one row of two patches, and the row for
        // z holds one.
        e->vBreakPoints = { 0.0, 1.0, 2.0 };
        e->xCoefficients = { { {}, {} } };
        e->yCoefficients = { { {}, {} } };
        e->zCoefficients = { { {} } };
        aCases.push_back ({ "short patch row", e, "zCoefficients holds 1" });
    }
    {
        boost::intrusive_ptr<vi::IGESSchema_TrimmedSurface> e (new vi::IGESSchema_TrimmedSurface());
        // One slot of the boundary list belongs to the outer boundary and is not counted in N2, so
        // an empty list gives 0 - 1 = -1.
        aCases.push_back ({ "trimmed surface without its outer slot", e, "count N2 would be -1" });
    }
    for (const Refusal& aCase : aCases) {
        // A new capture for each case, so that the message of an earlier case cannot satisfy the
        // checks of a later one.
        IGESTest::LogCapture aLog (velto::Base_Logger::ERROR);
        bool isFailed = false;
        const std::string aText = ParametersOf (aCase.Entity, &isFailed);
        EXPECT_TRUE (isFailed) << aCase.Name;
        // A refused entity keeps its type number and the record delimiter but none of its
        // parameters.
        EXPECT_EQ (aText, std::to_string (aCase.Entity->EntityTypeNumber()) + ";") << aCase.Name;
        // The number is 1 because ParametersOf puts an entity that comes without a model into one
        // of its own under that number.
        EXPECT_NE (aLog.Text().find ("Entity #1 (type " + std::to_string (aCase.Entity->EntityTypeNumber())), std::string::npos)
            << aCase.Name << ": " << aLog.Text();
        EXPECT_NE (aLog.Text().find (aCase.Reason), std::string::npos) << aCase.Name << ": " << aLog.Text();
    }
}

} // namespace
