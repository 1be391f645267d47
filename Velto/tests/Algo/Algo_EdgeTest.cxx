// Edge construction: ranges from vertex points, degenerated edges, keyed
// pcurves with matched ranges, seams, and the same-range repair.

#include <AlgoTest_Shapes.hxx>

#include <Algo_Edge.hxx>
#include <BaseGTopo_Builder.hxx>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom2dAPI_PointsToBSpline.hxx>
#include <ElCLib.hxx>
#include <GeomConvert.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <thread>

namespace Algo_EdgeTest {

using velto::internal::Algo_Edge;

TopoDS_Vertex Vertex (const gp_Pnt& thePoint)
{
    return BRepBuilderAPI_MakeVertex (thePoint);
}

//! The ranged representations' ranges of an edge.
std::vector<std::pair<double, double>> Ranges (const TopoDS_Edge& theEdge)
{
    std::vector<std::pair<double, double>> aRanges;
    const BRep_TEdge* aTEdge = static_cast<const BRep_TEdge*> (theEdge.TShape().get());
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        if (const BRep_GCurve* aCurve = dynamic_cast<const BRep_GCurve*> (anIt.Value().get())) {
            aRanges.emplace_back (aCurve->First(), aCurve->Last());
        }
    }
    return aRanges;
}

TEST (Algo_EdgeTest, MakeDegenerated)
{
    const TopoDS_Vertex aVertex = Vertex (gp_Pnt (1., 2., 3.));
    const TopoDS_Edge anEdge = Algo_Edge::MakeDegenerated (aVertex);
    EXPECT_TRUE (BRep_Tool::Degenerated (anEdge));
    EXPECT_DOUBLE_EQ (BRep_Tool::Tolerance (anEdge), 1e-7);
    EXPECT_FALSE (velto::internal::HasCurve (anEdge));
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices (anEdge, aFirst, aLast);
    EXPECT_TRUE (aFirst.IsSame (aVertex));
    EXPECT_TRUE (aLast.IsSame (aVertex));
}

TEST (Algo_EdgeTest, EnsureSameRange)
{
    auto anEdgeWithPCurveRange = [] (double theFirst, double theLast, bool theSameRange) {
        opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
        TopoDS_Edge anEdge;
        BRep_Builder aBuilder;
        aBuilder.MakeEdge (anEdge, new Geom_Line (gp::OX()), 1e-7);
        aBuilder.Range (anEdge, 0., 1.);
        velto::internal::BaseGTopo_Builder::UpdateEdge (anEdge, new Geom2d_Line (gp::OX2d()), aPlane, TopLoc_Location(),
                                                        theFirst, theLast, 1);
        aBuilder.SameRange (anEdge, theSameRange);
        return anEdge;
    };
    // Within 1e-9, not exactly: every range becomes [largest first, smallest last].
    const TopoDS_Edge aClose = anEdgeWithPCurveRange (5e-10, 1. - 4e-10, true);
    Algo_Edge::EnsureSameRange (aClose);
    for (const auto& aRange : Ranges (aClose)) {
        EXPECT_EQ (aRange.first, 5e-10);
        EXPECT_EQ (aRange.second, 1. - 4e-10);
    }
    // Not flagged same range, or too far apart: untouched.
    for (const TopoDS_Edge& anEdge : { anEdgeWithPCurveRange (5e-10, 1., false), anEdgeWithPCurveRange (2e-9, 1., true) }) {
        Algo_Edge::EnsureSameRange (anEdge);
        const auto aRanges = Ranges (anEdge);
        EXPECT_NE (aRanges.front().first, aRanges.back().first);
    }
}

TEST (Algo_EdgeTest, CurveRange)
{
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp::XOY(), 2.);
    Algo_Edge::Range aRange = { 0., 0. };
    const double aHalfPi = M_PI / 2.;
    // An unbounded proposed range: the curve's own range, moved into its
    // period where it is periodic.
    const Algo_Edge::EndPoints aQuarter = { aCircle->Value (aHalfPi), aCircle->Value (M_PI) };
    ASSERT_TRUE (Algo_Edge::ComputeCurveRange (aQuarter, aCircle, Algo_Edge::Range { -2e100, 2e100 }, 1e-7, aRange));
    EXPECT_NEAR (aRange[0], aHalfPi, 1e-9);
    EXPECT_NEAR (aRange[1], M_PI, 1e-9);
    ASSERT_TRUE (Algo_Edge::ComputeCurveRange (aQuarter, aCircle, Algo_Edge::Range { aHalfPi + 4. * M_PI, M_PI + 4. * M_PI }, 1e-7, aRange));
    EXPECT_NEAR (aRange[0], aHalfPi, 1e-9);

    // A range past the end of a non-periodic basis is clamped to it.
    const opencascade::handle<Geom_Curve> aSegment = new Geom_TrimmedCurve (new Geom_Line (gp::OX()), 0., 10.);
    const opencascade::handle<Geom_BSplineCurve> aBSpline = GeomConvert::CurveToBSplineCurve (aSegment);
    Algo_Edge::Range aDeviations = { 0., 0. };
    opencascade::handle<Geom_Curve> aBasis;
    const Algo_Edge::EndPoints anEnds = { gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.) };
    ASSERT_TRUE (Algo_Edge::ComputeCurveRange (anEnds, aBSpline, Algo_Edge::Range { -1., 11. }, 1e-7, aRange, aDeviations, aBasis));
    EXPECT_DOUBLE_EQ (aRange[0], aBSpline->FirstParameter());
    EXPECT_DOUBLE_EQ (aRange[1], aBSpline->LastParameter());
    // The trimming is dropped from the basis.
    ASSERT_TRUE (Algo_Edge::ComputeCurveRange (anEnds, aSegment, 1e-7, aRange, aDeviations, aBasis));
    EXPECT_TRUE (aBasis->IsKind (STANDARD_TYPE (Geom_Line)));

    // A projection that brings an end less than 10 percent closer leaves it:
    // the point lies off the line, above the range's end.
    const Algo_Edge::EndPoints anOff = { gp_Pnt (0., 0., 0.), gp_Pnt (10.05, 1., 0.) };
    ASSERT_TRUE (Algo_Edge::ComputeCurveRange (anOff, aSegment, Algo_Edge::Range { 0., 10. }, 1e-7, aRange, aDeviations, aBasis));
    EXPECT_DOUBLE_EQ (aRange[1], 10.);
    const Algo_Edge::EndPoints aFar = { gp_Pnt (0., 0., 0.), gp_Pnt (7., 0.5, 0.) };
    ASSERT_TRUE (Algo_Edge::ComputeCurveRange (aFar, aSegment, Algo_Edge::Range { 0., 10. }, 1e-7, aRange, aDeviations, aBasis));
    EXPECT_NEAR (aRange[1], 7., 1e-7);
    EXPECT_NEAR (aDeviations[1], 0.25, 1e-9);
}

//! Eight poles along X from 0 to 10 as a degree 1 B-spline (rational with
//! theWeight on its fourth pole when other than 1), parametrised by X; its
//! fourth pole moved to theFar.
template <typename Curve, typename Point, typename Poles>
opencascade::handle<Curve> EightPoleLine (const Point& theFar, double theWeight)
{
    Poles                   aPoles (1, 8);
    TColStd_Array1OfReal    aKnots (1, 8), aWeights (1, 8);
    TColStd_Array1OfInteger aMults (1, 8);
    for (int i = 1; i <= 8; ++i) {
        aPoles (i) = Point();
        aPoles (i).SetX (10. * (i - 1) / 7.);
        aKnots (i)   = 10. * (i - 1) / 7.;
        aMults (i)   = i == 1 || i == 8 ? 2 : 1;
        aWeights (i) = i == 4 ? theWeight : 1.;
    }
    if (theFar.X() != 0.) {
        aPoles (4) = theFar;
    }
    return new Curve (aPoles, aWeights, aKnots, aMults, 1);
}

// A curve whose one control point (or weight) was damaged to 1e10 sends a
// projection of its ends looking through thousands of extrema for seconds:
// its range stays as given, with a warning, where an end lies off its
// point. An undamaged curve still has its end projected.
TEST (Algo_EdgeTest, DamagedControlPointKeepsTheGivenRange)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    const Algo_Edge::EndPoints              aPoints = { gp_Pnt (0., 0., 0.), gp_Pnt (7., 0.5, 0.) };
    const std::string                       aWarning = "control point a million times farther off";
    const struct
    {
        const char* Name;
        gp_Pnt      Far;
        double      Weight;
        bool        IsPCurve;
        size_t      Warnings;
    } THE_CASES[] = {
        { "pole at 1e10", gp_Pnt (1e10, -1e10, 1e10), 1., false, 1u },
        { "weight of 1e10", gp_Pnt(), 1e10, false, 1u },
        { "pcurve pole at 1e10", gp_Pnt (1e10, -1e10, 0.), 1., true, 1u },
        { "sound curve", gp_Pnt(), 1., false, 0u },
        { "sound pcurve", gp_Pnt(), 1., true, 0u },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Name);
        VeltoTest::LogCapture aLog;
        Algo_Edge::Range      aRange = { 0., 0. }, aDeviations = { 0., 0. };
        bool                  isDone = false;
        if (aCase.IsPCurve) {
            opencascade::handle<Geom2d_Curve> aResult;
            isDone = Algo_Edge::ComputeCurveRange (
              aPoints, EightPoleLine<Geom2d_BSplineCurve, gp_Pnt2d, TColgp_Array1OfPnt2d> (gp_Pnt2d (aCase.Far.X(), aCase.Far.Y()), aCase.Weight),
              aPlane, Algo_Edge::Range { 0., 10. }, 1e-7, aRange, aDeviations, aResult);
        } else {
            opencascade::handle<Geom_Curve> aBasis;
            isDone = Algo_Edge::ComputeCurveRange (aPoints, EightPoleLine<Geom_BSplineCurve, gp_Pnt, TColgp_Array1OfPnt> (aCase.Far, aCase.Weight),
                                                   Algo_Edge::Range { 0., 10. }, 1e-7, aRange, aDeviations, aBasis);
        }
        ASSERT_TRUE (isDone);
        EXPECT_EQ (aLog.Count (aWarning), aCase.Warnings) << aLog.All();
        EXPECT_DOUBLE_EQ (aRange[0], 0.);
        if (aCase.Warnings > 0) {
            EXPECT_DOUBLE_EQ (aRange[1], 10.);
        } else {
            EXPECT_NEAR (aRange[1], 7., 1e-7);
        }
    }
}

TEST (Algo_EdgeTest, MakeEdgeFromTwoVertices)
{
    const opencascade::handle<Geom_Curve> aSegment = new Geom_TrimmedCurve (new Geom_Line (gp::OX()), 0., 10.);
    const TopoDS_Vertex aStart = Vertex (gp_Pnt (0., 0., 0.)), anEnd = Vertex (gp_Pnt (10., 0., 0.));
    // Vertices in the curve's order: forward over the whole range.
    const TopoDS_Edge aForward = Algo_Edge::MakeEdge (aSegment, aStart, anEnd);
    ASSERT_FALSE (aForward.IsNull());
    EXPECT_EQ (aForward.Orientation(), TopAbs_FORWARD);
    // At the last and first point, in this order: the swapped pairing fits,
    // the edge is reversed and still travels from the first to the second.
    const TopoDS_Edge aReversed = Algo_Edge::MakeEdge (aSegment, anEnd, aStart);
    ASSERT_FALSE (aReversed.IsNull());
    EXPECT_EQ (aReversed.Orientation(), TopAbs_REVERSED);
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (aReversed, aFirst, aLast);
    EXPECT_TRUE (aCurve->IsKind (STANDARD_TYPE (Geom_Line))); // the trimmed wrapper goes
    EXPECT_DOUBLE_EQ (aFirst, 0.);
    EXPECT_DOUBLE_EQ (aLast, 10.);
    EXPECT_TRUE (TopExp::FirstVertex (aReversed, Standard_True).IsSame (anEnd));
    EXPECT_TRUE (TopExp::LastVertex (aReversed, Standard_True).IsSame (aStart));
    // Null inputs give a null edge.
    EXPECT_TRUE (Algo_Edge::MakeEdge (opencascade::handle<Geom_Curve>(), aStart, anEnd).IsNull());
}

// The readers' form: vertices in the order of travel, a proposed range that
// may be unknown, and vertices that may be missing.
TEST (Algo_EdgeTest, MakeEdgeFromAVertexArray)
{
    const opencascade::handle<Geom_Curve> aSegment = new Geom_TrimmedCurve (new Geom_Line (gp::OX()), 0., 10.);
    const TopoDS_Vertex a2 = Vertex (gp_Pnt (2., 0., 0.)), a7 = Vertex (gp_Pnt (7., 0., 0.));
    struct Case
    {
        const char*                  myName;
        std::array<TopoDS_Vertex, 2> myVertices;
        Algo_Edge::Range             myProposed;
        bool                         myReversed;
        gp_Pnt                       myStart, myEnd; // of travel
        double                       myFirst, myLast;
    };
    const Case THE_CASES[] = {
        { "forward", { a2, a7 }, { 0., 10. }, false, gp_Pnt (2., 0., 0.), gp_Pnt (7., 0., 0.), 2., 7. },
        { "reversed", { a7, a2 }, { 0., 10. }, true, gp_Pnt (7., 0., 0.), gp_Pnt (2., 0., 0.), 2., 7. },
        { "range not increasing: unknown", { a2, a7 }, { 5., 5. }, false, gp_Pnt (2., 0., 0.), gp_Pnt (7., 0., 0.), 2., 7. },
        { "first missing: made at the curve's start", { TopoDS_Vertex(), a7 }, { 0., 10. }, false, gp_Pnt (0., 0., 0.),
          gp_Pnt (7., 0., 0.), 0., 7. },
        { "last missing, reversed: made at the curve's start", { a7, TopoDS_Vertex() }, { 0., 10. }, true, gp_Pnt (7., 0., 0.),
          gp_Pnt (0., 0., 0.), 0., 7. },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const TopoDS_Edge anEdge = Algo_Edge::MakeEdge (aSegment, aCase.myVertices, aCase.myProposed, aCase.myReversed);
        EXPECT_EQ (anEdge.Orientation(), aCase.myReversed ? TopAbs_REVERSED : TopAbs_FORWARD);
        double aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        ASSERT_FALSE (aCurve.IsNull());
        EXPECT_TRUE (aCurve->IsKind (STANDARD_TYPE (Geom_Line))); // the edge's curve, not the trimmed one
        EXPECT_NEAR (aFirst, aCase.myFirst, 1e-9);
        EXPECT_NEAR (aLast, aCase.myLast, 1e-9);
        EXPECT_LT (BRep_Tool::Pnt (TopExp::FirstVertex (anEdge, Standard_True)).Distance (aCase.myStart), 1e-9);
        EXPECT_LT (BRep_Tool::Pnt (TopExp::LastVertex (anEdge, Standard_True)).Distance (aCase.myEnd), 1e-9);
        for (const TopoDS_Vertex& aGiven : aCase.myVertices) {
            if (!aGiven.IsNull()) { // the given vertices themselves, not copies
                EXPECT_TRUE (TopExp::FirstVertex (anEdge).IsSame (aGiven) || TopExp::LastVertex (anEdge).IsSame (aGiven));
            }
        }
    }

    // No vertices: one vertex at the middle of the curve's ends, used twice.
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp::XOY(), 2.);
    const TopoDS_Edge aClosed = Algo_Edge::MakeEdge (aCircle, {}, { 0., 0. }, false);
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices (aClosed, aV1, aV2);
    ASSERT_FALSE (aV1.IsNull());
    EXPECT_TRUE (aV1.IsSame (aV2));
    EXPECT_LT (BRep_Tool::Pnt (aV1).Distance (gp_Pnt (2., 0., 0.)), 1e-9);
    double aFirst = 0., aLast = 0.;
    ASSERT_FALSE (BRep_Tool::Curve (aClosed, aFirst, aLast).IsNull());
    EXPECT_NEAR (aLast - aFirst, 2. * M_PI, 1e-9);

    // No curve: the vertices alone; nothing at all gives an empty edge.
    const TopoDS_Edge aBare = Algo_Edge::MakeEdge (opencascade::handle<Geom_Curve>(), { a2, a7 }, { 0., 1. }, false);
    EXPECT_TRUE (BRep_Tool::Curve (aBare, aFirst, aLast).IsNull());
    EXPECT_TRUE (TopExp::FirstVertex (aBare).IsSame (a2));
    EXPECT_TRUE (TopExp::LastVertex (aBare).IsSame (a7));
    TopExp::Vertices (Algo_Edge::MakeEdge (opencascade::handle<Geom_Curve>(), {}, { 0., 1. }, false), aV1, aV2);
    EXPECT_TRUE (aV1.IsNull() && aV2.IsNull());
}

//! The plane z = 0 with an edge along the X axis from 0 to 10.
struct PlaneEdge
{
    opencascade::handle<Geom_Surface> mySurface = new Geom_Plane (gp::XOY());
    TopoDS_Edge                       myEdge;

    explicit PlaneEdge (bool theHasCurve)
    {
        BRep_Builder aBuilder;
        if (theHasCurve) {
            aBuilder.MakeEdge (myEdge, new Geom_Line (gp::OX()), 1e-7);
            aBuilder.Range (myEdge, 0., 10.);
        } else {
            aBuilder.MakeEdge (myEdge);
        }
        aBuilder.Add (myEdge, Vertex (gp_Pnt (0., 0., 0.)).Oriented (TopAbs_FORWARD));
        aBuilder.Add (myEdge, Vertex (gp_Pnt (10., 0., 0.)).Oriented (TopAbs_REVERSED));
    }
};

TEST (Algo_EdgeTest, AddPCurveOnAPlane)
{
    // An infinite line along U on a plane (unbounded): left untrimmed, its
    // range from the 3D curve's ends.
    PlaneEdge aPlane (true);
    int aKey = 0;
    ASSERT_TRUE (Algo_Edge::AddPCurve (aPlane.myEdge, new Geom2d_Line (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.)),
                                       aPlane.mySurface.get(), &aKey, false));
    opencascade::handle<Geom2d_Curve> aPCurve;
    double aFirst = 0., aLast = 0.;
    ASSERT_TRUE (velto::internal::HasPCurve (aPlane.myEdge, aPlane.mySurface, TopLoc_Location(),
                                             static_cast<int64_t> (reinterpret_cast<intptr_t> (&aKey)), aPCurve, aFirst, aLast));
    EXPECT_TRUE (aPCurve->IsKind (STANDARD_TYPE (Geom2d_Line)));
    EXPECT_NEAR (aFirst, 0., 1e-9);
    EXPECT_NEAR (aLast, 10., 1e-9);
    EXPECT_TRUE (BRep_Tool::SameRange (aPlane.myEdge));
    EXPECT_FALSE (BRep_Tool::SameParameter (aPlane.myEdge)); // a new pcurve on an edge with a curve

    // Without a 3D curve the vertex points are matched within 0.1.
    PlaneEdge aBare (false);
    ASSERT_TRUE (Algo_Edge::AddPCurve (aBare.myEdge, new Geom2d_Line (gp_Pnt2d (0., 0.05), gp_Dir2d (1., 0.)),
                                       aBare.mySurface.get(), &aKey, false));
    ASSERT_TRUE (velto::internal::HasPCurve (aBare.myEdge, aFirst, aLast));
    EXPECT_NEAR (aFirst, 0., 1e-9);
    EXPECT_NEAR (aLast, 10., 1e-9);
    // With a 3D curve the same pcurve lies 0.05 off: its best range is
    // found by projection all the same.
    PlaneEdge anOff (true);
    ASSERT_TRUE (Algo_Edge::AddPCurve (anOff.myEdge, new Geom2d_Line (gp_Pnt2d (0., 0.05), gp_Dir2d (1., 0.)),
                                       anOff.mySurface.get(), &aKey, false));
}

TEST (Algo_EdgeTest, AddPCurveTrimsInfiniteLinesOnCylinders)
{
    // The seam line of a cylinder runs along V; a line along U (a circle on
    // the cylinder) is trimmed to the U bounds [0, 2 pi]; with direction
    // (-1, 0) its parameters are swapped so that the first is the smaller.
    opencascade::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3(), 1.);
    for (const double aDirection : { 1., -1. }) {
        SCOPED_TRACE (aDirection);
        TopoDS_Edge anEdge;
        BRep_Builder aBuilder;
        aBuilder.MakeEdge (anEdge, new Geom_Circle (gp::XOY(), 1.), 1e-7);
        aBuilder.Range (anEdge, 0., M_PI);
        aBuilder.Add (anEdge, Vertex (gp_Pnt (1., 0., 0.)).Oriented (TopAbs_FORWARD));
        aBuilder.Add (anEdge, Vertex (gp_Pnt (-1., 0., 0.)).Oriented (TopAbs_REVERSED));
        const gp_Pnt2d anOrigin = aDirection > 0. ? gp_Pnt2d (0., 0.) : gp_Pnt2d (0., 0.);
        const opencascade::handle<Geom2d_Line> aLine = new Geom2d_Line (anOrigin, gp_Dir2d (aDirection, 0.));
        int aKey = 0;
        ASSERT_TRUE (Algo_Edge::AddPCurve (anEdge, aLine.get(), aCylinder.get(), &aKey, false));
        double aFirst = 0., aLast = 0.;
        opencascade::handle<Geom2d_Curve> aPCurve;
        ASSERT_TRUE (velto::internal::HasPCurve (anEdge, aCylinder, TopLoc_Location(),
                                                 static_cast<int64_t> (reinterpret_cast<intptr_t> (&aKey)), aPCurve, aFirst, aLast));
        EXPECT_LT (aFirst, aLast);
        EXPECT_TRUE (aPCurve->IsKind (STANDARD_TYPE (Geom2d_Line))); // stored without its trim
        const gp_Pnt2d aStart = aPCurve->Value (aFirst), anEnd = aPCurve->Value (aLast);
        EXPECT_TRUE (aCylinder->Value (aStart.X(), aStart.Y()).IsEqual (gp_Pnt (1., 0., 0.), 1e-7));
        EXPECT_TRUE (aCylinder->Value (anEnd.X(), anEnd.Y()).IsEqual (gp_Pnt (-1., 0., 0.), 1e-7));
    }
}

// A second pcurve with the same key and surface makes a seam: both stored,
// the forward one first.
TEST (Algo_EdgeTest, AddPCurveMakesSeams)
{
    opencascade::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3(), 1.);
    TopoDS_Edge anEdge;
    BRep_Builder aBuilder;
    aBuilder.MakeEdge (anEdge, new Geom_Line (gp_Ax1 (gp_Pnt (1., 0., 0.), gp_Dir (0., 0., 1.))), 1e-7);
    aBuilder.Range (anEdge, 0., 2.);
    aBuilder.Add (anEdge, Vertex (gp_Pnt (1., 0., 0.)).Oriented (TopAbs_FORWARD));
    aBuilder.Add (anEdge, Vertex (gp_Pnt (1., 0., 2.)).Oriented (TopAbs_REVERSED));
    int aKey = 0;
    const opencascade::handle<Geom2d_Curve> aRight = new Geom2d_Line (gp_Pnt2d (2. * M_PI, 0.), gp_Dir2d (0., 1.));
    const opencascade::handle<Geom2d_Curve> aLeft = new Geom2d_Line (gp_Pnt2d (0., 0.), gp_Dir2d (0., 1.));
    ASSERT_TRUE (Algo_Edge::AddPCurve (anEdge, aRight.get(), aCylinder.get(), &aKey, false));
    ASSERT_TRUE (Algo_Edge::AddPCurve (anEdge, aLeft.get(), aCylinder.get(), &aKey, false));
    EXPECT_TRUE (BRep_Tool::IsClosed (anEdge, aCylinder, TopLoc_Location()));
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom2d_Curve> aForward = BRep_Tool::CurveOnSurface (anEdge, aCylinder, TopLoc_Location(), aFirst, aLast);
    const opencascade::handle<Geom2d_Curve> aBackward =
      BRep_Tool::CurveOnSurface (TopoDS::Edge (anEdge.Reversed()), aCylinder, TopLoc_Location(), aFirst, aLast);
    const int aSelected = ShapeAnalysis_Curve().SelectForwardSeam (aForward, aBackward);
    EXPECT_EQ (aSelected, 1);
}

// A pcurve that closes across the seam with a range running past its end is
// continued: an iso pcurve by one straight segment, any other by one joined
// B-spline whose last parameter is the range's last.
TEST (Algo_EdgeTest, PCurveUnrolledAcrossTheSeam)
{
    opencascade::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3(), 1.);
    // An iso B-spline along U over one turn, the circle z = 0.
    TColgp_Array1OfPnt2d aPoles (1, 2);
    aPoles (1) = gp_Pnt2d (0., 0.);
    aPoles (2) = gp_Pnt2d (2. * M_PI, 0.);
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 2. * M_PI;
    TColStd_Array1OfInteger aMults (1, 2);
    aMults.Init (2);
    const opencascade::handle<Geom2d_Curve> anIso = new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 1);
    // The arc from 3 pi / 2 to 5 pi / 2: past the pcurve's end.
    const Algo_Edge::EndPoints aPoints = { gp_Pnt (0., -1., 0.), gp_Pnt (0., 1., 0.) };
    Algo_Edge::Range aRange = { 0., 0. }, aDeviations = { 0., 0. };
    opencascade::handle<Geom2d_Curve> aResult;
    ASSERT_TRUE (Algo_Edge::ComputeCurveRange (aPoints, anIso, aCylinder, Algo_Edge::Range { 1.5 * M_PI, 2.5 * M_PI }, 1e-7,
                                               aRange, aDeviations, aResult));
    ASSERT_FALSE (aResult.IsNull());
    EXPECT_NEAR (aRange[0], 1.5 * M_PI, 1e-9);
    EXPECT_NEAR (aRange[1], 2.5 * M_PI, 1e-9);
    EXPECT_NEAR (aResult->LastParameter(), 2.5 * M_PI, 1e-9);
    for (const double t : { aRange[0], aRange[1], 2. * M_PI }) {
        const gp_Pnt2d aUV = aResult->Value (t);
        EXPECT_NEAR (aUV.Y(), 0., 1e-9);
        EXPECT_NEAR (aUV.X(), t, 1e-9);
    }

    // A curved pcurve (a wave in V) over one turn: joined into one B-spline.
    TColgp_Array1OfPnt2d aWave (1, 9);
    for (int i = 1; i <= 9; ++i) {
        const double u = 2. * M_PI * (i - 1) / 8.;
        aWave (i) = gp_Pnt2d (u, 0.1 * std::sin (u));
    }
    const opencascade::handle<Geom2d_Curve> aCurved (Geom2dAPI_PointsToBSpline (aWave, 3, 3).Curve());
    const double f = aCurved->FirstParameter(), l = aCurved->LastParameter();
    const double a = f + 0.75 * (l - f), b = l + 0.25 * (l - f);
    const gp_Pnt2d aUVa = aCurved->Value (a);
    const gp_Pnt2d aUVb = aCurved->Value (f + 0.25 * (l - f));
    const Algo_Edge::EndPoints aWavePoints = { aCylinder->Value (aUVa.X(), aUVa.Y()), aCylinder->Value (aUVb.X(), aUVb.Y()) };
    ASSERT_TRUE (Algo_Edge::ComputeCurveRange (aWavePoints, aCurved, aCylinder, Algo_Edge::Range { a, b }, 1e-7, aRange,
                                               aDeviations, aResult));
    ASSERT_TRUE (aResult->IsKind (STANDARD_TYPE (Geom2d_BSplineCurve)));
    EXPECT_NEAR (aRange[1], aResult->LastParameter(), 1e-12);
    const gp_Pnt2d anEnd = aResult->Value (aRange[1]);
    EXPECT_NEAR (anEnd.X(), aUVb.X() + 2. * M_PI, 1e-6);
    EXPECT_NEAR (anEnd.Y(), aUVb.Y(), 1e-6);
}

//! Whether the face's surface is placed (the tests add pcurves with the
//! identity location, as the readers do).
bool IsPlaced (const TopoDS_Face& theFace)
{
    TopLoc_Location aLoc;
    BRep_Tool::Surface (theFace, aLoc);
    return !aLoc.IsIdentity();
}

//! Every pcurve of every unplaced face of theShape removed and added again
//! through AddPCurve, faces spread over theThreads threads, each edge under
//! a lock of its own.
void ReAddPCurves (const TopoDS_Shape& theShape, int theThreads)
{
    struct Use
    {
        TopoDS_Edge                       myEdge;
        opencascade::handle<Geom2d_Curve> myPCurve;
        int                               myEdgeIndex;
    };
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    std::vector<std::pair<TopoDS_Face, std::vector<Use>>> aFaces;
    for (TopExp_Explorer aFaceExp (theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        if (IsPlaced (aFace)) {
            continue;
        }
        std::vector<Use> aUses;
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            double f, l;
            opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, aFace, f, l);
            if (!BRep_Tool::Degenerated (anEdge) && !aPCurve.IsNull()) {
                aUses.push_back (Use { anEdge, aPCurve, anEdges.FindIndex (anEdge) });
            }
        }
        aFaces.emplace_back (aFace, aUses);
    }
    // Stripped first, then added back.
    BRep_Builder aBuilder;
    for (const auto& aFace : aFaces) {
        const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFace.first);
        for (const Use& aUse : aFace.second) {
            aBuilder.UpdateEdge (aUse.myEdge, opencascade::handle<Geom2d_Curve>(), aSurface, TopLoc_Location(),
                                 BRep_Tool::Tolerance (aUse.myEdge));
        }
    }
    std::vector<tbb::spin_mutex> aLocks (static_cast<size_t> (anEdges.Extent()) + 1);
    std::atomic<int> aFailures (0);
    auto aWork = [&] (int theFirst) {
        for (size_t f = static_cast<size_t> (theFirst); f < aFaces.size(); f += static_cast<size_t> (theThreads)) {
            const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFaces[f].first);
            for (const Use& aUse : aFaces[f].second) {
                tbb::spin_mutex& aLock = aLocks[static_cast<size_t> (aUse.myEdgeIndex)];
                tbb::spin_mutex::scoped_lock aGuard (aLock);
                if (!velto::internal::AddPCurve (aUse.myEdge, aUse.myPCurve, aSurface, aLock, static_cast<int64_t> (f + 1), false, false)) {
                    ++aFailures;
                }
            }
        }
    };
    std::vector<std::thread> aThreads;
    for (int t = 0; t < theThreads; ++t) {
        aThreads.emplace_back (aWork, t);
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (aFailures.load(), 0);
}

//! Every pcurve of the shape's unplaced faces lies on its edge within the
//! edge's tolerance.
void ExpectSameParameter (const TopoDS_Shape& theShape)
{
    ShapeAnalysis_Edge anAnalysis;
    int aChecked = 0;
    for (TopExp_Explorer aFaceExp (theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        if (IsPlaced (aFace)) {
            continue;
        }
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            if (BRep_Tool::Degenerated (anEdge)) {
                continue;
            }
            double aDeviation = 0.;
            anAnalysis.CheckSameParameter (anEdge, aFace, aDeviation);
            EXPECT_LE (aDeviation, BRep_Tool::Tolerance (anEdge)) << "face " << aChecked;
            ++aChecked;
        }
    }
    EXPECT_GT (aChecked, 0);
}

// Real bodies (those whose faces are not placed, as a reader's are) and
// primitives with seams: every pcurve stripped and added again keeps lying
// on its edge, from one thread and from eight at once.
TEST (Algo_EdgeTest, PCurvesOfTestFilesAddedAgain)
{
    for (const char* aFile : { "brep/bottle.brep", "brep/Bottom.brep", "brep/wedge_ok.brep", "brep/face1.brep", "cylinder",
                               "sphere", "torus" }) {
        for (const int aThreads : { 1, 8 }) {
            SCOPED_TRACE (std::string (aFile) + ", threads " + std::to_string (aThreads));
            const std::string aName = aFile;
            const TopoDS_Shape aShape = aName == "cylinder" ? BRepPrimAPI_MakeCylinder (2., 3.).Shape()
                                      : aName == "sphere"   ? BRepPrimAPI_MakeSphere (2.).Shape()
                                      : aName == "torus"    ? BRepPrimAPI_MakeTorus (3., 1.).Shape()
                                                            : AlgoTest::ReadShape (aFile);
            if (aShape.IsNull()) {
                continue;
            }
            ReAddPCurves (aShape, aThreads);
            ExpectSameParameter (aShape);
        }
    }
}

// Every edge of the test bodies made again from its curve and vertices has
// the edge's range.
TEST (Algo_EdgeTest, EdgesOfTestFilesMadeAgain)
{
    for (const char* aFile : { "brep/bottle.brep", "brep/Ball.brep", "brep/Bottom.brep", "brep/wedge_ok.brep", "brep/face1.brep" }) {
        SCOPED_TRACE (aFile);
        const TopoDS_Shape aShape = AlgoTest::ReadShape (aFile);
        TopTools_IndexedMapOfShape anEdges;
        TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
        int aMade = 0;
        for (int i = 1; i <= anEdges.Extent(); ++i) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
            double aFirst = 0., aLast = 0.;
            const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
            TopoDS_Vertex aV1, aV2;
            TopExp::Vertices (anEdge, aV1, aV2);
            if (aCurve.IsNull() || BRep_Tool::Degenerated (anEdge) || aV1.IsNull() || aV2.IsNull()) {
                continue;
            }
            const TopoDS_Edge aMadeEdge = Algo_Edge::MakeEdge (aCurve, aV1, aV2);
            ASSERT_FALSE (aMadeEdge.IsNull()) << "edge " << i;
            double aMadeFirst = 0., aMadeLast = 0.;
            BRep_Tool::Range (aMadeEdge, aMadeFirst, aMadeLast);
            if (aCurve->IsPeriodic()) { // the same range in another period is the same edge
                ElCLib::AdjustPeriodic (aFirst, aFirst + aCurve->Period(), 1e-9, aMadeFirst, aMadeLast);
            }
            const gp_Pnt aP1 = BRep_Tool::Pnt (aV1), aP2 = BRep_Tool::Pnt (aV2);
            // Where the vertices sit on the curve's ends the range is found
            // again; a vertex off the curve (within its tolerance) moves its
            // end to the curve's point nearest to it.
            if (aP1.Distance (aCurve->Value (aFirst)) <= 1e-12 && aP2.Distance (aCurve->Value (aLast)) <= 1e-12) {
                EXPECT_NEAR (aMadeFirst, aFirst, 1e-9) << "edge " << i;
                EXPECT_NEAR (aMadeLast, aLast, 1e-9) << "edge " << i;
                // The readers' form, from the edge's own range.
                const TopoDS_Edge anArrayEdge = Algo_Edge::MakeEdge (aCurve, { aV1, aV2 }, { aFirst, aLast }, false);
                BRep_Tool::Range (anArrayEdge, aMadeFirst, aMadeLast);
                if (aCurve->IsPeriodic()) {
                    ElCLib::AdjustPeriodic (aFirst, aFirst + aCurve->Period(), 1e-9, aMadeFirst, aMadeLast);
                }
                EXPECT_NEAR (aMadeFirst, aFirst, 1e-9) << "edge " << i;
                EXPECT_NEAR (aMadeLast, aLast, 1e-9) << "edge " << i;
                ++aMade;
            } else {
                EXPECT_LE (aP1.Distance (aCurve->Value (aMadeFirst)), aP1.Distance (aCurve->Value (aFirst)) + 1e-9) << "edge " << i;
                EXPECT_LE (aP2.Distance (aCurve->Value (aMadeLast)), aP2.Distance (aCurve->Value (aLast)) + 1e-9) << "edge " << i;
            }
        }
        EXPECT_GT (aMade, 0);
    }
}

} // namespace Algo_EdgeTest
