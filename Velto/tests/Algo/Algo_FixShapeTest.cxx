// The parallel shape healing against the kernel's plain healing with the same
// settings, its switches, cancellation and the pcurve repairs it makes first.

#include <AlgoTest_Shapes.hxx>
#include <Base_TestChild.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoTestShapes.hxx>

#include <Algo_FixShape.hxx>
#include <Algo_MeasuredEdges.hxx>
#include <Algo_PCurveRefiner.hxx>
#include <Algo_Shape.hxx>
#include <Algo_ThreadSafeReShape.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>

#include <BOPAlgo_MakerVolume.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <GProp_GProps.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <gp_Trsf.hxx>
#include <BRep_ListIteratorOfListOfCurveRepresentation.hxx>
#include <BRepTools.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TopoDS_Iterator.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <GeomConvert.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_Plane.hxx>
#include <gp_Pln.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax3.hxx>
#include <gp_Ax1.hxx>
#include <gp_Quaternion.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <Precision.hxx>
#include <algorithm>

#include <tbb/global_control.h>
#include <tbb/task_arena.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <vector>

namespace Algo_FixShapeTest {

using velto::internal::Algo_PCurveRefiner;
using velto::internal::Algo_Shape;
using velto::internal::Algo_ThreadSafeReShape;
using velto::internal::FixShape;
using velto::Base_ProgressScope;
using velto::Base_ProgressStatus;

//! Small real shapes, as read and with the pcurves of non-planar faces
//! stripped (then the parallel passes compute them).
const std::initializer_list<const char*> THE_FILES = { "brep/bottle.brep", "brep/Ball.brep", "brep/wedge_ok.brep",
                                                       "step/screw.step" };

//! theShape healed by the kit (in an arena of theThreads) and theKernelInput
//! (its copy) healed by the kernel alone must be the same shape, the
//! p-curves healing projected for the faces that came without them refined
//! after each as the kit does; the kit's result is returned.
TopoDS_Shape CompareShapeWithKernel (int theThreads, const TopoDS_Shape& theShape, const TopoDS_Shape& theKernelInput)
{
    TopoDS_Shape aHealed;
    tbb::task_arena anArena (theThreads);
    anArena.execute ([&] { aHealed = FixShape (theShape, 1e-7); });
    EXPECT_FALSE (aHealed.IsNull());
    if (!aHealed.IsNull()) {
        const std::vector<TopoDS_Face>         aWithoutPCurves = Algo_PCurveRefiner::FacesWithoutPCurves (theKernelInput);
        opencascade::handle<BRepTools_ReShape> aHistory;
        const TopoDS_Shape                     aKernel = AlgoTest::KernelFix (theKernelInput, 1e-7, &aHistory);
        Algo_PCurveRefiner::Refine (aWithoutPCurves, aHistory, 1e-7);
        EXPECT_TRUE (AlgoTest::SameMeasures (AlgoTest::Measure (aHealed), AlgoTest::Measure (aKernel)));
    }
    return aHealed;
}

//! The same shape healed by the kit (in an arena of theThreads) and by the
//! kernel alone must be the same shape.
void CompareWithKernel (int theThreads, std::initializer_list<const char*> theFiles)
{
    for (const char* aFile : theFiles) {
        for (const bool isStripped : { false, true }) {
            SCOPED_TRACE (std::string (aFile) + (isStripped ? " stripped" : " as read"));
            const TopoDS_Shape aShape = AlgoTest::ReadShape (aFile);
            if (aShape.IsNull()) {
                GTEST_SKIP() << "missing test data " << aFile;
            }
            // Both healings change their input's edges: each gets its own copy.
            auto aCopy = [&] {
                return isStripped ? AlgoTest::Stripped (aShape) : BRepBuilderAPI_Copy (aShape, Standard_True, Standard_False).Shape();
            };
            CompareShapeWithKernel (theThreads, aCopy(), aCopy());
        }
    }
}

//! A quarter of a ball of radius 10 (y >= 0, z <= 0) as a STEP file gives it
//! before healing: edges with 3D curves only, no pcurve on the sphere, no
//! degenerated edge at the pole that the sphere's boundary runs over (the
//! half circle in y = 0). theAxis and theXDir place the sphere.
TopoDS_Shape QuarterBall (const gp_Dir& theAxis, const gp_Dir& theXDir)
{
    const double aRadius = 10.;
    BRep_Builder aBuilder;
    TopoDS_Vertex aV1, aV2;
    aBuilder.MakeVertex (aV1, gp_Pnt (aRadius, 0., 0.), 1e-7);
    aBuilder.MakeVertex (aV2, gp_Pnt (-aRadius, 0., 0.), 1e-7);
    auto anEdge = [&] (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                       const TopoDS_Vertex& theStart, const TopoDS_Vertex& theEnd) {
        TopoDS_Edge aResult;
        aBuilder.MakeEdge (aResult, theCurve, 1e-7);
        aBuilder.Add (aResult, theStart.Oriented (TopAbs_FORWARD));
        aBuilder.Add (aResult, theEnd.Oriented (TopAbs_REVERSED));
        aBuilder.Range (aResult, theFirst, theLast);
        return aResult;
    };
    // The half equator through (0, 10, 0), the half circle through the pole
    // (0, 0, -10) and the diameter between them, all from (10, 0, 0) but the
    // diameter.
    const TopoDS_Edge anEquator = anEdge (new Geom_Circle (gp_Ax2 (gp::Origin(), gp::DZ(), gp::DX()), aRadius), 0., M_PI, aV1, aV2);
    const TopoDS_Edge aMeridian = anEdge (new Geom_Circle (gp_Ax2 (gp::Origin(), gp::DY(), gp::DX()), aRadius), 0., M_PI, aV1, aV2);
    const TopoDS_Edge aDiameter = anEdge (new Geom_Line (gp_Pnt (-aRadius, 0., 0.), gp::DX()), 0., 2. * aRadius, aV2, aV1);
    auto aFace = [&] (const opencascade::handle<Geom_Surface>& theSurface, const TopoDS_Edge& theFirst,
                      TopAbs_Orientation theFirstSense, const TopoDS_Edge& theSecond, TopAbs_Orientation theSecondSense) {
        TopoDS_Wire aWire;
        aBuilder.MakeWire (aWire);
        aBuilder.Add (aWire, theFirst.Oriented (theFirstSense));
        aBuilder.Add (aWire, theSecond.Oriented (theSecondSense));
        TopoDS_Face aResult;
        aBuilder.MakeFace (aResult, theSurface, 1e-7);
        aBuilder.Add (aResult, aWire);
        return aResult;
    };
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    aBuilder.Add (aShell, aFace (new Geom_SphericalSurface (gp_Ax3 (gp::Origin(), theAxis, theXDir), aRadius), aMeridian,
                                 TopAbs_FORWARD, anEquator, TopAbs_REVERSED));
    aBuilder.Add (aShell, aFace (new Geom_Plane (gp_Ax3 (gp::Origin(), gp::DZ(), gp::DX())), anEquator, TopAbs_FORWARD, aDiameter,
                                 TopAbs_FORWARD));
    aBuilder.Add (aShell, aFace (new Geom_Plane (gp_Ax3 (gp::Origin(), -gp::DY(), gp::DX())), aMeridian, TopAbs_REVERSED,
                                 aDiameter, TopAbs_REVERSED));
    aShell.Closed (Standard_True);
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, aShell);
    return aSolid;
}

// A sphere face whose boundary runs over a pole is left to the kernel, which
// cuts the boundary at the pole and closes it with a degenerated edge there:
// the ball stays a valid solid of three faces, with the ball's volume.
TEST (Algo_FixShapeTest, SphereFaceOverAPole)
{
    struct Placement
    {
        const char* Name;
        gp_Dir      Axis, XDir;
    };
    const Placement THE_PLACEMENTS[] = {
        { "axis -Z", -gp::DZ(), gp::DX() },
        { "axis -Z, x direction -X", -gp::DZ(), -gp::DX() },
        { "axis +Z", gp::DZ(), gp::DX() },
    };
    for (const Placement& aPlacement : THE_PLACEMENTS) {
        for (const int aThreads : { 1, 8 }) {
            SCOPED_TRACE (std::string (aPlacement.Name) + ", threads " + std::to_string (aThreads));
            const TopoDS_Shape aHealed = CompareShapeWithKernel (aThreads, QuarterBall (aPlacement.Axis, aPlacement.XDir),
                                                                 QuarterBall (aPlacement.Axis, aPlacement.XDir));
            const AlgoTest::Measures aMeasures = AlgoTest::Measure (aHealed);
            EXPECT_TRUE (aMeasures.IsValid);
            EXPECT_EQ (aMeasures.Counts[0], 1);
            EXPECT_EQ (aMeasures.Counts[2], 3);
            EXPECT_EQ (VeltoTest::DegeneratedEdgeCount (aHealed), 1);
            EXPECT_NEAR (aMeasures.Volume, M_PI * 1000. / 3., 1e-6);
        }
    }
}

TEST (Algo_FixShapeTest, SameShapeAsTheKernelOnOneThread)
{
    CompareWithKernel (1, THE_FILES);
}

TEST (Algo_FixShapeTest, SameShapeAsTheKernelOnEightThreads)
{
    CompareWithKernel (8, THE_FILES);
}

// Each switch read from the environment by a fresh process: the healing
// stays the kernel's, and the face pass hands back its own history only when
// it ran.
TEST (Algo_FixShapeTest, SettingsChild)
{
    VELTO_CHILD_ONLY();
    CompareWithKernel (4, { "brep/bottle.brep" });
    const TopoDS_Shape aPatch = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    Base_ProgressStatus aStatus;
    Base_ProgressScope aScope (aStatus);
    opencascade::handle<BRepTools_ReShape> aHistory;
    ASSERT_FALSE (FixShape (aPatch, 1e-7, aScope, aHistory).IsNull());
    ASSERT_FALSE (aHistory.IsNull());
    const char* anExpected = std::getenv ("ALGO_TEST_FACE_PASS");
    EXPECT_EQ (aHistory->IsKind (STANDARD_TYPE (Algo_ThreadSafeReShape)), anExpected && std::string (anExpected) == "1");
}

TEST (Algo_FixShapeTest, SettingsFromTheEnvironment)
{
    if (Base_TestChild::IsChild()) {
        GTEST_SKIP();
    }
    const char* const THE_SETTINGS[] = {
        "ALGO_TEST_FACE_PASS=1",
        "VELTO_CONCURRENCY=0 ALGO_TEST_FACE_PASS=0",
        "VELTO_SHAPEHEALING_FACECONCURRENCY=0 ALGO_TEST_FACE_PASS=0",
        "VELTO_SHAPEHEALING_EDGECONCURRENCY=0 ALGO_TEST_FACE_PASS=1",
        "VELTO_SHAPEHEALING_PREPROCESS=0 ALGO_TEST_FACE_PASS=1",
        "VELTO_EXTALGO=1 ALGO_TEST_FACE_PASS=1",
    };
    for (const char* aSetting : THE_SETTINGS) {
        int aStatus = -1;
        const std::string anOut = Base_TestChild::Run ("Algo_FixShapeTest.SettingsChild", aSetting, &aStatus);
        EXPECT_EQ (aStatus, 0) << aSetting << "\n" << anOut;
        EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << aSetting << "\n" << anOut;
    }
}

TEST (Algo_FixShapeTest, OneFaceIsLeftToTheKernel)
{
    TopExp_Explorer anExp (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), TopAbs_FACE);
    Base_ProgressStatus aStatus;
    Base_ProgressScope aScope (aStatus);
    opencascade::handle<BRepTools_ReShape> aHistory;
    const TopoDS_Shape aResult = FixShape (anExp.Current(), 1e-7, aScope, aHistory);
    ASSERT_FALSE (aResult.IsNull());
    ASSERT_FALSE (aHistory.IsNull());
    EXPECT_FALSE (aHistory->IsKind (STANDARD_TYPE (Algo_ThreadSafeReShape)));
}

TEST (Algo_FixShapeTest, ToleranceBelowConfusionOrNotANumber)
{
    for (const double aTolerance : { 1e-9, std::numeric_limits<double>::quiet_NaN() }) {
        const TopoDS_Shape aShape = AlgoTest::Stripped (BRepPrimAPI_MakeCylinder (2., 5.).Shape());
        const TopoDS_Shape aResult = FixShape (aShape, aTolerance);
        EXPECT_TRUE (AlgoTest::SameMeasures (AlgoTest::Measure (aResult), AlgoTest::Measure (FixShape (
            AlgoTest::Stripped (BRepPrimAPI_MakeCylinder (2., 5.).Shape()), 1e-7))));
        EXPECT_TRUE (AlgoTest::Measure (aResult).IsValid);
    }
}

//! Cancels after a given number of questions.
class CancelAfter : public Base_ProgressStatus::CancellationChecker
{
public:
    explicit CancelAfter (int theCount) : myLeft (theCount) {}
    bool operator()() const override { return myLeft.fetch_sub (1) <= 0; }

private:
    mutable std::atomic<int> myLeft;
};

TEST (Algo_FixShapeTest, CancellationBeforeAndDuring)
{
    const TopoDS_Shape aShape = AlgoTest::ReadShape ("brep/bottle.brep");
    VELTO_REQUIRE_DATA (VeltoTest::DataPath ("brep/bottle.brep"));
    opencascade::handle<BRepTools_ReShape> aBefore = new ShapeBuild_ReShape();
    for (const int aQuestions : { 0, 1, 3, 10, 30, 100, 1000000 }) {
        SCOPED_TRACE (aQuestions);
        const CancelAfter aChecker (aQuestions);
        Base_ProgressStatus aStatus;
        aStatus.SetCancellationChecker (aChecker);
        Base_ProgressScope aScope (aStatus);
        opencascade::handle<BRepTools_ReShape> aHistory = aBefore;
        const TopoDS_Shape aCopy = AlgoTest::Stripped (aShape);
        TopoDS_Shape aResult;
        tbb::task_arena (4).execute ([&] { aResult = FixShape (aCopy, 1e-7, aScope, aHistory); });
        if (aQuestions < 1000000) {
            EXPECT_TRUE (aResult.IsNull());
            EXPECT_EQ (aHistory, aBefore);
        } else {
            EXPECT_TRUE (AlgoTest::Measure (aResult).IsValid);
            EXPECT_NE (aHistory, aBefore);
        }
        aStatus.RemoveCancellationChecker();
    }
}

//! A plane face bounded by a zigzag of theTeeth teeth, closed by a line that
//! crosses every tooth: a boundary tangled like a curve projected on a
//! garbled surface.
TopoDS_Face TangledFace (int theTeeth, double theShift)
{
    const int          aCount = 2 * theTeeth + 1;
    TColgp_Array1OfPnt aPoles (1, aCount);
    for (int i = 1; i <= aCount; ++i) {
        aPoles (i) = gp_Pnt (theShift + 0.01 * i, (i % 2) * 1., 0.);
    }
    TColStd_Array1OfReal    aKnots (1, aCount);
    TColStd_Array1OfInteger aMults (1, aCount);
    for (int i = 1; i <= aCount; ++i) {
        aKnots (i) = i;
        aMults (i) = (i == 1 || i == aCount) ? 2 : 1;
    }
    BRepBuilderAPI_MakeWire aWire;
    aWire.Add (BRepBuilderAPI_MakeEdge (new Geom_BSplineCurve (aPoles, aKnots, aMults, 1)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (aPoles (aCount), gp_Pnt (aPoles (1).X(), 0.5, 0.)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (aPoles (1).X(), 0.5, 0.), aPoles (1)).Edge());
    return BRepBuilderAPI_MakeFace (new Geom_Plane (gp::XOY()), aWire.Wire(), Standard_True).Face();
}

//! A plane face over a degree-11 B-spline of 200 poles along a line whose
//! poles lie alternately 1e-3 above and below it, as the poles of a close
//! fit of high degree do: the curve keeps within 1e-6 of the line.
TopoDS_Face SmoothFitFace()
{
    const int          aCount = 200, aDegree = 11;
    TColgp_Array1OfPnt aPoles (1, aCount);
    for (int i = 1; i <= aCount; ++i) {
        aPoles (i) = gp_Pnt (double (i - 1) / (aCount - 1), (i % 2 == 0 ? 1e-3 : -1e-3), 0.);
    }
    const int               aNbKnots = aCount - aDegree + 1;
    TColStd_Array1OfReal    aKnots (1, aNbKnots);
    TColStd_Array1OfInteger aMults (1, aNbKnots);
    for (int i = 1; i <= aNbKnots; ++i) {
        aKnots (i) = i;
        aMults (i) = (i == 1 || i == aNbKnots) ? aDegree + 1 : 1;
    }
    const gp_Pnt aStart = aPoles (1), anEnd = aPoles (aCount), aTopEnd (1., 0.5, 0.), aTopStart (0., 0.5, 0.);
    BRepBuilderAPI_MakeWire aWire;
    aWire.Add (BRepBuilderAPI_MakeEdge (new Geom_BSplineCurve (aPoles, aKnots, aMults, aDegree)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (anEnd, aTopEnd).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (aTopEnd, aTopStart).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (aTopStart, aStart).Edge());
    return BRepBuilderAPI_MakeFace (new Geom_Plane (gp::XOY()), aWire.Wire(), Standard_True).Face();
}

TEST (Algo_FixShapeTest, TangledBoundariesAreNotUntangled)
{
    // The kernel would cut the crossings one loop per round, checking the
    // whole boundary again each round; such faces keep their boundary, with
    // a warning, whether the faces are fixed one by one or in parallel.
    const std::string aWarning = "winds too often";
    TopoDS_Compound aPair;
    BRep_Builder().MakeCompound (aPair);
    BRep_Builder().Add (aPair, TangledFace (40, 0.));
    BRep_Builder().Add (aPair, TangledFace (40, 2.));
    for (const TopoDS_Shape& aShape : { TopoDS_Shape (TangledFace (40, 0.)), TopoDS_Shape (aPair) }) {
        VeltoTest::LogCapture aLog;
        EXPECT_FALSE (FixShape (aShape, 1e-7).IsNull());
        EXPECT_GE (aLog.Count (aWarning), 1u);
    }
    // A few teeth are an ordinary boundary, and so is a smooth close fit
    // whose control polygon zigzags (it turns 24 times, the curve a fraction
    // of a turn): repaired as usual, no warning.
    for (const TopoDS_Face& aFace : { TangledFace (3, 0.), SmoothFitFace() }) {
        VeltoTest::LogCapture aLog;
        EXPECT_FALSE (FixShape (aFace, 1e-7).IsNull());
        EXPECT_EQ (aLog.Count (aWarning), 0u);
    }
}

//! A patch of a torus (major radius 10, minor 1) over the quarter of the
//! tube between the equator and the top, from angle -1 to -0.1 round the
//! axis, with the pcurves a reader once made of it by turning the parameter
//! plane a quarter round: they lie far from the edges, two of them are
//! mere points and the top edge has none. With theIsRight the pcurves are
//! the true ones.
TopoDS_Face MisMappedTorusPatch (bool theIsRight)
{
    const double R = 10., r = 1., a = 0.1, b = 1.;
    const opencascade::handle<Geom_ToroidalSurface> aTorus = new Geom_ToroidalSurface (gp::XOY(), R, r);
    BRep_Builder  aBuilder;
    TopoDS_Face   aFace;
    aBuilder.MakeFace (aFace, aTorus, 1e-7);
    auto aVertex = [&] (double u, double v) {
        TopoDS_Vertex aV;
        aBuilder.MakeVertex (aV, aTorus->Value (u, v), 1e-7);
        return aV;
    };
    const TopoDS_Vertex aTopB = aVertex (-b, M_PI / 2.), anOutB = aVertex (-b, 0.), anOutA = aVertex (-a, 0.),
                        aTopA = aVertex (-a, M_PI / 2.);
    auto anEdge = [&] (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                       const TopoDS_Vertex& theFrom, const TopoDS_Vertex& theTo) {
        TopoDS_Edge anE;
        aBuilder.MakeEdge (anE, theCurve, 1e-7);
        aBuilder.Range (anE, theFirst, theLast);
        aBuilder.Add (anE, theFrom.Oriented (TopAbs_FORWARD));
        aBuilder.Add (anE, theTo.Oriented (TopAbs_REVERSED));
        return anE;
    };
    // Round the tube at angle u, from the top (3/2 pi) to the equator (2 pi).
    auto aTube = [&] (double u) {
        const gp_Dir aRadial (std::cos (u), std::sin (u), 0.);
        return new Geom_Circle (gp_Ax2 (gp_Pnt (R * aRadial.XYZ()), gp::DZ().Crossed (aRadial), aRadial), r);
    };
    const TopoDS_Edge aSideB = anEdge (aTube (-b), 1.5 * M_PI, 2. * M_PI, aTopB, anOutB);
    const TopoDS_Edge anEquator = anEdge (new Geom_Circle (gp_Ax2 (gp::Origin(), -gp::DZ(), gp::DX()), R + r), a, b, anOutA, anOutB);
    const TopoDS_Edge aSideA = anEdge (aTube (-a), 1.5 * M_PI, 2. * M_PI, aTopA, anOutA);
    const TopoDS_Edge aTop = anEdge (new Geom_Circle (gp_Ax2 (gp_Pnt (0., 0., r), -gp::DZ(), gp::DX()), R), a, b, aTopA, aTopB);
    auto aLine = [] (double x, double y, double dx, double dy) { return new Geom2d_Line (gp_Pnt2d (x, y), gp_Dir2d (dx, dy)); };
    if (theIsRight) {
        aBuilder.UpdateEdge (aSideB, aLine (-b, 2. * M_PI, 0., -1.), aFace, 1e-7);
        aBuilder.UpdateEdge (anEquator, aLine (0., 0., -1., 0.), aFace, 1e-7);
        aBuilder.UpdateEdge (aSideA, aLine (-a, 2. * M_PI, 0., -1.), aFace, 1e-7);
        aBuilder.UpdateEdge (aTop, aLine (0., M_PI / 2., -1., 0.), aFace, 1e-7);
    } else {
        // The quarter turn leaves cos (pi / 2), not zero, across the lines.
        const double anAcross = std::cos (M_PI / 2.);
        aBuilder.UpdateEdge (aSideB, aLine (-M_PI / 2., 2. * M_PI - b, 1., -anAcross), aFace, 1e-7);
        aBuilder.Range (aSideB, aFace, 0.5, 0.5 + 1e-11);
        aBuilder.UpdateEdge (anEquator, aLine (0., 2. * M_PI - b, -anAcross, -1.), aFace, 1e-7);
        aBuilder.Range (anEquator, aFace, a - b, 0.);
        aBuilder.UpdateEdge (aSideA, aLine (0., 2. * M_PI - a, 1., -anAcross), aFace, 1e-7);
        aBuilder.Range (aSideA, aFace, -a - 1e-11, -a);
        for (const TopoDS_Edge* anE : { &aSideB, &anEquator, &aSideA, &aTop }) {
            aBuilder.SameRange (*anE, Standard_False);
            aBuilder.SameParameter (*anE, Standard_False);
        }
    }
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    aBuilder.Add (aWire, aSideB);
    aBuilder.Add (aWire, anEquator.Reversed());
    aBuilder.Add (aWire, aSideA.Reversed());
    aBuilder.Add (aWire, aTop);
    aBuilder.Add (aFace, aWire);
    return aFace;
}

TEST (Algo_FixShapeTest, FarBoundaryKeepsItsCrossings)
{
    // The kernel's repair of the crossings of such a boundary does not end in
    // minutes; the face is healed without it, with a warning that names it,
    // whether it is healed alone (by the kernel's pass) or among other faces
    // (in parallel). A true patch of the same torus is healed as usual.
    const std::string aWarning = "lie far from its edges";
    const TopoDS_Face aSound = MisMappedTorusPatch (true);
    ASSERT_TRUE (AlgoTest::Measure (aSound).IsValid);
    TopoDS_Compound aPair;
    BRep_Builder().MakeCompound (aPair);
    BRep_Builder().Add (aPair, BRepPrimAPI_MakeBox (gp_Pnt (20., 0., 0.), 1., 1., 1.).Shape());
    BRep_Builder().Add (aPair, MisMappedTorusPatch (false));
    const struct
    {
        TopoDS_Shape Shape;
        const char*  Face;
    } aCases[] = { { MisMappedTorusPatch (false), "Face 1 (Geom_ToroidalSurface)" }, { aPair, "Face 7 (Geom_ToroidalSurface)" } };
    for (const auto& aCase : aCases) {
        VeltoTest::LogCapture aLog;
        EXPECT_FALSE (FixShape (aCase.Shape, 1e-7).IsNull());
        EXPECT_EQ (aLog.Count (aWarning), 1u);
        EXPECT_EQ (aLog.Count (aCase.Face), 1u);
    }
    VeltoTest::LogCapture aLog;
    EXPECT_TRUE (AlgoTest::Measure (FixShape (aSound, 1e-7)).IsValid);
    EXPECT_EQ (aLog.Count (aWarning), 0u);
}

//! A unit box solid whose shell is turned inside out (negative volume).
TopoDS_Shape InsideOutBox (double theX)
{
    const TopoDS_Shape aPatch = BRepPrimAPI_MakeBox (gp_Pnt (theX, 0., 0.), 1., 1., 1.).Shape();
    TopoDS_Solid       aSolid;
    BRep_Builder().MakeSolid (aSolid);
    BRep_Builder().Add (aSolid, TopExp_Explorer (aPatch, TopAbs_SHELL).Current().Reversed());
    return aSolid;
}

TEST (Algo_FixShapeTest, FarBoundaryKeepsSolidOrientationAsRead)
{
    // The kernel orients a solid by classifying a point of each face, which
    // on a face with a wrong boundary searched for minutes (a whole body of
    // such tori read from IGES): with such a face in the shape the shells
    // keep the orientation they were read with, with a warning. Without one
    // an inside-out solid is still turned right.
    const std::string aWarning = "orientation of solids is kept as read";
    {
        VeltoTest::LogCapture aLog;
        const TopoDS_Shape    aFixed = FixShape (InsideOutBox (0.), 1e-7);
        EXPECT_NEAR (AlgoTest::Measure (aFixed).Volume, 1., 1e-9);
        EXPECT_EQ (aLog.Count (aWarning), 0u);
    }
    const std::shared_ptr<velto::Base_Settings>& aSettings = velto::Base_Settings::Default();
    const bool isConcurrent = aSettings->BoolValue (velto::Base_Settings::Common_ConcurrentMode, true);
    for (const bool isParallel : { true, false }) {
        // Serially the kernel's own pass repairs the faces.
        SCOPED_TRACE (isParallel ? "faces in parallel" : "serial pass");
        aSettings->SetValue (velto::Base_Settings::Common_ConcurrentMode, isParallel);
        TopoDS_Compound aShape;
        BRep_Builder().MakeCompound (aShape);
        BRep_Builder().Add (aShape, InsideOutBox (20.));
        BRep_Builder().Add (aShape, MisMappedTorusPatch (false));
        VeltoTest::LogCapture aLog;
        const TopoDS_Shape    aFixed = FixShape (aShape, 1e-7);
        aSettings->SetValue (velto::Base_Settings::Common_ConcurrentMode, isConcurrent);
        ASSERT_FALSE (aFixed.IsNull());
        TopExp_Explorer aSolids (aFixed, TopAbs_SOLID);
        ASSERT_TRUE (aSolids.More());
        EXPECT_NEAR (AlgoTest::Measure (aSolids.Current()).Volume, -1., 1e-9);
        EXPECT_EQ (aLog.Count (aWarning), 1u);
    }
}

//! An inside-out unit box whose first face's first edge has, on that face,
//! a pcurve of five poles along the edge, the second of which is moved to
//! thePole: a damaged number in a file. The boundary's ends and middle stay
//! where they were.
TopoDS_Shape InsideOutBoxWithPCurvePole (const gp_Pnt2d& thePole)
{
    const TopoDS_Shape aPatch  = InsideOutBox (0.);
    const TopoDS_Face  aFace = TopoDS::Face (TopExp_Explorer (aPatch, TopAbs_FACE).Current());
    const TopoDS_Edge  anEdge = TopoDS::Edge (TopExp_Explorer (aFace, TopAbs_EDGE).Current());
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast);
    TColgp_Array1OfPnt2d    aPoles (1, 5);
    TColStd_Array1OfReal    aKnots (1, 5);
    TColStd_Array1OfInteger aMults (1, 5);
    for (int i = 1; i <= 5; ++i) {
        const double aT = aFirst + (aLast - aFirst) * (i - 1) / 4.;
        aPoles (i) = i == 2 ? thePole : aCurve->Value (aT);
        aKnots (i) = aT;
        aMults (i) = i == 1 || i == 5 ? 2 : 1;
    }
    BRep_Builder().UpdateEdge (anEdge, new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 1), aFace, BRep_Tool::Tolerance (anEdge));
    return aPatch;
}

TEST (Algo_FixShapeTest, FarPCurvePoleKeepsSolidOrientationAsRead)
{
    // A pole of a boundary's pcurve millions of the boundary's sizes away
    // (1e10 in a unit box): the kernel's classification that would orient
    // the solid does not end in minutes on it. The face counts as lying far
    // from its edges, and the solid keeps its orientation, with a warning;
    // a pole near the boundary changes nothing.
    const std::string aWarning = "orientation of solids is kept as read";
    const struct
    {
        gp_Pnt2d Pole;
        size_t   Warnings;
    } THE_CASES[] = { { gp_Pnt2d (1e10, -1e10), 1u }, { gp_Pnt2d (0.3, 0.1), 0u } };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Pole.X());
        VeltoTest::LogCapture aLog;
        EXPECT_FALSE (FixShape (InsideOutBoxWithPCurvePole (aCase.Pole), 1e-7).IsNull());
        EXPECT_EQ (aLog.Count (aWarning), aCase.Warnings) << aLog.All();
    }
}

TEST (Algo_FixShapeTest, HistoryAsIntrusivePointer)
{
    const TopoDS_Shape aPatch = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    Base_ProgressStatus aStatus;
    Base_ProgressScope aScope (aStatus);
    boost::intrusive_ptr<BRepTools_ReShape> aHistory;
    const TopoDS_Shape aResult = Algo_Shape::FixShape (aPatch, 1e-7, aScope, aHistory);
    ASSERT_TRUE (aHistory);
    EXPECT_TRUE (aHistory->IsKind (STANDARD_TYPE (Algo_ThreadSafeReShape)));
    // The pointer shares the kernel's count: a handle keeps the object alive.
    opencascade::handle<BRepTools_ReShape> aHandle = aHistory.get();
    aHistory.reset();
    EXPECT_EQ (aHandle->GetRefCount(), 1);
    EXPECT_TRUE (AlgoTest::Measure (aResult).IsValid);
}

//! The pcurve of theEdge on theFace's surface, as stored.
opencascade::handle<Geom2d_Curve> StoredPCurve (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, double& theFirst, double& theLast)
{
    return BRep_Tool::CurveOnSurface (theEdge, theFace, theFirst, theLast);
}

//! A cylinder whose bottom circle carries its pcurve on the lateral face
//! reversed (running against the circle); theShared receives that pcurve
//! object, which the caller holds as another user would.
TopoDS_Shape CylinderWithReversedPCurve (opencascade::handle<Geom2d_Curve>& theShared)
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1., 2.).Shape();
    TopExp_Explorer aFaceExp (aCylinder, TopAbs_FACE);
    const TopoDS_Face aLateral = TopoDS::Face (aFaceExp.Current());
    for (TopExp_Explorer anExp (aLateral, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (BRep_Tool::IsClosed (anEdge, aLateral) || BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        double aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom2d_Curve> aPCurve = StoredPCurve (anEdge, aLateral, aFirst, aLast);
        theShared = aPCurve->Reversed();
        BRep_Builder aBuilder;
        aBuilder.UpdateEdge (anEdge, theShared, aLateral, BRep_Tool::Tolerance (anEdge));
        aBuilder.Range (anEdge, aLateral, aPCurve->ReversedParameter (aLast), aPCurve->ReversedParameter (aFirst));
        break;
    }
    return aCylinder;
}

//! Largest distance between an edge's 3D curve and its pcurves on the faces.
double LargestPCurveDeviation (const TopoDS_Shape& theShape)
{
    double aLargest = 0.;
    for (TopExp_Explorer aFaceExp (theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            double aFirst = 0., aLast = 0., aFirst2 = 0., aLast2 = 0.;
            const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
            const opencascade::handle<Geom2d_Curve> aPCurve = StoredPCurve (anEdge, aFace, aFirst2, aLast2);
            if (aCurve.IsNull() || aPCurve.IsNull()) {
                continue;
            }
            for (int i = 0; i <= 10; ++i) {
                const gp_Pnt2d aUV = aPCurve->Value (aFirst2 + (aLast2 - aFirst2) * i / 10.);
                const gp_Pnt aP = aCurve->Value (aFirst + (aLast - aFirst) * i / 10.);
                aLargest = std::max (aLargest, aP.Distance (aSurface->Value (aUV.X(), aUV.Y())));
            }
        }
    }
    return aLargest;
}

// A pcurve running against its edge is turned round, also when a planar face
// comes first, and the pcurve object it shared with another edge is left as
// it was: the edge gets a reversed copy.
TEST (Algo_FixShapeTest, ReversedPCurveTurnedRoundAsACopy)
{
    opencascade::handle<Geom2d_Curve> aShared;
    const TopoDS_Shape aCylinder = CylinderWithReversedPCurve (aShared);
    ASSERT_FALSE (aShared.IsNull());
    const gp_Pnt2d aSharedStart = aShared->Value (aShared->FirstParameter());
    ASSERT_GT (LargestPCurveDeviation (aCylinder), 0.1);

    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (gp_Pnt (5., 5., 5.), 1., 1., 1.).Shape()); // a planar face first
    aBuilder.Add (aCompound, aCylinder);
    const TopoDS_Shape aResult = FixShape (aCompound, 1e-7);
    EXPECT_LT (LargestPCurveDeviation (aResult), 1e-6);
    EXPECT_TRUE (AlgoTest::Measure (aResult).IsValid);
    EXPECT_TRUE (aShared->Value (aShared->FirstParameter()).IsEqual (aSharedStart, 1e-12));
}

// On a placed solid whose pcurves were stripped, the pcurves computed in
// parallel are stored on the faces' own surfaces, with the faces' locations.
TEST (Algo_FixShapeTest, PCurvesOfPlacedFacesOnTheirOwnSurfaces)
{
    gp_Trsf aMove;
    aMove.SetRotation (gp_Ax1 (gp_Pnt (1., 2., 3.), gp_Dir (1., 1., 0.)), 0.7);
    aMove.SetTranslationPart (gp_Vec (10., -4., 2.));
    const TopoDS_Shape aShape = AlgoTest::Stripped (BRepPrimAPI_MakeCylinder (1.5, 3.).Shape()).Moved (TopLoc_Location (aMove));
    const TopoDS_Shape aResult = FixShape (aShape, 1e-7);
    EXPECT_TRUE (AlgoTest::Measure (aResult).IsValid);
    EXPECT_LT (LargestPCurveDeviation (aResult), 1e-6);
    NCollection_Map<const Geom_Surface*> aSurfaces;
    for (TopExp_Explorer aFaceExp (aResult, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        TopLoc_Location aLoc;
        aSurfaces.Add (BRep_Tool::Surface (TopoDS::Face (aFaceExp.Current()), aLoc).get());
    }
    for (TopExp_Explorer anExp (aResult, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const BRep_TEdge* aTEdge = static_cast<const BRep_TEdge*> (anExp.Current().TShape().get());
        for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
            if (anIt.Value()->IsCurveOnSurface()) {
                EXPECT_TRUE (aSurfaces.Contains (anIt.Value()->Surface().get()));
            }
        }
    }
}

// A mapped item's copies are one shape at several places: the faces differ
// by their placement only and share every edge, so their repairs run one
// after the other and each copy comes out whole.
TEST (Algo_FixShapeTest, OneShapePlacedManyTimesOnEightThreads)
{
    const TopoDS_Shape aPatch = AlgoTest::Stripped (BRepPrimAPI_MakeBox (2., 3., 4.).Shape());
    BRep_Builder    aBuilder;
    TopoDS_Compound aCopies;
    aBuilder.MakeCompound (aCopies);
    for (int i = 0; i < 16; ++i) {
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (10. * i, 0., 0.));
        aBuilder.Add (aCopies, aPatch.Moved (TopLoc_Location (aMove)));
    }
    TopoDS_Shape aResult;
    tbb::task_arena (8).execute ([&] { aResult = FixShape (aCopies, 1e-7); });
    const AlgoTest::Measures aMeasures = AlgoTest::Measure (aResult);
    EXPECT_TRUE (aMeasures.IsValid);
    EXPECT_NEAR (16. * 24., aMeasures.Volume, 1e-9);
    EXPECT_LT (LargestPCurveDeviation (aResult), 1e-6);
}

//! The orientation of every face as the result holds it, in order.
std::string FaceOrientations (const TopoDS_Shape& theShape)
{
    std::string aText;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aText += anExp.Current().Orientation() == TopAbs_FORWARD ? 'F' : (anExp.Current().Orientation() == TopAbs_REVERSED ? 'R' : 'I');
    }
    return aText;
}

//! The closed flag of each shell of theShape, in explorer order.
std::string ShellFlags (const TopoDS_Shape& theShape)
{
    std::string aText;
    for (TopExp_Explorer anExp (theShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        aText += anExp.Current().Closed() ? 'C' : 'O';
    }
    return aText;
}

//! The first shell of theShape, turned inside out or as it is, in a solid
//! of its own.
TopoDS_Shape SolidOfShell (const TopoDS_Shape& theShape, bool theIsInsideOut)
{
    const TopoDS_Shape aShell = TopExp_Explorer (theShape, TopAbs_SHELL).Current();
    TopoDS_Solid       aSolid;
    BRep_Builder().MakeSolid (aSolid);
    BRep_Builder().Add (aSolid, theIsInsideOut ? aShell.Reversed() : aShell);
    return aSolid;
}

//! A closed shell that bounds no volume: two faces on one square of a
//! plane, one turned against the other, sharing the four edges.
TopoDS_Shape FlatPillow()
{
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), TopAbs_FACE).Current());
    TopoDS_Face       aTwin = TopoDS::Face (aFace.EmptyCopied());
    BRep_Builder().Add (aTwin, TopoDS_Iterator (aFace).Value());
    TopoDS_Shell aShell;
    BRep_Builder().MakeShell (aShell);
    BRep_Builder().Add (aShell, aFace);
    BRep_Builder().Add (aShell, aTwin.Reversed());
    TopoDS_Solid aSolid;
    BRep_Builder().MakeSolid (aSolid);
    BRep_Builder().Add (aSolid, aShell);
    return aSolid;
}

// The kit orients a solid of one closed shell by the face its own ray
// leaves it through, where it is sure of that, and leaves the others to the
// kernel's classification: right side out or inside out, on planes, a
// sphere, a torus and read shapes, in a compound after a solid turned round
// (whose status the kernel's tool keeps), and on two faces lying on each
// other (a shell bounding nothing, where the ray starts on both), the kit's
// solids are the kernel's, face by face. So are they on a shell that bounds
// no solid, whose rays out along the axes disagree: solid 3 of OCCT's
// data/step/trj5_s1-in-214.stp (LGPL-2.1 with the OCCT exception) as the
// STEP reader heals it, in its own frame, a spherical face of which covers
// the side of its boundary that another face covers too; the ray along +X
// turned it inside out on each healing, and so on each writing and reading.
TEST (Algo_FixShapeTest, SolidsOrientedAsTheKernelOrientsThem)
{
    const TopoDS_Shape aScrew = AlgoTest::ReadShape ("step/screw.step");
    const TopoDS_Shape aBottle = AlgoTest::ReadShape ("brep/bottle.brep");
    if (aScrew.IsNull() || aBottle.IsNull()) {
        GTEST_SKIP() << "missing test data";
    }
    const TopoDS_Shape aNoSolid = VeltoTest::FixtureShape ("Algo/solid_with_reversed_shell.brep");
    ASSERT_FALSE (aNoSolid.IsNull());
    const struct
    {
        const char*                         Name;
        std::function<TopoDS_Shape (bool)> Make; // inside out or not
        bool                                IsFlat;
    } THE_CASES[] = {
        { "box", [] (bool theIn) { return SolidOfShell (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), theIn); }, false },
        { "sphere", [] (bool theIn) { return SolidOfShell (BRepPrimAPI_MakeSphere (gp_Pnt (5., 0., 0.), 2.).Shape(), theIn); }, false },
        { "torus", [] (bool theIn) { return SolidOfShell (BRepPrimAPI_MakeTorus (10., 1.).Shape(), theIn); }, false },
        { "screw", [&] (bool theIn) { return SolidOfShell (BRepBuilderAPI_Copy (aScrew).Shape(), theIn); }, false },
        { "bottle", [&] (bool theIn) { return SolidOfShell (BRepBuilderAPI_Copy (aBottle).Shape(), theIn); }, false },
        { "inside-out box, then a box",
          [] (bool theIn) {
              TopoDS_Compound aPair;
              BRep_Builder().MakeCompound (aPair);
              BRep_Builder().Add (aPair, SolidOfShell (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), true));
              BRep_Builder().Add (aPair, SolidOfShell (BRepPrimAPI_MakeBox (gp_Pnt (3., 0., 0.), 1., 1., 1.).Shape(), theIn));
              return TopoDS_Shape (aPair);
          },
          false },
        { "flat pillow", [] (bool theIn) { return theIn ? FlatPillow().Reversed() : FlatPillow(); }, true },
        { "no solid", [&] (bool theIn) { return SolidOfShell (BRepBuilderAPI_Copy (aNoSolid).Shape(), theIn); }, false },
    };
    for (const auto& aCase : THE_CASES) {
        for (const bool isInsideOut : { false, true }) {
            SCOPED_TRACE (std::string (aCase.Name) + (isInsideOut ? ", inside out" : ""));
            const TopoDS_Shape aHealed = CompareShapeWithKernel (1, aCase.Make (isInsideOut), aCase.Make (isInsideOut));
            const TopoDS_Shape aKernel = AlgoTest::KernelFix (aCase.Make (isInsideOut), 1e-7);
            EXPECT_EQ (FaceOrientations (aHealed), FaceOrientations (aKernel));
            if (!aCase.IsFlat) {
                EXPECT_GT (AlgoTest::Measure (aHealed).Volume, 0.);
            }
        }
    }
}

// Shells the kernel's shell repair leaves alone (faces all oriented alike,
// closed or open, in a solid or standing alone in a compound) and shells it
// must repair (a face turned round or put in twice) or whose closed flag it
// must clear (an open shell flagged closed): the kit, which leaves the repair
// out where nothing is to be done, gives the kernel's shape in every case,
// with the same face orientations and closed flags.
TEST (Algo_FixShapeTest, ShellRepairOnlyWhereItChangesSomething)
{
    struct Case
    {
        const char* Name;
        int         Reversed; //!< index of a face turned round, -1 none
        int         Left;     //!< index of a face left out, -1 none
        int         Twice;    //!< index of a face put in twice, -1 none
        bool        IsFree;   //!< the shell stands in a compound, not in a solid
        int         Flag;     //!< the shell's closed flag: -1 as its edges say, 0 or 1 as given
    };
    const Case THE_CASES[] = {
        { "oriented", -1, -1, -1, false, -1 },
        { "one face turned round", 3, -1, -1, false, -1 },
        { "one face missing", -1, 2, -1, false, -1 },
        { "one face twice", -1, -1, 4, false, -1 },
        { "open, flagged closed", -1, 2, -1, false, 1 },
        { "free, oriented", -1, -1, -1, true, -1 },
        { "free, one face turned round", 3, -1, -1, true, -1 },
        { "free, one face missing", -1, 2, -1, true, -1 },
        { "free, open, flagged closed", -1, 2, -1, true, 1 },
        { "free, closed, flagged open", -1, -1, -1, true, 0 },
        { "free, one face twice", -1, -1, 4, true, -1 },
    };
    // A cylinder without pcurves, whose faces the face repair replaces (and
    // so its shell), and a box whose faces it keeps.
    for (const bool isBox : { false, true })
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.Name) + (isBox ? ", box" : ", cylinder"));
        auto aShape = [&aCase, isBox]() -> TopoDS_Shape {
            const TopoDS_Shape aCylinder = isBox ? BRepPrimAPI_MakeBox (1., 2., 3.).Shape()
                                                 : AlgoTest::Stripped (BRepPrimAPI_MakeCylinder (2., 3.).Shape());
            BRep_Builder aBuilder;
            TopoDS_Shell aShell;
            aBuilder.MakeShell (aShell);
            int i = 0;
            for (TopExp_Explorer anExp (aCylinder, TopAbs_FACE); anExp.More(); anExp.Next(), ++i) {
                if (i == aCase.Left) {
                    continue;
                }
                aBuilder.Add (aShell, i == aCase.Reversed ? anExp.Current().Reversed() : anExp.Current());
                if (i == aCase.Twice) {
                    aBuilder.Add (aShell, anExp.Current());
                }
            }
            aShell.Closed (aCase.Flag < 0 ? BRep_Tool::IsClosed (aShell) : aCase.Flag == 1);
            if (aCase.IsFree) {
                TopoDS_Compound aResult;
                aBuilder.MakeCompound (aResult);
                aBuilder.Add (aResult, aShell);
                return aResult;
            }
            TopoDS_Solid aResult;
            aBuilder.MakeSolid (aResult);
            aBuilder.Add (aResult, aShell);
            return aResult;
        };
        for (const int aThreads : { 1, 8 }) {
            SCOPED_TRACE (aThreads);
            const TopoDS_Shape aKernelInput = aShape();
            const TopoDS_Shape aHealed = CompareShapeWithKernel (aThreads, aShape(), aKernelInput);
            const TopoDS_Shape aKernel = AlgoTest::KernelFix (aShape(), 1e-7);
            EXPECT_EQ (FaceOrientations (aHealed), FaceOrientations (aKernel));
            EXPECT_EQ (ShellFlags (aHealed), ShellFlags (aKernel));
        }
    }
}

// A mesh of boxes in a row, each closed by its own end caps, one shell: the
// caps of neighbours lie on the same four corners, so each edge there
// bounds four faces (as in mesh bodies of buildings that touch). The
// kernel's repair of face orientations breaks such a shell without a word:
// where the neighbours' caps are split along crossing diagonals it keeps 8
// of the 36 faces; where they are split alike and the middle box comes
// first it makes shells that share faces, 44 uses of the 36. Healing keeps
// every face once, and so the area.
TEST (Algo_FixShapeTest, ShellOfEdgesOfFourFacesKeepsEachFaceOnce)
{
    struct Case
    {
        const char* Name;
        bool        IsSplitAlike;   //!< neighbours' caps split along the same diagonal
        int         Order[3];       //!< the boxes in the order their faces enter the shell
        int         KernelUses;     //!< the kernel's face uses
        int         KernelDistinct; //!< the kernel's distinct faces
    };
    const Case THE_CASES[] = {
        { "caps split across", false, { 0, 1, 2 }, 8, 8 },
        { "caps split alike, middle box first", true, { 1, 0, 2 }, 44, 36 },
    };
    const auto aFaceUses = [] (const TopoDS_Shape& theShape) {
        int aNb = 0;
        for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            ++aNb;
        }
        return aNb;
    };
    const auto aDistinctFaces = [] (const TopoDS_Shape& theShape) {
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
        return aFaces.Extent();
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Name);
        const auto aShell = [&aCase]() {
            // Unit boxes along X; corner k of station i at x = i, y and z
            // going round the square 00, 10, 11, 01.
            std::vector<TopoDS_Vertex> aVertices;
            BRep_Builder               aBuilder;
            for (int i = 0; i <= 3; ++i) {
                for (int k = 0; k < 4; ++k) {
                    TopoDS_Vertex aVertex;
                    aBuilder.MakeVertex (aVertex, gp_Pnt (i, k == 1 || k == 2 ? 1. : 0., k >= 2 ? 1. : 0.), Precision::Confusion());
                    aVertices.push_back (aVertex);
                }
            }
            std::map<std::pair<int, int>, TopoDS_Edge> anEdges;
            TopoDS_Shell                                aResult;
            aBuilder.MakeShell (aResult);
            const auto aTriangle = [&] (int a, int b, int c) {
                const int               aCorners[3] = { a, b, c };
                BRepBuilderAPI_MakeWire aWire;
                for (int k = 0; k < 3; ++k) {
                    const int p = aCorners[k], q = aCorners[(k + 1) % 3];
                    const std::pair<int, int> aKey (std::min (p, q), std::max (p, q));
                    if (anEdges.find (aKey) == anEdges.end()) {
                        anEdges[aKey] = BRepBuilderAPI_MakeEdge (aVertices[aKey.first], aVertices[aKey.second]).Edge();
                    }
                    const TopoDS_Edge& anEdge = anEdges[aKey];
                    aWire.Add (p < q ? anEdge : TopoDS::Edge (anEdge.Reversed()));
                }
                aBuilder.Add (aResult, BRepBuilderAPI_MakeFace (aWire.Wire(), Standard_True).Face());
            };
            // Split along p-r.
            const auto aQuad = [&] (int p, int q, int r, int s) {
                aTriangle (p, q, r);
                aTriangle (p, r, s);
            };
            for (const int i : aCase.Order) {
                const int a = 4 * i, b = 4 * i + 4;
                for (int k = 0; k < 4; ++k) {
                    aQuad (a + k, a + (k + 1) % 4, b + (k + 1) % 4, b + k);
                }
                aQuad (b, b + 1, b + 2, b + 3);
                if (aCase.IsSplitAlike) {
                    aQuad (a + 2, a + 1, a, a + 3);
                } else {
                    aQuad (a + 3, a + 2, a + 1, a);
                }
            }
            return aResult;
        };
        const TopoDS_Shape aKernel = AlgoTest::KernelFix (aShell(), 1e-7);
        EXPECT_EQ (aFaceUses (aKernel), aCase.KernelUses);
        EXPECT_EQ (aDistinctFaces (aKernel), aCase.KernelDistinct);
        for (const int aThreads : { 1, 8 }) {
            SCOPED_TRACE (aThreads);
            TopoDS_Shape aHealed;
            tbb::task_arena (aThreads).execute ([&] { aHealed = FixShape (aShell(), 1e-7); });
            EXPECT_EQ (aFaceUses (aHealed), 36);
            EXPECT_EQ (aDistinctFaces (aHealed), 36);
            EXPECT_NEAR (VeltoTest::Measure (aHealed).Area, 18., 1e-9);
        }
    }
}

// Healing leaves the same-parameter repair of the edges a reader measured
// while they stay as measured: the result is the one of a healing that
// repairs them. One straight edge of a cylinder patch (no plane, whose
// pcurves a pass of their own measures; no seam) is moved 1e-5 along
// itself, off its pcurve, flagged same-parameter at 1e-7 and recorded as
// measured; then it is left as recorded, or changed after recording (a
// pcurve replaced, the recorded deviation above its tolerance, the face
// placed by a location). Each patch is healed with and without the record
// and must come out with the same tolerances. The same patch as an open
// B-spline surface has every edge measured (each widened to what it
// deviates, as readers do): the wire repair's own same-parameter step is
// then left out too.
TEST (Algo_FixShapeTest, MeasuredEdgesHealAsWithoutTheRecord)
{
    enum Change { None, NewPCurve, DeviationAboveTolerance, Placed };
    auto aTolerances = [] (Change theChange, bool theIsRecorded, bool theIsBSpline) {
        const opencascade::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3(), 5.);
        TopoDS_Shape aPatch = theIsBSpline ? BRepBuilderAPI_MakeFace (GeomConvert::SurfaceToBSplineSurface (
                                                 new Geom_RectangularTrimmedSurface (aCylinder, 0., 1., 0., 10.)), 1e-7).Shape()
                                           : BRepBuilderAPI_MakeFace (aCylinder, 0., 1., 0., 10., 1e-7).Shape();
        TopoDS_Edge anEdge;
        double aFirst = 0., aLast = 0.;
        for (TopExp_Explorer anExp (aPatch, TopAbs_EDGE); anExp.More() && anEdge.IsNull(); anExp.Next()) {
            if (BRep_Tool::Curve (TopoDS::Edge (anExp.Current()), aFirst, aLast)->IsKind (STANDARD_TYPE (Geom_Line)) || theIsBSpline) {
                anEdge = TopoDS::Edge (anExp.Current());
            }
        }
        std::vector<double> aResult;
        if (anEdge.IsNull()) {
            return aResult;
        }
        const opencascade::handle<Geom_Curve> aMoved =
          opencascade::handle<Geom_Curve>::DownCast (BRep_Tool::Curve (anEdge, aFirst, aLast)->Copy());
        aMoved->Translate (gp_Vec (aMoved->DN (aFirst, 1)).Normalized() * 1e-5);
        BRep_Builder aBuilder;
        aBuilder.UpdateEdge (anEdge, aMoved, Precision::Confusion());
        aBuilder.Range (anEdge, aFirst, aLast);
        aBuilder.SameParameter (anEdge, Standard_True);
        aBuilder.SameRange (anEdge, Standard_True);
        velto::internal::Algo_MeasuredEdges aMeasured;
        aMeasured.Add (anEdge, theChange == DeviationAboveTolerance ? 1e-3 : 0.);
        for (TopExp_Explorer anExp (aPatch, TopAbs_EDGE); anExp.More() && theIsBSpline; anExp.Next()) {
            const TopoDS_Edge& anOther = TopoDS::Edge (anExp.Current());
            double aDeviation = 0.;
            ShapeAnalysis_Edge().CheckSameParameter (anOther, aDeviation);
            aBuilder.UpdateEdge (anOther, aDeviation);
            for (TopoDS_Iterator aVertices (anOther); aVertices.More(); aVertices.Next()) {
                aBuilder.UpdateVertex (TopoDS::Vertex (aVertices.Value()), aDeviation);
            }
            if (!anOther.IsSame (anEdge)) {
                aMeasured.Add (anOther, aDeviation);
            }
        }
        if (theChange == NewPCurve) {
            const TopoDS_Face aFace = TopoDS::Face (aPatch);
            double f = 0., l = 0.;
            const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, aFace, f, l);
            aBuilder.UpdateEdge (anEdge, opencascade::handle<Geom2d_Curve>::DownCast (aPCurve->Copy()), aFace, Precision::Confusion());
            aBuilder.SameParameter (anEdge, Standard_True);
            aBuilder.SameRange (anEdge, Standard_True);
        } else if (theChange == Placed) {
            gp_Trsf aPlacement;
            aPlacement.SetTransformation (gp_Quaternion (gp_Vec (0., 0., 1.), 0.5), gp_Vec (1., 2., 3.));
            aPatch.Move (TopLoc_Location (aPlacement));
        }
        Base_ProgressStatus aStatus;
        Base_ProgressScope  aScope (aStatus, -1.f);
        opencascade::handle<BRepTools_ReShape> aHistory;
        const TopoDS_Shape aHealed = FixShape (aPatch, 1e-7, 1., aScope, aHistory, theIsRecorded ? &aMeasured : nullptr);
        for (const TopAbs_ShapeEnum aType : { TopAbs_EDGE, TopAbs_VERTEX }) {
            for (TopExp_Explorer anExp (aHealed, aType); anExp.More(); anExp.Next()) {
                aResult.push_back (aType == TopAbs_EDGE ? BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current()))
                                                        : BRep_Tool::Tolerance (TopoDS::Vertex (anExp.Current())));
            }
        }
        return aResult;
    };
    for (const bool isBSpline : { false, true }) {
        for (const Change aChange : { None, NewPCurve, DeviationAboveTolerance, Placed }) {
            SCOPED_TRACE (std::to_string (static_cast<int> (aChange)) + (isBSpline ? " B-spline" : " cylinder"));
            const std::vector<double> aWithout = aTolerances (aChange, false, isBSpline);
            ASSERT_EQ (aWithout.size(), 12u); // 4 edges, each with its 2 vertices
            EXPECT_GE (*std::max_element (aWithout.begin(), aWithout.end()), 1e-5);
            EXPECT_EQ (aTolerances (aChange, true, isBSpline), aWithout);
        }
    }
}

// A damaged face among the 323 of a real body, its surface turned a quarter
// turn away from its edges (as when a file loses a direction of its
// placement), all pcurves to be projected: on eight threads the body heals
// as on one, in every run. Its neighbours, fixed side by side while it was
// rebuilt, gave other shapes from run to run.
TEST (Algo_FixShapeTest, FarFaceHealsAlikeInEveryRun)
{
    const TopoDS_Shape aShape = AlgoTest::ReadShape ("step/bspline_solid_323_faces.stp");
    if (aShape.IsNull()) {
        GTEST_SKIP() << "missing test data";
    }
    auto aDamaged = [&] {
        const TopoDS_Shape aCopy = BRepBuilderAPI_Copy (aShape).Shape();
        BRep_Builder aBuilder;
        int aNumber = 0;
        for (TopExp_Explorer aFaceExp (aCopy, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next(), ++aNumber) {
            const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
            for (TopExp_Explorer anEdgeExp (aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
                BRep_ListOfCurveRepresentation& aCurves = static_cast<BRep_TEdge*> (anEdgeExp.Current().TShape().get())->ChangeCurves();
                for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aCurves); anIt.More();) {
                    if (anIt.Value()->IsCurveOnSurface()) {
                        aCurves.Remove (anIt);
                    } else {
                        anIt.Next();
                    }
                }
            }
            if (aNumber == 100) {
                TopLoc_Location aLoc;
                const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFace, aLoc);
                gp_Trsf aTurn;
                aTurn.SetRotation (gp_Ax1 (gp::Origin(), gp::DX()), M_PI / 2.);
                aBuilder.UpdateFace (aFace, opencascade::handle<Geom_Surface>::DownCast (aSurface->Transformed (aTurn)), aLoc,
                                     BRep_Tool::Tolerance (aFace));
            }
        }
        return aCopy;
    };
    auto aHealed = [&] (int theThreads) {
        TopoDS_Shape aResult;
        tbb::task_arena (theThreads).execute ([&] { aResult = FixShape (aDamaged(), 1e-7); });
        std::ostringstream aText;
        BRepTools::Write (aResult, aText);
        return aText.str();
    };
    const std::string aSerial = aHealed (1);
    ASSERT_GT (aSerial.size(), 1000u);
    int aSame = 0;
    for (int i = 0; i < 8; ++i) {
        aSame += aHealed (8) == aSerial ? 1 : 0;
    }
    EXPECT_EQ (aSame, 8);
}

} // namespace Algo_FixShapeTest

namespace Algo_FixShapeTest {

// A wire that touches itself at vertices it passes more than once (a figure
// of eight, a wire that runs through two vertices twice), on a plane, beside
// a square that makes the body's faces heal in parallel: the kit cuts the
// wire into loops in the wire's order where the kernel's repair takes the
// pieces' ends from a map in address order; where the kernel's answer does
// not hang on that order, the two heal the body alike.
TEST (Algo_FixShapeTest, WireTouchingItselfSplitAsTheKernelSplitsIt)
{
    struct Case
    {
        const char*                           myName;
        std::vector<std::pair<double, double>> myPath; //!< closed: back to the first point
        std::vector<int>                      myVertices; //!< per point, the vertex it is (points sharing a vertex touch)
    };
    const Case THE_CASES[] = {
        { "figure of eight", { { 0., 0. }, { 2., 1. }, { 2., -1. }, { 0., 0. }, { -2., 1. }, { -2., -1. } }, { 0, 1, 2, 0, 3, 4 } },
        { "through two vertices twice",
          { { 0., 0. }, { 2., 1. }, { 4., 0. }, { 2., -1. }, { 0., 0. }, { 2., 3. }, { 4., 0. }, { 2., -3. } },
          { 0, 1, 2, 3, 0, 4, 2, 5 } },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        auto aBody = [&] {
            BRep_Builder aBuilder;
            std::vector<TopoDS_Vertex> aVertices;
            for (size_t i = 0; i < aCase.myPath.size(); ++i) {
                const size_t aVertex = static_cast<size_t> (aCase.myVertices[i]);
                if (aVertex == aVertices.size()) {
                    aVertices.emplace_back();
                    aBuilder.MakeVertex (aVertices.back(), gp_Pnt (aCase.myPath[i].first, aCase.myPath[i].second, 0.), 1e-7);
                }
            }
            TopoDS_Wire aWire;
            aBuilder.MakeWire (aWire);
            for (size_t i = 0; i < aCase.myPath.size(); ++i) {
                const size_t j = (i + 1) % aCase.myPath.size();
                aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (aVertices[static_cast<size_t> (aCase.myVertices[i])],
                                                              aVertices[static_cast<size_t> (aCase.myVertices[j])]).Edge());
            }
            TopoDS_Compound aCompound;
            aBuilder.MakeCompound (aCompound);
            aBuilder.Add (aCompound, BRepBuilderAPI_MakeFace (gp_Pln (gp::XOY()), aWire).Face());
            aBuilder.Add (aCompound, BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0., 0., 5.), gp::DZ()), 0., 1., 0., 1.).Face());
            return aCompound;
        };
        for (const int aThreads : { 1, 8 }) {
            const AlgoTest::Measures aHealed = AlgoTest::Measure (CompareShapeWithKernel (aThreads, aBody(), aBody()));
            EXPECT_GT (aHealed.Counts[3], 2); // the wire is cut into loops
        }
    }
}

} // namespace Algo_FixShapeTest

namespace Algo_FixShapeTest {

// A square pyramid whose four side edges each end on a copy of the apex (as
// a reader makes them when the apex's point is lost), its faces in the order
// side 0, side 2, side 1, side 3, base: sides 0 and 2 share nothing and are
// healed side by side, each joining two copies, after which sides 1 and 3
// meet at both joined vertices. On eight threads the body heals as on one,
// in every run, with one apex: healed side by side too, sides 1 and 3 left
// a copy behind, or recorded replacements that lead back to themselves and
// the healing threw, on some runs.
TEST (Algo_FixShapeTest, CopiesOfAVertexJoinAsOnOneThread)
{
    auto aPyramid = [] {
        BRep_Builder  aBuilder;
        const gp_Pnt  anApex (0., 0., 1.);
        const gp_Pnt  aCorners[4] = { gp_Pnt (-1., -1., 0.), gp_Pnt (1., -1., 0.), gp_Pnt (1., 1., 0.), gp_Pnt (-1., 1., 0.) };
        TopoDS_Vertex aBase[4], aCopies[4];
        TopoDS_Edge   aBaseEdges[4], aSideEdges[4];
        for (int i = 0; i < 4; ++i) {
            aBuilder.MakeVertex (aBase[i], aCorners[i], 1e-7);
            aBuilder.MakeVertex (aCopies[i], anApex, 1e-7);
        }
        for (int i = 0; i < 4; ++i) {
            aBaseEdges[i] = BRepBuilderAPI_MakeEdge (aBase[i], aBase[(i + 1) % 4]).Edge();
            aSideEdges[i] = BRepBuilderAPI_MakeEdge (aBase[i], aCopies[i]).Edge();
        }
        auto aFace = [&aBuilder] (const gp_Pln& thePlane, std::initializer_list<TopoDS_Shape> theEdges) {
            TopoDS_Wire aWire;
            aBuilder.MakeWire (aWire);
            for (const TopoDS_Shape& anEdge : theEdges) {
                aBuilder.Add (aWire, anEdge);
            }
            TopoDS_Face aResult;
            aBuilder.MakeFace (aResult, new Geom_Plane (thePlane), 1e-7);
            aBuilder.Add (aResult, aWire);
            return aResult;
        };
        TopoDS_Shell aShell;
        aBuilder.MakeShell (aShell);
        for (const int i : { 0, 2, 1, 3 }) {
            const int    j = (i + 1) % 4;
            const gp_Vec aNormal = gp_Vec (aCorners[i], aCorners[j]).Crossed (gp_Vec (aCorners[i], anApex));
            aBuilder.Add (aShell, aFace (gp_Pln (aCorners[i], gp_Dir (aNormal)),
                                         { aBaseEdges[i], aSideEdges[j], aSideEdges[i].Reversed() }));
        }
        aBuilder.Add (aShell, aFace (gp_Pln (gp::Origin(), -gp::DZ()), { aBaseEdges[3].Reversed(), aBaseEdges[2].Reversed(),
                                                                         aBaseEdges[1].Reversed(), aBaseEdges[0].Reversed() }));
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        aBuilder.Add (aSolid, aShell);
        return aSolid;
    };
    // Eight threads also where fewer cores run them.
    const tbb::global_control aThreads (tbb::global_control::max_allowed_parallelism, 8);
    auto aHealed = [&] (int theThreads) {
        TopoDS_Shape aResult;
        tbb::task_arena (theThreads).execute ([&] { aResult = FixShape (aPyramid(), 1e-7); });
        std::ostringstream aText;
        BRepTools::Write (aResult, aText);
        return std::make_pair (aText.str(), aResult);
    };
    const auto aSerial = aHealed (1);
    const AlgoTest::Measures aMeasures = AlgoTest::Measure (aSerial.second);
    EXPECT_TRUE (aMeasures.IsValid);
    EXPECT_EQ (aMeasures.Counts[5], 5);
    EXPECT_NEAR (aMeasures.Volume, 4. / 3., 1e-9);
    int aSame = 0;
    for (int i = 0; i < 50; ++i) {
        aSame += aHealed (8).first == aSerial.first ? 1 : 0;
    }
    EXPECT_EQ (aSame, 50);
}

// Solids whose shells share faces, healed in a child whose address space is
// capped at 1 GB above what it holds at the start: the kernel's solid stage
// doubles the solids it builds with each shared face, 2^24 here. A shell of
// the same faces as another is a copy and is left out: the prism remains, a
// valid solid of its own volume. An open shell of some of its faces stays a
// shell beside the prism.
TEST (Algo_FixShapeTest, ShellsSharingFacesChild)
{
    VELTO_CHILD_ONLY();
    long           aPages = 0;
    std::ifstream  aStatm ("/proc/self/statm");
    ASSERT_TRUE (aStatm >> aPages);
    struct rlimit aLimit;
    ASSERT_EQ (getrlimit (RLIMIT_AS, &aLimit), 0);
    aLimit.rlim_cur = static_cast<rlim_t> (aPages) * static_cast<rlim_t> (sysconf (_SC_PAGESIZE)) + (rlim_t (1) << 30);
    ASSERT_EQ (setrlimit (RLIMIT_AS, &aLimit), 0);

    const TopoDS_Shape       aPrism = VeltoTest::PrismOf24Faces();
    const AlgoTest::Measures aPrismMeasures = AlgoTest::Measure (aPrism);
    const TopoDS_Shape       aShell = TopoDS_Iterator (aPrism).Value();
    const struct
    {
        const char*  Name;
        TopoDS_Shape Solid;
        int          Shells; // after healing; 1: the prism itself
    } THE_CASES[] = {
        { "a copy of the shell", VeltoTest::SolidOfShells ({ aShell, VeltoTest::ShellOfFaces (aShell, 24) }), 1 },
        { "a copy turned round first", VeltoTest::SolidOfShells ({ VeltoTest::ShellOfFaces (aShell, 24).Reversed(), aShell }), 1 },
        { "the shell twice", VeltoTest::SolidOfShells ({ aShell, aShell }), 1 },
        { "three copies", VeltoTest::SolidOfShells ({ aShell, VeltoTest::ShellOfFaces (aShell, 24), VeltoTest::ShellOfFaces (aShell, 24).Reversed() }), 1 },
        { "a shell of 23 of its faces", VeltoTest::SolidOfShells ({ aShell, VeltoTest::ShellOfFaces (aShell, 23) }), 2 },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Name);
        const TopoDS_Shape aHealed = FixShape (aCase.Solid, 1e-7);
        ASSERT_FALSE (aHealed.IsNull());
        const AlgoTest::Measures aMeasures = AlgoTest::Measure (aHealed);
        EXPECT_EQ (aMeasures.Counts[0], 1);
        EXPECT_EQ (aMeasures.Counts[1], aCase.Shells);
        EXPECT_EQ (aMeasures.Counts[2], 24);
        if (aCase.Shells == 1) {
            EXPECT_TRUE (AlgoTest::SameMeasures (aMeasures, aPrismMeasures));
        }
    }
}

TEST (Algo_FixShapeTest, ShellsSharingFacesInBoundedMemory)
{
    if (Base_TestChild::IsChild()) {
        GTEST_SKIP();
    }
    int               aStatus = -1;
    const std::string anOut = Base_TestChild::Run ("Algo_FixShapeTest.ShellsSharingFacesChild", "", &aStatus);
    EXPECT_EQ (aStatus, 0) << anOut;
    EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << anOut;
}

// Where the kernel's solid stage does not double its solids, the solids
// come out as it makes them: a box with a box-shaped void (no shared face),
// two boxes joined by a face (one shared face: a compound solid of the two).
TEST (Algo_FixShapeTest, FewSharedFacesHealAsTheKernelHealsThem)
{
    auto aVoid = [] {
        const TopoDS_Shape anOuter = TopoDS_Iterator (BRepPrimAPI_MakeBox (4., 4., 4.).Shape()).Value();
        const TopoDS_Shape aVoid = TopoDS_Iterator (BRepPrimAPI_MakeBox (gp_Pnt (1., 1., 1.), 2., 2., 2.).Shape()).Value();
        return VeltoTest::SolidOfShells ({ anOuter, aVoid.Reversed() });
    };
    auto aJoined = [] {
        BOPAlgo_MakerVolume  aMaker;
        TopTools_ListOfShape aBoxes;
        aBoxes.Append (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
        aBoxes.Append (BRepPrimAPI_MakeBox (gp_Pnt (1., 0., 0.), 1., 1., 1.).Shape());
        aMaker.SetArguments (aBoxes);
        aMaker.Perform();
        BRep_Builder aBuilder;
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        for (TopExp_Explorer aShell (aMaker.Shape(), TopAbs_SHELL); aShell.More(); aShell.Next()) {
            aBuilder.Add (aSolid, aShell.Current());
        }
        return TopoDS_Shape (aSolid);
    };
    const struct
    {
        const char*                   Name;
        std::function<TopoDS_Shape()> Make;
        int                           Solids;
        double                        Volume;
    } THE_CASES[] = { { "a box with a void", aVoid, 1, 56. }, { "two boxes joined by a face", aJoined, 2, 2. } };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Name);
        const TopoDS_Shape       aHealed = CompareShapeWithKernel (1, aCase.Make(), aCase.Make());
        const AlgoTest::Measures aMeasures = AlgoTest::Measure (aHealed);
        EXPECT_TRUE (aMeasures.IsValid);
        EXPECT_EQ (aMeasures.Counts[0], aCase.Solids);
        EXPECT_NEAR (aMeasures.Volume, aCase.Volume, 1e-6);
    }
}

//! theFace on a spline of degree 1 over the box its loop spans, which maps
//! its parameters to the points of its plane as the plane does (a plane as
//! it comes back from a 3dm file).
TopoDS_Shape OnSplinePlane (const TopoDS_Face& theFace)
{
    const TopoDS_Face aCopy = TopoDS::Face (BRepBuilderAPI_Copy (theFace).Shape());
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    BRepTools::UVBounds (aCopy, aUMin, aUMax, aVMin, aVMax);
    const opencascade::handle<Geom_Surface> aPlane = BRep_Tool::Surface (aCopy);
    TColgp_Array2OfPnt aPoles (1, 2, 1, 2);
    aPoles (1, 1) = aPlane->Value (aUMin - 1., aVMin - 1.);
    aPoles (2, 1) = aPlane->Value (aUMax + 1., aVMin - 1.);
    aPoles (1, 2) = aPlane->Value (aUMin - 1., aVMax + 1.);
    aPoles (2, 2) = aPlane->Value (aUMax + 1., aVMax + 1.);
    TColStd_Array1OfReal    aUKnots (1, 2), aVKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aUKnots (1) = aUMin - 1.;
    aUKnots (2) = aUMax + 1.;
    aVKnots (1) = aVMin - 1.;
    aVKnots (2) = aVMax + 1.;
    aMults.Init (2);
    // The same pcurves, on the spline.
    std::vector<std::pair<TopoDS_Edge, opencascade::handle<Geom2d_Curve>>> aPCurves;
    for (TopExp_Explorer anExp (aCopy, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        double aFirst = 0., aLast = 0.;
        aPCurves.emplace_back (TopoDS::Edge (anExp.Current()), BRep_Tool::CurveOnSurface (TopoDS::Edge (anExp.Current()), aCopy, aFirst, aLast));
    }
    BRep_Builder().UpdateFace (aCopy, new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aMults, aMults, 1, 1), TopLoc_Location(),
                               BRep_Tool::Tolerance (aCopy));
    for (const auto& aPCurve : aPCurves) {
        BRep_Builder().UpdateEdge (aPCurve.first, aPCurve.second, aCopy, BRep_Tool::Tolerance (aPCurve.first));
    }
    return aCopy;
}

//! The signed areas of theShape's faces, each as the kernel measures it, in
//! increasing order.
std::vector<double> FaceAreas (const TopoDS_Shape& theShape)
{
    std::vector<double> anAreas;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (anExp.Current(), aProps);
        anAreas.push_back (aProps.Mass());
    }
    std::sort (anAreas.begin(), anAreas.end());
    return anAreas;
}

//! The cases of SliverLoopKeepsItsWay, healed in this process.
void HealSlivers()
{
    const TopoDS_Shape aSource = VeltoTest::FixtureShape ("Algo/bug28377_problemface.brep");
    ASSERT_FALSE (aSource.IsNull());
    const TopoDS_Face aSliver = TopoDS::Face (TopExp_Explorer (aSource, TopAbs_FACE).Current());
    const double      anArea  = 0.0021991187842900217; // the kernel's measure of the source
    // A square whose loop runs the wrong way, which healing must turn round.
    const TopoDS_Face aRight  = BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (100., 0., 0.), gp::DZ()), 0., 1., 0., 1.).Face();
    TopoDS_Face       aSquare = TopoDS::Face (aRight.EmptyCopied());
    BRep_Builder().Add (aSquare, TopoDS_Iterator (aRight).Value().Reversed());
    const auto aPair = [] (const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond) {
        TopoDS_Compound aCompound;
        BRep_Builder().MakeCompound (aCompound);
        BRep_Builder().Add (aCompound, theFirst);
        BRep_Builder().Add (aCompound, theSecond);
        return TopoDS_Shape (aCompound);
    };
    const auto aCopy = [] (const TopoDS_Shape& theShape) { return BRepBuilderAPI_Copy (theShape).Shape(); };
    const struct
    {
        const char*         Name;
        TopoDS_Shape        Shape;
        std::vector<double> Areas;
    } THE_CASES[] = {
        { "the face alone", aCopy (aSliver), { anArea } },
        { "on a spline, alone", OnSplinePlane (aSliver), { anArea } },
        { "beside a square", aPair (aCopy (aSliver), aCopy (aSquare)), { anArea, 1. } },
        { "on a spline, beside a square", aPair (OnSplinePlane (aSliver), aCopy (aSquare)), { anArea, 1. } },
        { "the square alone", aCopy (aSquare), { 1. } },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Name);
        const std::vector<double> anAreas = FaceAreas (FixShape (aCase.Shape, 1e-7));
        ASSERT_EQ (anAreas.size(), aCase.Areas.size());
        for (size_t i = 0; i < anAreas.size(); ++i) {
            EXPECT_NEAR (anAreas[i], aCase.Areas[i], 1e-6 * aCase.Areas[i]);
        }
    }
}

// OCCT's data/brep/bug28377_problemface.brep (LGPL-2.1 with the OCCT
// exception): one plane face, a half ring 5e-5 mm wide between circles of
// radius 14 and 14.00005, +0.0022 mm2, its loop an arc one way and five arcs
// and two short lines back. The kernel's repair judged the loop by a polygon
// through about as many points of each arc whatever its length, of area
// -0.067, and turned it. Healed alone (the kernel's face pass) and beside
// another face (the kit's), on its plane and on a spline of the same plane,
// and in a child whose face pass is the kernel's for every body: the face
// keeps its loop, and a square whose loop runs the wrong way is still
// turned round.
TEST (Algo_FixShapeTest, SliverLoopKeepsItsWay)
{
    HealSlivers();
    if (Base_TestChild::IsChild()) {
        return;
    }
    int               aStatus = -1;
    const std::string anOut =
      Base_TestChild::Run ("Algo_FixShapeTest.SliverLoopKeepsItsWayChild", "VELTO_SHAPEHEALING_FACECONCURRENCY=0", &aStatus);
    EXPECT_EQ (aStatus, 0) << anOut;
    EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << anOut;
}

TEST (Algo_FixShapeTest, SliverLoopKeepsItsWayChild)
{
    VELTO_CHILD_ONLY();
    HealSlivers();
}

} // namespace Algo_FixShapeTest
