/*
 * Tests the Mefisto mesher from its size rules up to whole runs. MeshAlgo_Regular_1D limits the
 * segments on edges and MeshAlgo_MEFISTO_2D the triangles on faces; both combine a local factor,
 * applied to sizes from a Mesh_ShapeSizeProvider, with a global limit. The later tests go through
 * RunMefisto and read the result from Mesh_SMDSImpl, where myMesh holds the triangles of the run
 * and a face's record holds its indices into that mesh. The last two tests use cancellation
 * checkers to watch or stop a run through its progress status.
 */
#include <MeshTest.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <Base_IncrementalMeshTriangulator.hxx>
#include <Base_ProgressStatus.hxx>
#include <MeshAlgo_MEFISTO_2D.hxx>
#include <MeshAlgo_MefistoAlgo.hxx>
#include <MeshAlgo_MefistoFactory.hxx>
#include <MeshAlgo_MefistoMesher.hxx>
#include <MeshAlgo_Regular_1D.hxx>
#include <Mesh_ShapeSizeProvider.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_BuilderAlgo.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <TopoDS_Compound.hxx>

#include <cmath>
#include <limits>
#include <set>

namespace Mesh_MefistoTest {

using velto::MeshAlgo_MefistoFactory;
using velto::internal::MeshAlgo_MEFISTO_2D;
using velto::internal::MeshAlgo_MefistoMesher;
using velto::internal::MeshAlgo_Regular_1D;
using velto::internal::Mesh_ShapeSizeProvider;

// Gives the data back even when the run fails, so a caller can check what a failed run left;
// theOk, if given, receives the outcome. The status is passed by value, yet callers expect to see
// a cancellation on their own object, so copies of a status have to share their state.
velto::Mesh_SMDS RunMefisto (const TopoDS_Shape& theShape, const MeshAlgo_MefistoFactory::Parameters& theParameters,
                             bool* theOk = nullptr, velto::Base_ProgressStatus theStatus = velto::Base_ProgressStatus())
{
    velto::Mesh_SMDS aData;
    const bool anOk = velto::internal::MeshAlgo_MefistoAlgo (theParameters).Compute (theShape, aData, theStatus);
    if (theOk) {
        *theOk = anOk;
    }
    return aData;
}

std::shared_ptr<Mesh_ShapeSizeProvider> Sizes (const TopoDS_Shape& theShape)
{
    return std::make_shared<Mesh_ShapeSizeProvider> (theShape, Handle (NCollection_BaseAllocator)());
}

// The limits in closed form.
TEST (Mesh_MefistoTest, Limits)
{
    // A box of diagonal 500 and an edge on no face beside it.
    const double aSide = 500. / std::sqrt (3.);
    // A cube's diagonal is its side times the square root of 3, so the side of about 288.7 gives
    // 500.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (aSide, aSide, aSide).Shape();
    const double aDiag = velto::internal::Base_IncrementalMeshTriangulator::BBDiag (aBox);

    MeshAlgo_MefistoMesher aDefaults (aBox);
    // With no limit set the result is 2e100, the value that the cases below use for "no global
    // limit".
    EXPECT_EQ (aDefaults.GlobalLimit(), 2e100);
    MeshAlgo_MefistoMesher aBoth (aBox);
    aBoth.myGlobAbsMaxSize = 10.;
    aBoth.myGlobRelMaxSize = 0.01;
    // The smaller limit wins: 0.01 of the diagonal 500 is 5, below the absolute 10.
    EXPECT_NEAR (aBoth.GlobalLimit(), 5., 1e-6);
    // An empty shape's box is empty: the relative limit is not taken.
    MeshAlgo_MefistoMesher anEmpty ((TopoDS_Compound()));
    anEmpty.myGlobRelMaxSize = 0.01;
    EXPECT_EQ (anEmpty.GlobalLimit(), 2e100);
    (void) aDiag;

    // In a cube it does not matter which edge and face come first: the faces all have the same
    // diagonal, so the edge's smallest face size is also aFaceDiag.
    const TopoDS_Edge anEdge = TopoDS::Edge (TopExp_Explorer (aBox, TopAbs_EDGE).Current());
    const TopoDS_Face aFace  = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    const double      aFaceDiag = velto::internal::Base_IncrementalMeshTriangulator::BBDiag (aFace);
    // The first two values go into both rules, the last two are what the rules must give: the
    // smaller of factor times face diagonal and global limit.
    struct Case
    {
        double myFactor, myMaxLength;
        double myEdgeLimit, myFaceSize;
    };
    // The face diagonal is about 408.2, so the factor 0.05 gives about 20.4, 0.2 gives about 81.6,
    // which loses to the limit 5, and 0.001 gives about 0.41, which wins over it.
    const Case aCases[] = {
        { 0.05, 2e100, 0.05 * aFaceDiag, 0.05 * aFaceDiag }, // the defaults
        { 0., 2e100, 0.05 * aFaceDiag, 0.05 * aFaceDiag },   // no factor, no global limit: 0.05
        { 0., 5., 5., 5. },                                  // no factor with a global limit: none
        { 0.2, 5., 5., 5. },                                 // the global limit is smaller
        { 0.001, 5., 0.001 * aFaceDiag, 0.001 * aFaceDiag }, // the local one is
    };
    for (const Case& aCase : aCases) {
        // A new provider for each case, because it caches an edge's size once that was asked for
        // with the faces flag; no case may lean on an earlier one.
        const auto aSizes = Sizes (aBox);
        EXPECT_DOUBLE_EQ (MeshAlgo_Regular_1D (aSizes, aCase.myFactor, aCase.myMaxLength).Limit (anEdge), aCase.myEdgeLimit) << aCase.myFactor;
        const MeshAlgo_MEFISTO_2D aRule (aSizes, aCase.myFactor, aCase.myMaxLength);
        EXPECT_DOUBLE_EQ (aRule.Size (aFace), aCase.myFaceSize) << aCase.myFactor;
        // The area of the equilateral triangle of that side, not the side
        // times the square root of 3 over 2.
        EXPECT_DOUBLE_EQ (aRule.AreaLimit (aFace), aCase.myFaceSize * aCase.myFaceSize * std::sqrt (3.) / 4.) << aCase.myFactor;
    }
    // 0.866... is the height of an equilateral triangle of side 1, so side 5 gives 25 * 0.866 / 2,
    // about 10.83.
    EXPECT_NEAR (MeshAlgo_MEFISTO_2D::Area (5.), 5. * 5. * 0.8660254037844386 / 2., 1e-12);

    // An edge on no face has no face size: the global limit alone.
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, aBox);
    const TopoDS_Edge aFree = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 1000.), gp_Pnt (100., 0., 1000.)).Edge();
    aBuilder.Add (aCompound, aFree);
    EXPECT_EQ (MeshAlgo_Regular_1D (Sizes (aCompound), 0.05, 7.).Limit (aFree), 7.);
}

// The local factor is the third argument, and only its sign differs between the two runs.
TEST (Mesh_MefistoTest, NegativeLocalFactorActsAsItsValue)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    MeshTest::Triangulate (aBox);
    const velto::Mesh_SMDS aPositive = RunMefisto (aBox, MeshAlgo_MefistoFactory::Parameters (-1., -1., 0.1));
    const velto::Mesh_SMDS aNegative = RunMefisto (aBox, MeshAlgo_MefistoFactory::Parameters (-1., -1., -0.1));
    // Without this check two empty meshes would pass as equal.
    EXPECT_GT (aPositive.Impl()->myMesh.NumberOfFaces(), 0);
    EXPECT_EQ (aNegative.Impl()->myMesh.NumberOfFaces(), aPositive.Impl()->myMesh.NumberOfFaces());
    EXPECT_FALSE (aPositive.HasNetgenMeshDS());
}

// Having nothing to mesh counts as success: the run gives true, with no triangles and no face
// records.
TEST (Mesh_MefistoTest, ShapeWithoutFaces)
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.)).Edge());
    bool anOk = false;
    const velto::Mesh_SMDS aData = RunMefisto (aCompound, MeshAlgo_MefistoFactory::Parameters(), &anOk);
    EXPECT_TRUE (anOk);
    EXPECT_EQ (aData.Impl()->myMesh.NumberOfFaces(), 0);
    EXPECT_TRUE (aData.Impl()->myFaces.empty());
}

//! Lengths of the mesh edges of the faces lying in planes.
struct PlanarEdges
{
    double myMean = 0.;
    double myLongest = 0.;
};

// Walks the faces' records rather than the whole mesh. A side shared by two triangles is measured
// from both and so weighs twice in the mean. The faces are not tested for being planar: the shape
// passed in must have planar faces only, as a box does.
PlanarEdges PlanarEdgeLengths (const velto::Mesh_SMDS& theData, const TopoDS_Shape& theShape)
{
    PlanarEdges aResult;
    int         aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const velto::internal::Mesh_SMDSImpl::FaceTriangulation* aRecord = theData.Impl()->FindFace (TopoDS::Face (anExp.Current()));
        if (!aRecord) {
            continue;
        }
        const velto::ModelData_IndexedTriangleSet& aWhole = theData.Impl()->myMesh;
        // Written as t + 2 < size because the size is unsigned: size - 2 would wrap round to a
        // huge number for an empty record.
        for (size_t t = 0; t + 2 < aRecord->myIndices.size(); t += 3) {
            for (int k = 0; k < 3; ++k) {
                // The remainder closes the triangle: k = 0, 1, 2 measures corners 0-1, 1-2 and
                // 2-0.
                const double aLength = gp_Pnt (aWhole.Coordinate (aRecord->myIndices[t + k]))
                                           .Distance (aWhole.Coordinate (aRecord->myIndices[t + (k + 1) % 3]));
                aResult.myMean += aLength;
                aResult.myLongest = std::max (aResult.myLongest, aLength);
                ++aCount;
            }
        }
    }
    // With nothing measured the divisor is 1 and the mean stays 0, which fails the caller's lower
    // bound instead of dividing by zero.
    aResult.myMean /= std::max (aCount, 1);
    return aResult;
}

// Segments never exceed their limit; triangles on planar faces come close to
// it; half the limit gives about four times the triangles.
TEST (Mesh_MefistoTest, SizesFollowTheLimit)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    MeshTest::Triangulate (aBox);
    int aTriangles[2] = { 0, 0 };
    for (int i = 0; i < 2; ++i) {
        const double aLimit = i == 0 ? 2.5 : 1.25;
        const auto   aSizes = Sizes (aBox);
        // A factor of 1 takes the local limit out of play: the smallest face, 10 by 20, has a
        // diagonal of about 22.4, far above 2.5, so the global limit decides.
        const MeshAlgo_Regular_1D anEdgeRule (aSizes, 1., aLimit);
        for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            velto::internal::MeshAlgo_NetgenMesher::EdgeInfo anInfo (NCollection_BaseAllocator::CommonBaseAllocator());
            anEdgeRule.Compute (anEdge, anInfo);
            // Fewer than two points would let the loop below pass without measuring a segment.
            ASSERT_GE (anInfo.myPoints.size(), 2u);
            const BRepAdaptor_Curve aCurve (anEdge);
            for (size_t k = 0; k + 1 < anInfo.myPoints.size(); ++k) {
                // Measured along the curve between the two parameters, not as the straight
                // distance between the points.
                const double aLength = GCPnts_AbscissaPoint::Length (aCurve, anInfo.myPoints[k].myParameter, anInfo.myPoints[k + 1].myParameter);
                // The sides 10, 20 and 30 are whole multiples of both limits (10 / 2.5 = 4), so a
                // segment may be exactly as long as allowed; the margin takes up rounding.
                EXPECT_LE (aLength, aLimit * (1. + 1e-9));
            }
        }
        const velto::Mesh_SMDS aData  = RunMefisto (aBox, MeshAlgo_MefistoFactory::Parameters (aLimit, -1., 1.));
        const PlanarEdges      aEdges = PlanarEdgeLengths (aData, aBox);
        std::cout << "limit " << aLimit << ": mean edge " << aEdges.myMean / aLimit << ", longest " << aEdges.myLongest / aLimit
                  << " times the limit" << std::endl;
        // For the limit 2.5 the mean must lie between 1.5 and 2.75 and the longest edge below
        // 3.75. Triangle sides, unlike segments on edges, may exceed the limit a little.
        EXPECT_GE (aEdges.myMean, 0.6 * aLimit);
        EXPECT_LE (aEdges.myMean, 1.1 * aLimit);
        EXPECT_LT (aEdges.myLongest, 1.5 * aLimit);
        aTriangles[i] = aData.Impl()->myMesh.NumberOfFaces();
    }
    // The box has an area of 2200 and an equilateral triangle of side 2.5 has about 2.71, so
    // roughly 813 triangles would do, and 3252 at side 1.25: a ratio of 4. The cast matters, as
    // integer division would cut 3.9 down to 3.
    const double aRatio = static_cast<double> (aTriangles[1]) / aTriangles[0];
    EXPECT_GE (aRatio, 3.5) << aTriangles[0] << " " << aTriangles[1];
    EXPECT_LE (aRatio, 4.5) << aTriangles[0] << " " << aTriangles[1];
}

// A test file and the local size factor it is meshed with.
struct MefistoFile
{
    const char* myFile;
    double      myLocalFactor;
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter; without
// it the struct would be printed as raw bytes.
void PrintTo (const MefistoFile& theCase, std::ostream* theStream)
{
    *theStream << theCase.myFile;
}

class Mesh_MefistoFileTest : public testing::TestWithParam<MefistoFile>
{};

// Meshes the whole file in one run, then compares each solid's triangles with the exact shape:
// closed, consistently oriented, with the Euler number of the B-rep, close to the surface, and
// with matching area and volume.
TEST_P (Mesh_MefistoFileTest, SurfaceOfEachSolid)
{
    const TopoDS_Shape aShape = MeshTest::ReadShape (GetParam().myFile);
    ASSERT_FALSE (aShape.IsNull()) << GetParam().myFile << " is missing from the shared test files";
    MeshTest::Triangulate (aShape);
    // Curved faces are not refined by curvature here: on curved parts a finer
    // local factor than the default keeps the area and volume within 1 %.
    bool anOk = false;
    // Has to exist before the run to catch the messages about faces that could not be meshed; they
    // are checked besides the returned flag.
    VeltoTest::LogCapture  aLog;
    const velto::Mesh_SMDS aData = RunMefisto (aShape, MeshAlgo_MefistoFactory::Parameters (-1., -1., GetParam().myLocalFactor), &anOk);
    EXPECT_TRUE (anOk);
    EXPECT_EQ (aLog.Count ("could not be meshed"), 0u) << aLog.All();
    // Gap limits scale with the part: a diagonal of 100 allows 1e-4. Edge gaps get the check's
    // Tolerance on top.
    const double aSize = MeshTest::Diagonal (aShape);
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        const MeshTest::SurfaceCheck   aCheck  = MeshTest::CheckSurface (aData, anExp.Current());
        const VeltoTest::ShapeMeasures aKernel = VeltoTest::Measure (anExp.Current());
        // A solid without triangles has no open or misoriented edges either, so the counts below
        // mean something only once this holds.
        EXPECT_GT (aCheck.Triangles, 0);
        EXPECT_EQ (aCheck.OpenEdges, 0);
        EXPECT_EQ (aCheck.MisorientedEdges, 0);
        EXPECT_EQ (aCheck.Euler, MeshTest::BRepEuler (anExp.Current()));
        EXPECT_LE (aCheck.MaxGap, 1e-6 * aSize);
        EXPECT_LE (aCheck.MaxEdgeGap, aCheck.Tolerance + 1e-6 * aSize);
        EXPECT_NEAR (aCheck.Area, aKernel.Area, 0.01 * aKernel.Area);
        EXPECT_NEAR (aCheck.Volume, aKernel.Volume, 0.01 * aKernel.Volume);
        EXPECT_EQ (aCheck.InwardTriangles, 0);
    }
}

// 0.05 is the default local factor from the limit cases; the finer 0.02 and 0.01 make the
// triangles on curved parts smaller.
INSTANTIATE_TEST_SUITE_P (Files, Mesh_MefistoFileTest,
                          testing::Values (MefistoFile { "brep/wedge_ok.brep", 0.05 }, MefistoFile { "brep/Ball.brep", 0.01 },
                                           MefistoFile { "brep/bottle.brep", 0.02 }, MefistoFile { "brep/Bottom.brep", 0.05 },
                                           MefistoFile { "step/screw.step", 0.02 }));

// Two solids of one compound sharing a face: its triangles once; progress
// grows face by face, and a cancelled run gives false.
TEST (Mesh_MefistoTest, SharedFaceProgressAndCancellation)
{
    // The boxes touch at x = 10, but each has a face of its own there until they are fused.
    const TopoDS_Shape aLeft  = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 10., 10., 10.).Shape();
    const TopoDS_Shape aRight = BRepPrimAPI_MakeBox (gp_Pnt (10., 0., 0.), 10., 10., 10.).Shape();
    // The general fuse keeps both solids and makes them share the face x = 10.
    BRepAlgoAPI_BuilderAlgo aSplit;
    TopTools_ListOfShape    anArguments;
    anArguments.Append (aLeft);
    anArguments.Append (aRight);
    aSplit.SetArguments (anArguments);
    aSplit.Build();
    ASSERT_TRUE (aSplit.IsDone());
    const TopoDS_Shape aCompound = aSplit.Shape();
    MeshTest::Triangulate (aCompound);
    // The map holds a shared face once, while the explorer meets it under both solids: 2 * 6 = 12
    // occurrences but 11 faces. Both numbers are asserted, since the test proves nothing unless a
    // face is really shared.
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aCompound, TopAbs_FACE, aFaces);
    int anOccurrences = 0;
    for (TopExp_Explorer anExp (aCompound, TopAbs_FACE); anExp.More(); anExp.Next()) {
        ++anOccurrences;
    }
    ASSERT_EQ (aFaces.Extent(), 11);
    ASSERT_EQ (anOccurrences, 12);

    // The run polls cancellation once a face.
    class Recorder : public velto::Base_ProgressStatus::CancellationChecker
    {
    public:
        // Watches without stopping the run: each poll notes the progress and answers false. The
        // status is held by reference and must outlive the recorder.
        explicit Recorder (const velto::Base_ProgressStatus& theStatus) : myStatus (theStatus) {}
        bool operator()() const override
        {
            myValues.insert (myStatus.Value());
            return false;
        }
        const velto::Base_ProgressStatus& myStatus;
        // A set keeps distinct values, so repeated polls at the same progress count once; mutable
        // because the call operator is const.
        mutable std::set<float>           myValues;
    };
    velto::Base_ProgressStatus aStatus;
    const Recorder aRecorder (aStatus);
    aStatus.SetCancellationChecker (aRecorder);
    bool anOk = false;
    const velto::Mesh_SMDS aData = RunMefisto (aCompound, MeshAlgo_MefistoFactory::Parameters(), &anOk, aStatus);
    // Taken out while aRecorder still exists: it was declared after aStatus and is therefore
    // destroyed first.
    aStatus.RemoveCancellationChecker();
    EXPECT_TRUE (anOk);
    // The core hands a scope's progress up in steps: the values seen move
    // several times while the faces are meshed and optimised.
    int aMoves = 0;
    for (const float aValue : aRecorder.myValues) {
        // Values up to 15 and the final 100 are left out: of 10, 20, 40 and 100, two would count.
        aMoves += aValue > 15.f && aValue < 100.f ? 1 : 0;
    }
    EXPECT_GE (aMoves, 5);
    int aRecorded = 0;
    // Goes through the distinct faces, so the shared face's record is added once. Had its
    // triangles been written to the mesh for both solids, the mesh would hold more than this sum.
    // OCCT's indexed maps count from 1.
    for (int f = 1; f <= aFaces.Extent(); ++f) {
        const velto::internal::Mesh_SMDSImpl::FaceTriangulation* aRecord = aData.Impl()->FindFace (TopoDS::Face (aFaces (f)));
        ASSERT_NE (aRecord, nullptr);
        aRecorded += static_cast<int> (aRecord->myIndices.size() / 3);
    }
    EXPECT_EQ (aRecorded, aData.Impl()->myMesh.NumberOfFaces());

    // Cancelled before the run starts, so Compute must give false straight from the status. The
    // temporary data lives until the end of the full expression, long enough for the call.
    velto::Base_ProgressStatus aCancelled;
    aCancelled.Cancel();
    EXPECT_FALSE (velto::internal::MeshAlgo_MefistoAlgo (MeshAlgo_MefistoFactory::Parameters()).Compute (aCompound, *std::make_shared<velto::Mesh_SMDS>(), aCancelled));
}

// A cancel asked while the last stage runs (here: seen once the run's
// progress is complete) is a cancelled run: false, and nothing kept.
TEST (Mesh_MefistoTest, CancelledInTheLastStageKeepsNothing)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    MeshTest::Triangulate (aBox);
    class AtTheEnd : public velto::Base_ProgressStatus::CancellationChecker
    {
    public:
        explicit AtTheEnd (const velto::Base_ProgressStatus& theStatus) : myStatus (theStatus) {}
        // Stays false until the progress reaches 99, so the earlier stages run undisturbed and the
        // cancel falls into the last one.
        bool operator()() const override { return myStatus.Value() >= 99.f; }
        const velto::Base_ProgressStatus& myStatus;
    };
    velto::Base_ProgressStatus aStatus;
    const AtTheEnd             aChecker (aStatus);
    aStatus.SetCancellationChecker (aChecker);
    // Starts as true, so a false below can come only from the run.
    bool anOk = true;
    const velto::Mesh_SMDS aData = RunMefisto (aBox, MeshAlgo_MefistoFactory::Parameters(), &anOk, aStatus);
    aStatus.RemoveCancellationChecker();
    // Shows that the checker was polled after the progress had reached 99; otherwise the false
    // could have come from some other failure.
    EXPECT_TRUE (aStatus.WasCanceled());
    EXPECT_FALSE (anOk);
    // RunMefisto hands the data back after a failed run too, so these checks see what the
    // cancelled run left: no mesh, no face records and no Netgen data.
    EXPECT_TRUE (aData.Impl()->myMesh.IsNull());
    EXPECT_TRUE (aData.Impl()->myFaces.empty());
    EXPECT_FALSE (aData.HasNetgenMeshDS());
}

} // namespace Mesh_MefistoTest
