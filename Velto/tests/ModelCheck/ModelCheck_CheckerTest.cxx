// The B-rep checker: the walk over occurrences, the indexes and ids, the
// options' life cycle, cancellation, the same results with and without
// concurrency on real shapes, and the fixer.

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelCheck_BRepChecker.hxx>
#include <ModelCheck_BRepFixer.hxx>
#include <ModelCheck_TestShapes.hxx>
#include <ModelCheck_XmlReportGenerator.hxx>
#include <ModelCheck_ContinuityProblem.hxx>
#include <ModelCheck_IntersectionProblem.hxx>
#include <ModelCheck_OverlapProblem.hxx>
#include <ModelCheck_ProblemVisitor.hxx>
#include <ModelCheck_SizeProblem.hxx>
#include <ModelCheck_ToleranceProblem.hxx>
#include <ModelCheck_TopologyProblem.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Shape.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_ListIteratorOfListOfCurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Plane.hxx>
#include <gp_Pln.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <ShapeFix_Shape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using velto::ModelCheck_BRepChecker;
using velto::ModelCheck_ErrorLevel;
using velto::ModelCheck_ProblemType;

namespace {

//! The values of a problem that a report shows, as text.
class ModelCheck_CheckerTest_Values : public velto::ModelCheck_ProblemVisitor
{
public:
    // The Visit overloads append to the same stream, and Accept picks one by the problem's actual
    // class. The leading word keeps two kinds of problem apart when their numbers happen to match.
    void Visit (const velto::ModelCheck_ContinuityProblem& theProblem) const override
    {
        myText << "continuity " << static_cast<int> (theProblem.Continuity());
    }
    void Visit (const velto::ModelCheck_EdgeToleranceProblem& theProblem) const override
    {
        myText << "edge tolerance " << theProblem.StoredTolerance() << " segments " << theProblem.Segments().size();
    }
    void Visit (const velto::ModelCheck_IntersectionProblem& theProblem) const override
    {
        myText << "points " << theProblem.Points().size();
    }
    void Visit (const velto::ModelCheck_OverlapProblem& theProblem) const override
    {
        myText << "overlap " << theProblem.ReqDistance() << " segments " << theProblem.Segments().size();
    }
    void Visit (const velto::ModelCheck_SizeProblem& theProblem) const override
    {
        myText << "size " << theProblem.ReqSize() << " " << theProblem.ActualSize();
    }
    void Visit (const velto::ModelCheck_TopologyProblem& theProblem) const override
    {
        myText << "topology " << static_cast<int> (theProblem.Reason());
    }
    void Visit (const velto::ModelCheck_VertexToleranceProblem& theProblem) const override
    {
        myText << "vertex tolerance " << theProblem.ReqTolerance() << " " << theProblem.StoredTolerance();
    }
    // Mutable because the visitor interface declares Visit as const, while the overloads have to
    // write here.
    mutable std::ostringstream myText;
};

//! Every stored problem as (shape id, type, level, values), sorted.
std::vector<std::string> ModelCheck_CheckerTest_Results (const ModelCheck_BRepChecker& theChecker)
{
    // Turns the checker's findings into plain text, so that results of separate checkers, which
    // hold separate problem objects, can be compared with ==.
    std::vector<std::string> aResults;
    for (const TopoDS_Shape& aShape : theChecker.ProblematicShapes()) {
        for (const auto& aProblem : theChecker.Problems (aShape)) {
            ModelCheck_CheckerTest_Values aValues;
            // The stream's default of 6 significant digits would hide small numeric differences
            // between two runs. With 12, values must agree to about that many digits to give equal
            // text.
            aValues.myText.precision (12);
            aProblem->Accept (aValues);
            std::ostringstream aText;
            // The id stands for the shape here. It depends on the numbering of the checked shape
            // and not on addresses, so it is comparable between checkers given the same shape.
            aText << theChecker.FindID (aShape) << " " << static_cast<int> (aProblem->Type()) << " "
                  << static_cast<int> (aProblem->Level()) << " " << aValues.myText.str();
            aResults.push_back (aText.str());
        }
    }
    // Problems may be stored in a different order when tools run concurrently. Sorting leaves just
    // the content to compare, and duplicates stay in the list, so a problem reported twice still
    // shows as a difference.
    std::sort (aResults.begin(), aResults.end());
    return aResults;
}

//! The kit's concurrency setting for the checkers made meanwhile.
class ModelCheck_CheckerTest_Concurrency
{
public:
    // Create this before the checker it should affect. The old value is read in the initializer,
    // ahead of the write in the body, or there would be nothing to restore.
    explicit ModelCheck_CheckerTest_Concurrency (bool theOn)
        : myOld (velto::Base_Settings::Default()->BoolValue (velto::Base_Settings::Common_ConcurrentMode, true))
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, theOn);
    }
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test early.
    // Otherwise the changed global setting would leak into later tests of the process.
    ~ModelCheck_CheckerTest_Concurrency()
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, myOld);
    }

private:
    bool myOld;
};

//! Cancels the status it observes once it has seen some progress.
class ModelCheck_CheckerTest_Canceller : public velto::Base_ProgressStatus::Observer
{
public:
    void ChangedValue (const velto::Base_ProgressStatus& theStatus) override
    {
        // Waiting for a value above 5 lets the check get under way first, so the cancellation hits
        // a running check and not one that has yet to start. Later notifications above the
        // threshold simply cancel again.
        if (theStatus.Value() > 5.f) {
            theStatus.Cancel();
        }
    }
    void Completed (const velto::Base_ProgressStatus&) override {}
};

//! The analyzer's status of a sub-shape, on its own or in any context.
bool ModelCheck_CheckerTest_HasStatus (const BRepCheck_Analyzer& theAnalyzer, const TopoDS_Shape& theShape, BRepCheck_Status theStatus)
{
    // Gathers statuses from two places: the list for the shape alone and the lists kept per
    // containing shape. A missing curve on a surface or a wire crossing itself is recorded in the
    // context of a face, so the first list alone would miss both.
    const Handle (BRepCheck_Result)& aResult = theAnalyzer.Result (theShape);
    // A shape the analyzer holds no result for counts as not having the status.
    if (aResult.IsNull()) {
        return false;
    }
    bool isFound = false;
    for (const BRepCheck_Status aStatus : aResult->Status()) {
        isFound = isFound || aStatus == theStatus;
    }
    for (aResult->InitContextIterator(); aResult->MoreShapeInContext(); aResult->NextShapeInContext()) {
        for (const BRepCheck_Status aStatus : aResult->StatusOnShape()) {
            isFound = isFound || aStatus == theStatus;
        }
    }
    return isFound;
}

} // namespace

TEST (ModelCheck_CheckerTest, ResultsIndexesAndIds)
{
    // Before the first check the lookups answer 0 and a null shape instead of throwing. A null
    // input makes Check return false.
    ModelCheck_BRepChecker aChecker;
    EXPECT_EQ (aChecker.FindID (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()), 0u);
    EXPECT_TRUE (aChecker.FindShape (1).IsNull());
    EXPECT_FALSE (aChecker.Check (TopoDS_Shape()));

    const TopoDS_Shape anOpen = ModelCheckTest::OpenSolid();
    ASSERT_TRUE (aChecker.Check (anOpen));
    EXPECT_TRUE (aChecker.Shape().IsSame (anOpen));
    ASSERT_TRUE (aChecker.HasProblems());
    // ASSERT is needed here, because the next line takes front() of the problem list, which must
    // not be empty.
    ASSERT_EQ (aChecker.NumberOfProblems (anOpen), 1u);
    EXPECT_EQ (aChecker.Problems (anOpen).front()->Type(), ModelCheck_ProblemType::Topology);
    // Shapes are found whatever their orientation.
    EXPECT_EQ (aChecker.NumberOfProblems (anOpen.Reversed()), 1u);

    // Ids follow the kernel's numbering of the checked shape.
    TopTools_IndexedMapOfShape aMap;
    // MapShapes numbers from 1 with the root first, and gives a sub-shape shared by several
    // parents one index. The checked shape therefore has id 1, and 0 is free to mean "not found".
    TopExp::MapShapes (anOpen, aMap);
    for (int i = 1; i <= aMap.Extent(); ++i) {
        EXPECT_EQ (aChecker.FindID (aMap (i)), static_cast<size_t> (i));
        EXPECT_TRUE (aChecker.FindShape (static_cast<size_t> (i)).IsSame (aMap (i)));
    }
    EXPECT_EQ (aChecker.FindID (anOpen), 1u);
    // Ids just outside the valid range on both sides, and one far beyond it. The low 32 bits of 1
    // << 40 are all zero, so a lookup that narrowed the id to an int would mistake it for 0.
    for (size_t anId : { size_t (0), static_cast<size_t> (aMap.Extent() + 1), size_t (1) << 40 }) {
        EXPECT_TRUE (aChecker.FindShape (anId).IsNull()) << anId;
    }
    EXPECT_EQ (aChecker.FindID (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()), 0u);

    // Every stored problem sits under its own level, sorted by type.
    size_t aByLevel = 0;
    for (ModelCheck_ErrorLevel aLevel : { ModelCheck_ErrorLevel::Error, ModelCheck_ErrorLevel::Warning1, ModelCheck_ErrorLevel::Warning2,
                                          ModelCheck_ErrorLevel::Warning3, ModelCheck_ErrorLevel::Warning4 }) {
        // A known level without problems gives an empty list and does not throw: the loop asks for
        // all five levels although few of them need have an entry.
        EXPECT_EQ (aChecker.NumberOfProblems (aLevel), aChecker.Problems (aLevel).size());
        for (const auto& anEntry : aChecker.Problems (aLevel)) {
            EXPECT_EQ (anEntry.second.second->Level(), aLevel);
            EXPECT_EQ (anEntry.second.second->Type(), anEntry.first);
        }
        aByLevel += aChecker.NumberOfProblems (aLevel);
    }
    size_t aByShape = 0;
    for (const TopoDS_Shape& aShape : aChecker.ProblematicShapes()) {
        aByShape += aChecker.NumberOfProblems (aShape);
    }
    // Problems are reachable by shape and by level. Equal totals show that neither index misses a
    // problem the other one counts.
    EXPECT_EQ (aByLevel, aByShape);

    // Problems throws for a shape that has none, so callers ask NumberOfProblems first, as the
    // tests below do.
    EXPECT_THROW (aChecker.Problems (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()), std::out_of_range);
    EXPECT_THROW (aChecker.Problems (static_cast<ModelCheck_ErrorLevel> (2)), std::out_of_range);

    // A null shape changes nothing; a second check finds the same.
    const std::vector<std::string> aFirst = ModelCheck_CheckerTest_Results (aChecker);
    // The rejected null shape must leave the earlier results in place, which the comparison with
    // the saved text confirms.
    EXPECT_FALSE (aChecker.Check (TopoDS_Shape()));
    EXPECT_EQ (ModelCheck_CheckerTest_Results (aChecker), aFirst);
    ASSERT_TRUE (aChecker.Check (anOpen));
    // A repeated check replaces the old results. Were they added to, every line of the text would
    // appear twice and the vectors would differ.
    EXPECT_EQ (ModelCheck_CheckerTest_Results (aChecker), aFirst);

    // A lone vertex: its own id, nothing wrong.
    const TopoDS_Vertex aVertex = BRepBuilderAPI_MakeVertex (gp_Pnt (1., 2., 3.)).Vertex();
    // The same checker now takes another shape, so the problems and ids of the open solid have to
    // be gone: id 1 names the vertex.
    ASSERT_TRUE (aChecker.Check (aVertex));
    EXPECT_FALSE (aChecker.HasProblems());
    EXPECT_EQ (aChecker.FindID (aVertex), 1u);
    EXPECT_TRUE (aChecker.FindShape (1).IsSame (aVertex));
}

// The tools are built from the options when they were last handed over:
// a change through a kept copy waits for SetOptions.
TEST (ModelCheck_CheckerTest, OptionsLifeCycle)
{
    const TopoDS_Shape             anOpen = ModelCheckTest::OpenSolid();
    ModelCheck_BRepChecker::Options anOptions;
    ModelCheck_BRepChecker          aChecker (anOptions);
    ASSERT_TRUE (aChecker.Check (anOpen));
    EXPECT_TRUE (aChecker.HasProblems());

    // The copy and the checker's options share their state, so the new value is visible through
    // GetOptions at once. The tools already built do not follow it, and the next check still finds
    // the problem.
    anOptions.Tools (0);
    EXPECT_EQ (aChecker.GetOptions().Tools(), 0);
    ASSERT_TRUE (aChecker.Check (anOpen));
    EXPECT_TRUE (aChecker.HasProblems());

    // Without an argument, SetOptions rebuilds the tools from the options the checker already
    // holds. The mask is now 0, so no tool is left to find anything.
    aChecker.SetOptions();
    ASSERT_TRUE (aChecker.Check (anOpen));
    EXPECT_FALSE (aChecker.HasProblems());

    ModelCheck_BRepChecker::Options aTopology;
    // The argument is a bit mask of tools. With 32 alone the topology tool runs, and it is the one
    // that reports the open solid.
    aTopology.Tools (32);
    aChecker.SetOptions (aTopology);
    ASSERT_TRUE (aChecker.Check (anOpen));
    ASSERT_EQ (aChecker.NumberOfProblems (anOpen), 1u);

    // Counts too large for a useful check are clamped, and said so.
    ModelCheck_BRepChecker::Options aHuge;
    // The mask 4 | 16 turns on the overlap and the tolerance tool, and each of them gets a count
    // of about 1.1e12 against a limit of 100000. That makes two messages, one per tool.
    aHuge.Tools (4 | 16).OverlapControlPoints (uint64_t (1) << 40).ToleranceControlPoints (uint64_t (1) << 40);
    ModelCheck_BRepChecker aClamped (aHuge);
    // The capture starts after the checker is constructed, so the two messages have to come from
    // the Check call below.
    VeltoTest::LogCapture  aLog;
    EXPECT_TRUE (aClamped.Check (BRepBuilderAPI_MakeVertex (gp_Pnt()).Vertex()));
    EXPECT_EQ (aLog.Count ("clamped to 100000"), 2u);
}

// A cancelled check reports failure and keeps what it found.
TEST (ModelCheck_CheckerTest, Cancel)
{
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    // Twenty rounds of two solids give 40 children. That is enough work for the progress to pass
    // the canceller's threshold well before the check is done.
    for (int i = 0; i < 20; ++i) {
        aBuilder.Add (aCompound, ModelCheckTest::OpenSolid().Moved (gp_Trsf()));
        aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (gp_Pnt (100. * i, 0., 0.), 1., 1., 1.).Shape());
    }
    for (bool isConcurrent : { false, true }) {
        // Declared before the checker, so the setting is in force while the checker is built and
        // is restored after the checker is destroyed.
        const ModelCheck_CheckerTest_Concurrency aSetting (isConcurrent);
        ModelCheck_BRepChecker                   aChecker;
        ModelCheck_CheckerTest_Canceller         aCanceller;
        aChecker.ProgressStatus().Register (aCanceller, 0.f, 0);
        EXPECT_FALSE (aChecker.Check (aCompound)) << isConcurrent;
        EXPECT_TRUE (aChecker.ProgressStatus().WasCanceled());
        // The canceller is declared after the checker and so is destroyed first. Unregistering
        // here keeps the checker's status from holding an observer that no longer exists. The
        // EXPECTs above do not return, so this line is reached even when they fail.
        aChecker.ProgressStatus().Unregister (aCanceller);
    }
}

class ModelCheck_CheckerFilesTest : public ::testing::TestWithParam<std::string>
{};

// Concurrency on and off find the same problems on the same shapes, run
// after run.
TEST_P (ModelCheck_CheckerFilesTest, SameResultsWithAndWithoutConcurrency)
{
    TopoDS_Shape      aShape;
    const std::string aPath = VeltoTest::DataPath (GetParam());
    // Tests for the suffix, which has 5 characters: in "brep/Ball.brep" the match is at 9, and 14
    // - 5 is 9. The folder name does not match, as it has no dot. A STEP name gives npos, which
    // differs from its size minus 5.
    if (GetParam().rfind (".brep") == GetParam().size() - 5) {
        BRep_Builder aBuilder;
        ASSERT_TRUE (BRepTools::Read (aShape, aPath.c_str(), aBuilder));
    } else {
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
        aReader.TransferRoots();
        // OneShape gives the single transferred root itself, or a compound when the file has
        // several roots, so one Check covers the whole file.
        aShape = aReader.OneShape();
    }
    ASSERT_FALSE (aShape.IsNull());
    // A numbering made apart from the checker, to hold the checker's ids against.
    TopTools_IndexedMapOfShape anIds;
    TopExp::MapShapes (aShape, anIds);
    std::vector<std::string> aResults[3];
    for (int aRun = 0; aRun < 3; ++aRun) {
        // Run 0 is sequential, runs 1 and 2 are concurrent. A fresh checker is made in each run,
        // after the setting is changed.
        const ModelCheck_CheckerTest_Concurrency aSetting (aRun != 0);
        ModelCheck_BRepChecker                   aChecker;
        ASSERT_TRUE (aChecker.Check (aShape));
        aResults[aRun] = ModelCheck_CheckerTest_Results (aChecker);
        for (const TopoDS_Shape& aProblematic : aChecker.ProblematicShapes()) {
            EXPECT_EQ (aChecker.FindID (aProblematic), static_cast<size_t> (anIds.FindIndex (aProblematic)));
        }
    }
    // Comparing run 1 with run 0 shows what concurrency changes. Comparing run 2 with run 1 shows
    // results that vary between two concurrent runs.
    EXPECT_EQ (aResults[1], aResults[0]);
    EXPECT_EQ (aResults[2], aResults[1]);
}

INSTANTIATE_TEST_SUITE_P (SharedFiles, ModelCheck_CheckerFilesTest,
                          ::testing::Values ("brep/Ball.brep", "brep/Bottom.brep", "brep/bottle.brep", "brep/face1.brep",
                                             "brep/wedge_ok.brep", "step/linkrods.step", "step/screw.step",
                                             "step/PQFP-240_32.1x32.1mm_P0.5mm.step"),
                          [] (const ::testing::TestParamInfo<std::string>& theInfo) {
                              // GoogleTest accepts letters, digits and underscores in parameter
                              // names, so the slashes, dots and hyphens of the paths are replaced:
                              // "brep/Ball.brep" becomes "brep_Ball_brep". The names must stay
                              // distinct after this, which matters when adding a file.
                              std::string aName = theInfo.param;
                              for (char& aChar : aName) {
                                  aChar = std::isalnum (static_cast<unsigned char> (aChar)) ? aChar : '_';
                              }
                              return aName;
                          });

// After healing, the kernel's analyzer judges the shape as it judges the
// kernel's own healing of it, and the volume stays.
TEST (ModelCheck_CheckerTest, Fixer)
{
    velto::ModelCheck_BRepFixer aFixer;
    velto::ModelData_Shape      aNull;
    EXPECT_FALSE (aFixer.Fix (aNull));
    velto::ModelData_BRepRepresentation aNullRepresentation;
    EXPECT_FALSE (aFixer.Fix (aNullRepresentation));

    TopoDS_Shape aBottle;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aBottle, VeltoTest::DataPath ("brep/bottle.brep").c_str(), aBuilder));
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    // The compound joins a solid from a file with one that is known to be open, so the healing has
    // more than one kind of input.
    aBuilder.Add (aCompound, aBottle);
    aBuilder.Add (aCompound, ModelCheckTest::OpenSolid());

    ShapeFix_Shape aKernelFix (aCompound);
    aKernelFix.Perform();
    // The verdict on the kernel's own healing is the expected value. The healed compound need not
    // be valid, since the fixer just has to reach the same verdict.
    const bool isKernelValid = BRepCheck_Analyzer (aKernelFix.Shape()).IsValid();

    GProp_GProps aBefore;
    BRepGProp::VolumeProperties (aCompound, aBefore);
    velto::ModelData_Shape aShape (aCompound);
    // Fix works in place: the healed geometry is read back from the same object below.
    ASSERT_TRUE (aFixer.Fix (aShape));
    const TopoDS_Shape& aHealed = aShape;
    EXPECT_EQ (BRepCheck_Analyzer (aHealed).IsValid(), isKernelValid);
    GProp_GProps anAfter;
    BRepGProp::VolumeProperties (aHealed, anAfter);
    // The tolerance is relative to the volume: a volume of 1000 may change by 1e-6.
    EXPECT_NEAR (anAfter.Mass(), aBefore.Mass(), 1e-9 * std::abs (aBefore.Mass()));
    // A compound comes back as a body list.
    EXPECT_EQ (aShape.Type(), velto::ModelData_ST_BodyList);

    // The same input again, this time through the fixer's overload for a representation. It starts
    // from the unhealed compound, not from the result above.
    velto::ModelData_BRepRepresentation aRepresentation (aCompound);
    ASSERT_TRUE (aFixer.Fix (aRepresentation));
    EXPECT_EQ (BRepCheck_Analyzer (static_cast<const TopoDS_Shape&> (aRepresentation.Get())).IsValid(), isKernelValid);
}

// Broken shapes through the whole checker, beside the kernel's analyzer.
TEST (ModelCheck_CheckerTest, BrokenShapesAgainstTheAnalyzer)
{
    // The bottle without curves on its non-planar faces: the check completes,
    // and the tolerance tool has nothing to compare on those faces.
    TopoDS_Shape aBottle;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aBottle, VeltoTest::DataPath ("brep/bottle.brep").c_str(), aBuilder));
    // Removed from the edges' representations, with the meshes' polygons
    // (the analyzer raises on polygons whose curve on the face is gone).
    TopTools_IndexedMapOfShape aStripped;
    for (TopExp_Explorer aFace (aBottle, TopAbs_FACE); aFace.More(); aFace.Next()) {
        const TopoDS_Face& aCurrent = TopoDS::Face (aFace.Current());
        // Planar faces are left alone because the kernel can compute an edge's curve on a plane by
        // projection, so an absent one is not an error there.
        if (BRep_Tool::Surface (aCurrent)->IsKind (STANDARD_TYPE (Geom_Plane))) {
            continue;
        }
        TopLoc_Location aLocation;
        // The overload with a location returns the surface as stored. The one used above applies
        // the location and may return a transformed copy, which IsCurveOnSurface would not
        // recognise, as it compares surface handles.
        const Handle (Geom_Surface)& aSurface = BRep_Tool::Surface (aCurrent, aLocation);
        for (TopExp_Explorer anEdge (aCurrent, TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
            const TopoDS_Edge& anOne = TopoDS::Edge (anEdge.Current());
            // The list belongs to the TShape, so an edit here reaches all occurrences of the edge,
            // including those in neighbouring faces.
            BRep_ListOfCurveRepresentation& aCurves = Handle (BRep_TEdge)::DownCast (anOne.TShape())->ChangeCurves();
            // Curve representations store the surface's location relative to the edge. When the
            // face and the edge have the same location, the result is the identity.
            const TopLoc_Location aFaceLocation = aLocation.Predivided (anOne.Location());
            // The loop header has no step because Remove already moves the iterator to the
            // following item. Calling Next as well would skip an entry.
            for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aCurves); anIt.More();) {
                if (anIt.Value()->IsCurveOnSurface (aSurface, aFaceLocation) || anIt.Value()->IsPolygonOnTriangulation()) {
                    aCurves.Remove (anIt);
                } else {
                    anIt.Next();
                }
            }
            // The map keeps an edge once, even if two curved faces share it or it is a seam met
            // twice in one face.
            aStripped.Add (anOne);
        }
    }
    // Without this, a bottle read with planar faces alone would let the loops below pass with
    // nothing to look at.
    ASSERT_GT (aStripped.Extent(), 0);
    BRepTools::Clean (aBottle);
    BRepCheck_Analyzer anAnalyzer (aBottle);
    EXPECT_FALSE (anAnalyzer.IsValid());
    bool hasNoCurve = false;
    // One edge with the status is enough. The test does not claim it for all the stripped edges.
    for (int i = 1; i <= aStripped.Extent(); ++i) {
        hasNoCurve = hasNoCurve || ModelCheck_CheckerTest_HasStatus (anAnalyzer, aStripped (i), BRepCheck_NoCurveOnSurface);
    }
    EXPECT_TRUE (hasNoCurve);
    ModelCheck_BRepChecker::Options aTolerance;
    // The mask 16 runs the tolerance tool alone, which is why any other problem class on these
    // edges fails the cast check below.
    aTolerance.Tools (16);
    ModelCheck_BRepChecker aChecker (aTolerance);
    ASSERT_TRUE (aChecker.Check (aBottle));
    for (int i = 1; i <= aStripped.Extent(); ++i) {
        if (aChecker.NumberOfProblems (aStripped (i)) == 0) {
            continue;
        }
        for (const auto& aProblem : aChecker.Problems (aStripped (i))) {
            const auto anEdgeProblem = std::dynamic_pointer_cast<velto::ModelCheck_EdgeToleranceProblem> (aProblem);
            ASSERT_TRUE (anEdgeProblem);
            // Only where a curve on a face is left: the planar ones.
            EXPECT_TRUE (BRep_Tool::Surface (anEdgeProblem->Face())->IsKind (STANDARD_TYPE (Geom_Plane)));
        }
    }

    // A cone's apex is a degenerated edge: nothing to report, and valid.
    const TopoDS_Shape aCone = BRepPrimAPI_MakeCone (2., 0., 3.).Shape();
    EXPECT_TRUE (BRepCheck_Analyzer (aCone).IsValid());
    ModelCheck_BRepChecker::Options aSizeAndTopology;
    aSizeAndTopology.Tools (8 | 32);
    ModelCheck_BRepChecker aConeChecker (aSizeAndTopology);
    ASSERT_TRUE (aConeChecker.Check (aCone));
    EXPECT_FALSE (aConeChecker.HasProblems());

    // A bow-tie face: the analyzer says its wire crosses itself, the checker
    // finds the crossing on that wire.
    BRepBuilderAPI_MakePolygon aPolygon (gp_Pnt (0, 0, 0), gp_Pnt (10, 10, 0), gp_Pnt (10, 0, 0), gp_Pnt (0, 10, 0), true);
    const TopoDS_Face aBowTie = BRepBuilderAPI_MakeFace (gp_Pln(), aPolygon.Wire()).Face();
    // The face was built from one wire, so its first child is that wire. Problems are looked up by
    // it whatever its orientation in the face.
    const TopoDS_Shape       aWire = TopoDS_Iterator (aBowTie).Value();
    const BRepCheck_Analyzer aBowTieAnalyzer (aBowTie);
    EXPECT_TRUE (ModelCheck_CheckerTest_HasStatus (aBowTieAnalyzer, aWire, BRepCheck_SelfIntersectingWire));
    ModelCheck_BRepChecker::Options anIntersection;
    anIntersection.Tools (2);
    ModelCheck_BRepChecker aBowTieChecker (anIntersection);
    ASSERT_TRUE (aBowTieChecker.Check (aBowTie));
    ASSERT_EQ (aBowTieChecker.NumberOfProblems (aWire), 1u);
    const auto aCrossing = std::dynamic_pointer_cast<velto::ModelCheck_IntersectionProblem> (aBowTieChecker.Problems (aWire).front());
    ASSERT_TRUE (aCrossing);
    for (const velto::ModelData_Point& aPoint : aCrossing->Points()) {
        EXPECT_LT (static_cast<const gp_Pnt&> (aPoint).Distance (gp_Pnt (5., 5., 0.)), 1e-7);
    }
}

// Shapes damaged at random (curves on faces removed, tolerances and vertices
// moved) are checked and reported without a crash or an escaping error.
TEST (ModelCheck_CheckerTest, RandomDamage)
{
    for (const char* aFile : { "brep/bottle.brep", "brep/Ball.brep", "brep/wedge_ok.brep" }) {
        // Three files with three fixed seeds make nine cases. The trace adds file and seed to a
        // failure message, so that the case can be repeated.
        for (unsigned aSeed = 1; aSeed <= 3; ++aSeed) {
            SCOPED_TRACE (std::string (aFile) + " seed " + std::to_string (aSeed));
            TopoDS_Shape aShape;
            BRep_Builder aBuilder;
            ASSERT_TRUE (BRepTools::Read (aShape, VeltoTest::DataPath (aFile).c_str(), aBuilder));
            // Meshes go first, since the damage below removes curves that their polygons would
            // still refer to.
            BRepTools::Clean (aShape);
            std::mt19937                           aRandom (aSeed);
            std::uniform_real_distribution<double> aUnit (0., 1.);
            for (TopExp_Explorer aFace (aShape, TopAbs_FACE); aFace.More(); aFace.Next()) {
                TopLoc_Location aLocation;
                const Handle (Geom_Surface)& aSurface = BRep_Tool::Surface (TopoDS::Face (aFace.Current()), aLocation);
                for (TopExp_Explorer anEdge (aFace.Current(), TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
                    const TopoDS_Edge& anOne = TopoDS::Edge (anEdge.Current());
                    // One draw decides per visit: below 0.15 the curve on this face is removed,
                    // from 0.15 to 0.3 the tolerance is changed, and otherwise the edge is kept.
                    // An edge shared by two faces is visited twice and can suffer both.
                    const double       aDraw = aUnit (aRandom);
                    if (aDraw < 0.15) {
                        BRep_ListOfCurveRepresentation& aCurves = Handle (BRep_TEdge)::DownCast (anOne.TShape())->ChangeCurves();
                        for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aCurves); anIt.More();) {
                            if (anIt.Value()->IsCurveOnSurface (aSurface, aLocation.Predivided (anOne.Location()))) {
                                aCurves.Remove (anIt);
                            } else {
                                anIt.Next();
                            }
                        }
                    } else if (aDraw < 0.3) {
                        // Spreads the value evenly over the powers of ten from 1e-9 to 1: a draw
                        // of 0.5 gives about 3e-5. UpdateEdge keeps the larger of the old and new
                        // tolerance, so small draws have no effect.
                        aBuilder.UpdateEdge (anOne, std::pow (10., -9. + 9. * aUnit (aRandom)));
                    }
                }
            }
            // The explorer meets a shared vertex once per occurrence, so one vertex can be moved
            // several times and its shifts add up.
            for (TopExp_Explorer aVertex (aShape, TopAbs_VERTEX); aVertex.More(); aVertex.Next()) {
                if (aUnit (aRandom) < 0.2) {
                    const TopoDS_Vertex& anOne = TopoDS::Vertex (aVertex.Current());
                    const gp_Vec         aShift (aUnit (aRandom) - 0.5, aUnit (aRandom) - 0.5, aUnit (aRandom) - 0.5);
                    // One shift is at most 0.01 along each axis, and the tolerance drawn lies
                    // between 1e-9 and 0.1. The vertex may thus end up inside or outside its own
                    // tolerance.
                    aBuilder.UpdateVertex (anOne, BRep_Tool::Pnt (anOne).Translated (aShift * 0.02), std::pow (10., -9. + 8. * aUnit (aRandom)));
                }
            }
            ModelCheck_BRepChecker aChecker;
            // Two conditions in one: no exception gets out of Check, and it returns true, so
            // damage in the input counts as something to report and not as a failed check.
            EXPECT_NO_THROW (EXPECT_TRUE (aChecker.Check (aShape)));
            velto::ModelCheck_XmlReportGenerator aReport ((VeltoTest::TempDir() + "/damaged.xml").c_str());
            // Dump runs after Generate has succeeded, and each case writes over the report of the
            // one before.
            EXPECT_NO_THROW (EXPECT_TRUE (aReport.Generate (aChecker) && aReport.Dump()));
        }
    }
}

// Every sub-shape is tested once on its own and once per occurrence with
// the shapes above it: in a box each edge lies in two faces.
TEST (ModelCheck_CheckerTest, OnceOnItsOwnAndOncePerOccurrence)
{
    const TopoDS_Shape  aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    const TopoDS_Vertex aVertex = TopoDS::Vertex (TopExp_Explorer (aBox, TopAbs_VERTEX).Current());
    // Changes the vertex shared by the whole box, not a copy. The point now lies 1e-3 from the
    // ends of its edges' curves, 10000 times its tolerance of 1e-7, so each test of it yields a
    // problem.
    BRep_Builder().UpdateVertex (aVertex, BRep_Tool::Pnt (aVertex).Translated (gp_Vec (0., 0., 1e-3)), 1e-7);
    for (bool isConcurrent : { false, true }) {
        const ModelCheck_CheckerTest_Concurrency aSetting (isConcurrent);
        // Size is a test of a shape on its own: one problem per edge.
        ModelCheck_BRepChecker::Options aSize;
        // The longest edge of the box is 3, far below the required 100, so all 12 edges are too
        // small.
        aSize.Tools (8).EdgeBBoxDiagLength (100.);
        ModelCheck_BRepChecker aSizeChecker (aSize);
        ASSERT_TRUE (aSizeChecker.Check (aBox));
        // The explorer meets the 12 edges 24 times, once per face. The count must be 1 at both
        // visits: an edge tested again in its second face would show 2.
        for (TopExp_Explorer anEdge (aBox, TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
            EXPECT_EQ (aSizeChecker.NumberOfProblems (anEdge.Current()), 1u) << isConcurrent;
        }
        // A vertex's tolerance is tested under each edge occurrence: three
        // edges, each met in two faces.
        ModelCheck_BRepChecker::Options aTolerance;
        aTolerance.Tools (16);
        ModelCheck_BRepChecker aToleranceChecker (aTolerance);
        ASSERT_TRUE (aToleranceChecker.Check (aBox));
        // Occurrences of the vertex at the start or end of an edge differ in orientation but share
        // one key, so all six problems, 3 edges times 2 faces, are counted together.
        EXPECT_EQ (aToleranceChecker.NumberOfProblems (aVertex), 6u) << isConcurrent;
    }
}
