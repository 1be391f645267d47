/*
 * Checks which calls the curve and surface visitor appliers make for each kind of geometry, and in
 * which order. The visitors add a word to a list per call, the Visit helpers run an applier with a
 * fresh visitor, and the tests compare the list with the expected one. A basic kind gives one
 * word; a wrapper, such as a trimmed or offset curve, gives an enter, the words of its basis and a
 * leave. A visitor can decline a wrapper, which skips the basis but not the leave. Own kinds
 * without a matching operation leave the list empty.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_BlendBoundSurface.hxx>
#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoGeom_CurveVisitor.hxx>
#include <AlgoGeom_CurveVisitorApplier.hxx>
#include <AlgoGeom_ExtendedCurve.hxx>
#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_IsoCurve.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_ProceduralSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_SurfaceVisitor.hxx>
#include <AlgoGeom_SurfaceVisitorApplier.hxx>

#include <Geom2d_Line.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <string>
#include <vector>

using velto::internal::AlgoGeom_CurveVisitorApplier;
using velto::internal::AlgoGeom_SurfaceVisitorApplier;

namespace {

// Records the calls of every kind. It overrides no VisitEnter or
// VisitLeave, so by itself it sees only what lies innermost.
class AlgoGeom_VisitorTest_CurveDefault : public velto::internal::AlgoGeom_CurveVisitor
{
public:
    // Grows in call order and is not cleared, so a visitor used for a second curve would keep the
    // words of the first.
    std::vector<std::string> myCalls;
    void operator() (const Geom_Line&) override { myCalls.push_back ("line"); }
    void operator() (const Geom_Circle&) override { myCalls.push_back ("circle"); }
    void operator() (const Geom_Ellipse&) override { myCalls.push_back ("ellipse"); }
    void operator() (const Geom_Parabola&) override { myCalls.push_back ("parabola"); }
    void operator() (const Geom_Hyperbola&) override { myCalls.push_back ("hyperbola"); }
    void operator() (const Geom_BezierCurve&) override { myCalls.push_back ("bezier"); }
    void operator() (const Geom_BSplineCurve&) override { myCalls.push_back ("bspline"); }
    void operator() (const velto::internal::AlgoGeom_IntersectionCurve&) override { myCalls.push_back ("intersection"); }
    void operator() (const velto::internal::AlgoGeom_CurveOnSurface&) override { myCalls.push_back ("curve on surface"); }
};

// Records the wrappers too; declines to enter the one named myDecline.
class AlgoGeom_VisitorTest_CurveLog : public AlgoGeom_VisitorTest_CurveDefault
{
public:
    // Holds the bare name, such as offset, without the word enter that the list shows before it.
    std::string myDecline;

    // The result tells the applier whether to go on into the basis curve. VisitLeave has no say in
    // this and is recorded after a declined enter too.
    bool VisitEnter (const Geom_TrimmedCurve&) override { return enter ("trimmed"); }
    void VisitLeave (const Geom_TrimmedCurve&) override { myCalls.push_back ("leave trimmed"); }
    bool VisitEnter (const Geom_OffsetCurve&) override { return enter ("offset"); }
    void VisitLeave (const Geom_OffsetCurve&) override { myCalls.push_back ("leave offset"); }
    bool VisitEnter (const velto::internal::AlgoGeom_ExtendedCurve&) override { return enter ("extended"); }
    void VisitLeave (const velto::internal::AlgoGeom_ExtendedCurve&) override { myCalls.push_back ("leave extended"); }

private:
    // Logs before it decides, so a declined wrapper still shows its enter. With myDecline set to
    // offset, the name offset is recorded and gives false, while trimmed gives true.
    bool enter (const std::string& theName)
    {
        myCalls.push_back ("enter " + theName);
        return theName != myDecline;
    }
};

// Does for surfaces in one class what the two visitors above do for curves. A basic kind has an
// operator (), a wrapper has a pair of VisitEnter and VisitLeave.
class AlgoGeom_VisitorTest_SurfaceLog : public velto::internal::AlgoGeom_SurfaceVisitor
{
public:
    std::vector<std::string> myCalls;
    std::string myDecline;

    void operator() (const Geom_Plane&) override { myCalls.push_back ("plane"); }
    void operator() (const Geom_ToroidalSurface&) override { myCalls.push_back ("torus"); }
    void operator() (const Geom_ConicalSurface&) override { myCalls.push_back ("cone"); }
    void operator() (const Geom_CylindricalSurface&) override { myCalls.push_back ("cylinder"); }
    void operator() (const Geom_SphericalSurface&) override { myCalls.push_back ("sphere"); }
    void operator() (const Geom_BezierSurface&) override { myCalls.push_back ("bezier"); }
    void operator() (const Geom_BSplineSurface&) override { myCalls.push_back ("bspline"); }
    void operator() (const Geom_SurfaceOfLinearExtrusion&) override { myCalls.push_back ("extrusion"); }
    void operator() (const Geom_SurfaceOfRevolution&) override { myCalls.push_back ("revolution"); }
    bool VisitEnter (const Geom_RectangularTrimmedSurface&) override { return enter ("trimmed"); }
    void VisitLeave (const Geom_RectangularTrimmedSurface&) override { myCalls.push_back ("leave trimmed"); }
    bool VisitEnter (const Geom_OffsetSurface&) override { return enter ("offset"); }
    void VisitLeave (const Geom_OffsetSurface&) override { myCalls.push_back ("leave offset"); }
    // The kernel's offset and the own offset have separate names, as one surface can bring both
    // pairs of calls and a test may decline just one of them.
    bool VisitEnter (const velto::internal::AlgoGeom_OffsetSurface&) override { return enter ("own offset"); }
    void VisitLeave (const velto::internal::AlgoGeom_OffsetSurface&) override { myCalls.push_back ("leave own offset"); }
    bool VisitEnter (const velto::internal::AlgoGeom_ExtendedSurface&) override { return enter ("extended"); }
    void VisitLeave (const velto::internal::AlgoGeom_ExtendedSurface&) override { myCalls.push_back ("leave extended"); }
    // A rolling ball counts as a basic kind, with one call and no enter or leave.
    void operator() (const velto::internal::AlgoGeom_RollingBallSurface&) override { myCalls.push_back ("rolling ball"); }

private:
    bool enter (const std::string& theName)
    {
        myCalls.push_back ("enter " + theName);
        return theName != myDecline;
    }
};

// Test kinds of the procedural geometry.
class AlgoGeom_VisitorTest_RollingBall : public AlgoGeom_TestTools::StubProceduralSurface<velto::internal::AlgoGeom_RollingBallSurface>
{
public:
    // The arguments pass through both stub templates to the rolling-ball base: a spine along the X
    // axis, an empty set of supports, two radii of opposite sign and a tolerance. Each is written
    // with its type, since a forwarding constructor can't deduce one from bare braces.
    AlgoGeom_VisitorTest_RollingBall()
        : AlgoGeom_TestTools::StubProceduralSurface<velto::internal::AlgoGeom_RollingBallSurface> (
              boost::intrusive_ptr<Geom_Curve> (new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.))), SupportArray(),
              std::array<double, 2> { 2., -2. }, 1e-9) {}
};

class AlgoGeom_VisitorTest_Intersection : public velto::internal::AlgoGeom_IntersectionCurve
{
public:
    // The bodies in this class exist so that an object can be made; the test looks at its kind,
    // not at its geometry. This override hides the base's other ComputeApproximation overloads,
    // which the using declaration brings back, and the same goes for DN.
    opencascade::handle<Geom_Curve> ComputeApproximation (double, double) const override { return nullptr; }
    using velto::internal::AlgoGeom_IntersectionCurve::ComputeApproximation;
    bool DN (double u, int, gp_Pnt& P, gp_Vec*) const override { P.SetCoord (u, 0., 0.); return true; }
    using velto::internal::AlgoGeom_IntersectionCurve::DN;
    int NbIntervals (GeomAbs_Shape) const override { return 1; }
    void Intervals (NCollection_Array1<double>&, GeomAbs_Shape) const override {}
    double Resolution (double theTol) const override { return theTol; }
    void DomainExtension (std::array<double, 2>& theExt) const override { theExt = { 0., 0. }; }
    void Transform (const gp_Trsf&) override {}
    opencascade::handle<Geom_Geometry> Copy() const override { return nullptr; }
    void Reverse() override {}
    Standard_Real ReversedParameter (const Standard_Real u) const override { return -u; }
    Standard_Real FirstParameter() const override { return 0.; }
    Standard_Real LastParameter() const override { return 1.; }
    Standard_Boolean IsClosed() const override { return false; }
    Standard_Boolean IsPeriodic() const override { return false; }
    GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
};

// Each call makes a new log, so words of an earlier visit can't leak in. theCurve is dereferenced
// and must not be null. theDecline takes a name as the log passes it to enter, such as trimmed.
std::vector<std::string> AlgoGeom_VisitorTest_Visit (const Handle (Geom_Curve)& theCurve, const std::string& theDecline = "")
{
    AlgoGeom_VisitorTest_CurveLog aLog;
    aLog.myDecline = theDecline;
    AlgoGeom_CurveVisitorApplier::Apply (*theCurve, aLog);
    return aLog.myCalls;
}

// The type of the handle picks between the two helpers. Names follow the surface log here, so the
// kit's offset is declined as own offset.
std::vector<std::string> AlgoGeom_VisitorTest_Visit (const Handle (Geom_Surface)& theSurface, const std::string& theDecline = "")
{
    AlgoGeom_VisitorTest_SurfaceLog aLog;
    aLog.myDecline = theDecline;
    AlgoGeom_SurfaceVisitorApplier::Apply (*theSurface, aLog);
    return aLog.myCalls;
}

// Lets a test write an expected list in place. There it stands in parentheses, since the commas
// within the braces would otherwise split the arguments of the macro.
typedef std::vector<std::string> AlgoGeom_VisitorTest_Calls;

} // namespace

TEST (AlgoGeom_VisitorTest, CurveKinds)
{
    // This curve runs over [0, 1], so the trimming to [0.2, 0.8] lies inside it. Its simple
    // interior knot keeps it C2, and an offset curve needs a basis of at least C1.
    const Handle (Geom_BSplineCurve) aBSpline = AlgoGeom_TestTools::MakeBSplineCurve();
    TColgp_Array1OfPnt aPoles (1, 3);
    aPoles (1) = gp_Pnt (0., 0., 0.);
    aPoles (2) = gp_Pnt (1., 1., 0.);
    aPoles (3) = gp_Pnt (2., 0., 0.);
    // Lays a 2D line on a plane. The visitor is expected to report this as one kind, without going
    // into the line or the plane.
    const Handle (Geom_Curve) anOnSurface = new velto::internal::AlgoGeom_CurveOnSurface (
        boost::intrusive_ptr<Geom2d_Curve> (new Geom2d_Line (gp_Pnt2d(), gp_Dir2d (1., 0.))),
        boost::intrusive_ptr<Geom_Surface> (new Geom_Plane (gp_Ax3())));
    // Nested wrappers open from the outside in and close in reverse, like brackets: the offset of
    // a trimmed B-spline gives five words. For iso curves the surface decides: a plane returns a
    // Geom_Line and is logged as line, while PolySurface returns the kit's iso curve, for which
    // there is no operation.
    const struct { Handle (Geom_Curve) myCurve; AlgoGeom_VisitorTest_Calls myCalls; } aCases[] = {
        { Handle (Geom_Curve) (aBSpline), { "bspline" } },
        { new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.)), { "line" } },
        { new Geom_Circle (gp_Ax2(), 1.), { "circle" } },
        { new Geom_Ellipse (gp_Ax2(), 2., 1.), { "ellipse" } },
        { new Geom_Parabola (gp_Ax2(), 1.), { "parabola" } },
        { new Geom_Hyperbola (gp_Ax2(), 2., 1.), { "hyperbola" } },
        { new Geom_BezierCurve (aPoles), { "bezier" } },
        { new AlgoGeom_VisitorTest_Intersection(), { "intersection" } },
        { anOnSurface, { "curve on surface" } },
        { new Geom_OffsetCurve (new Geom_TrimmedCurve (aBSpline, 0.2, 0.8), 0.1, gp_Dir (0., 0., 1.)),
          { "enter offset", "enter trimmed", "bspline", "leave trimmed", "leave offset" } },
        { new velto::internal::AlgoGeom_ExtendedCurve (boost::intrusive_ptr<Geom_Curve> (new Geom_Circle (gp_Ax2(), 1.)), 11.),
          { "enter extended", "circle", "leave extended" } },
        // Own kinds without an operation: nothing at all.
        { Handle (Geom_Surface) (new Geom_Plane (gp_Ax3()))->UIso (0.), { "line" } },
        { Handle (AlgoGeom_TestTools::PolySurface) (new AlgoGeom_TestTools::PolySurface())->UIso (0.5), {} },
        { new AlgoGeom_TestTools::PolyCurve(), {} },
    };
    for (const auto& c : aCases) {
        // The type name in the message points to the failing row. The test classes declare no
        // run-time type of their own, so their rows show the name of a base.
        EXPECT_EQ (AlgoGeom_VisitorTest_Visit (c.myCurve), c.myCalls) << c.myCurve->DynamicType()->Name();
    }

    // Declining a wrapper: its leave, and nothing of its basis.
    const Handle (Geom_Curve) anOffset = new Geom_OffsetCurve (new Geom_TrimmedCurve (aBSpline, 0.2, 0.8), 0.1, gp_Dir (0., 0., 1.));
    EXPECT_EQ (AlgoGeom_VisitorTest_Visit (anOffset, "offset"), (AlgoGeom_VisitorTest_Calls { "enter offset", "leave offset" }));
    // Declining the inner wrapper drops just the B-spline; the offset around it still gets its
    // enter and leave.
    EXPECT_EQ (AlgoGeom_VisitorTest_Visit (anOffset, "trimmed"),
               (AlgoGeom_VisitorTest_Calls { "enter offset", "enter trimmed", "leave trimmed", "leave offset" }));

    // This visitor keeps the inherited VisitEnter, which lets the visit pass through both wrappers
    // to the B-spline.
    AlgoGeom_VisitorTest_CurveDefault aDefault;
    AlgoGeom_CurveVisitorApplier::Apply (*anOffset, aDefault);
    EXPECT_EQ (aDefault.myCalls, (AlgoGeom_VisitorTest_Calls { "bspline" }));
}

TEST (AlgoGeom_VisitorTest, SurfaceKinds)
{
    const Handle (Geom_Surface) aPlane = new Geom_Plane (gp_Ax3());
    // With z = i j the corners have the heights 1, 2, 2 and 4, so the patch is not flat.
    TColgp_Array2OfPnt aPoles (1, 2, 1, 2);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            aPoles.SetValue (i, j, gp_Pnt (i, j, i * j));
        }
    }
    // One profile serves the extrusion and the revolution. Both are logged as a single word, as
    // the visit does not go into the profile.
    const Handle (Geom_Curve) aProfile = AlgoGeom_TestTools::MakeBSplineCurve();
    // The own offset brings two nested pairs, its own outside and the kernel's inside, around one
    // call for the plane. Some intrusive pointers are made from the raw pointer of a handle, even
    // a temporary one. This works because the count lies in the object, and the new reference is
    // taken before the temporary handle ends with the full expression.
    const struct { Handle (Geom_Surface) mySurface; AlgoGeom_VisitorTest_Calls myCalls; } aCases[] = {
        { Handle (Geom_Surface) (AlgoGeom_TestTools::MakeBSplineSurface()), { "bspline" } },
        { aPlane, { "plane" } },
        { new Geom_ToroidalSurface (gp_Ax3(), 3., 1.), { "torus" } },
        { new Geom_ConicalSurface (gp_Ax3(), 0.3, 1.), { "cone" } },
        { new Geom_CylindricalSurface (gp_Ax3(), 1.), { "cylinder" } },
        { new Geom_SphericalSurface (gp_Ax3(), 1.), { "sphere" } },
        { new Geom_BezierSurface (aPoles), { "bezier" } },
        { new Geom_SurfaceOfLinearExtrusion (aProfile, gp_Dir (0., 0., 1.)), { "extrusion" } },
        { new Geom_SurfaceOfRevolution (aProfile, gp_Ax1()), { "revolution" } },
        { new Geom_RectangularTrimmedSurface (aPlane, 0., 1., 0., 1.), { "enter trimmed", "plane", "leave trimmed" } },
        { new Geom_OffsetSurface (aPlane, 1.), { "enter offset", "plane", "leave offset" } },
        { new velto::internal::AlgoGeom_OffsetSurface (boost::intrusive_ptr<Geom_Surface> (aPlane.get()), 1.),
          { "enter own offset", "enter offset", "plane", "leave offset", "leave own offset" } },
        { new velto::internal::AlgoGeom_ExtendedSurface (boost::intrusive_ptr<Geom_Surface> (AlgoGeom_TestTools::MakeBSplineSurface().get()), 11.),
          { "enter extended", "bspline", "leave extended" } },
        { new AlgoGeom_VisitorTest_RollingBall(), { "rolling ball" } },
        // Own kinds without an operation.
        { new AlgoGeom_TestTools::StubSurface<velto::internal::AlgoGeom_BlendBoundSurface>(), {} },
        { new AlgoGeom_TestTools::StubProceduralSurface<velto::internal::AlgoGeom_ProceduralSurface>(), {} },
        { new AlgoGeom_TestTools::PolySurface(), {} },
    };
    for (const auto& c : aCases) {
        EXPECT_EQ (AlgoGeom_VisitorTest_Visit (c.mySurface), c.myCalls) << c.mySurface->DynamicType()->Name();
    }
    // Declining the own offset removes the kernel's offset pair as well as the plane, since both
    // lie inside it.
    const Handle (Geom_Surface) anOwnOffset = new velto::internal::AlgoGeom_OffsetSurface (boost::intrusive_ptr<Geom_Surface> (aPlane.get()), 1.);
    EXPECT_EQ (AlgoGeom_VisitorTest_Visit (anOwnOffset, "own offset"), (AlgoGeom_VisitorTest_Calls { "enter own offset", "leave own offset" }));

    // The rolling-ball declaration carries its data.
    const Handle (AlgoGeom_VisitorTest_RollingBall) aBall = new AlgoGeom_VisitorTest_RollingBall();
    // Index 0 and 1 follow the order of the constructor's array, and the sign of the second radius
    // is kept.
    EXPECT_EQ (aBall->Radius (0), 2.);
    EXPECT_EQ (aBall->Radius (1), -2.);
    // The constructor passed 1e-9, which is below the least tolerance this surface keeps.
    EXPECT_EQ (aBall->Tolerance(), 1e-7);   // raised to the confusion
    EXPECT_TRUE (aBall->Spine()->IsKind (STANDARD_TYPE (Geom_Line)));
    // The supports were passed as an empty array, so the first entry is a null pointer.
    EXPECT_FALSE (aBall->Supports()[0]);
}
