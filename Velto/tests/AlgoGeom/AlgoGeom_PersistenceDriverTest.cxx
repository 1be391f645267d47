/*
 * Writes geometry of the program's own kinds to text through the kernel's GeomTools and BRepTools,
 * reads it back and checks that kind, parameters and evaluated points survive.
 * AlgoGeom_PersistenceDriver::Instance() is called before such text is written or read, because
 * GeomTools by itself knows kernel types only and hands others to the installed handler. Single
 * curves and surfaces go through small helpers on in-memory streams, and one test takes a whole
 * compound of faces and edges through the same path. Refusal takes two forms: damaged data yields
 * a null handle, whereas a record version that is too new raises Standard_ProgramError.
 */
#include <AlgoGeom_PersistenceDriver.hxx>

#include <AlgoGeom_BlendBoundSurface.hxx>
#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_IsoCurve.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_TestTools.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Standard_ProgramError.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <sstream>
#include <string>

using velto::internal::AlgoGeom_ExtendedSurface;
using velto::internal::AlgoGeom_IntersectionCurve;
using velto::internal::AlgoGeom_IsoCurve;
using velto::internal::AlgoGeom_OffsetSurface;
using velto::internal::AlgoGeom_PersistenceDriver;

namespace {

// Prints the curve to a string and reads that same string back, so writer and reader are tested as
// a pair. The result is null if reading fails, and callers check for that. theText, when given,
// receives the written record for inspection or for a failure message.
opencascade::handle<Geom_Curve> PersistenceTest_CurveRoundTrip (const opencascade::handle<Geom_Curve>& theCurve,
                                                                 std::string* theText = nullptr)
{
    AlgoGeom_PersistenceDriver::Instance();
    std::ostringstream anOut;
    // Seventeen significant digits bring a double back unchanged. With the stream default of six,
    // exact checks on values such as 0.7 would still pass, but evaluated points would miss the
    // 1e-12 limits.
    anOut.precision (17);
    GeomTools_CurveSet::PrintCurve (theCurve, anOut, Standard_True);
    if (theText) {
        *theText = anOut.str();
    }
    std::istringstream anIn (anOut.str());
    return GeomTools_CurveSet::ReadCurve (anIn);
}

opencascade::handle<Geom_Surface> PersistenceTest_SurfaceRoundTrip (const opencascade::handle<Geom_Surface>& theSurface)
{
    AlgoGeom_PersistenceDriver::Instance();
    std::ostringstream anOut;
    anOut.precision (17);
    GeomTools_SurfaceSet::PrintSurface (theSurface, anOut, Standard_True);
    std::istringstream anIn (anOut.str());
    return GeomTools_SurfaceSet::ReadSurface (anIn);
}

// Builds the intersection of the planes z = 0 and y = 0, which is the X axis, with chart points at
// x = 0, 1 and 3. For start kind 2 the limit point lies at x = -1, ahead of the first chart point;
// otherwise it coincides with that point. The second support is marked as reversed, so that a lost
// flag would show after reading.
boost::intrusive_ptr<AlgoGeom_IntersectionCurve> PersistenceTest_Line (int theStartKind)
{
    const boost::intrusive_ptr<Geom_Surface> aP1 = new Geom_Plane (gp_Pln (gp::Origin(), gp::DZ()));
    const boost::intrusive_ptr<Geom_Surface> aP2 = new Geom_Plane (gp_Pln (gp::Origin(), gp::DY()));
    AlgoGeom_IntersectionCurve::PointVector aPoints = {gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (3, 0, 0)};
    AlgoGeom_IntersectionCurve::LimitArray aLimits;
    aLimits[0].Kind = static_cast<int16_t> (theStartKind);
    aLimits[1].Kind = 1;
    aLimits[0].Count = aLimits[1].Count = 1;
    aLimits[0].Points[0] = theStartKind == 2 ? gp_Pnt (-1, 0, 0) : aPoints.front();
    aLimits[1].Points[0] = aPoints.back();
    return new AlgoGeom_IntersectionCurve (AlgoGeom_IntersectionCurve::ChartDataType(), aPoints, aLimits,
                                           {std::make_pair (aP1, false), std::make_pair (aP2, true)}, true);
}

// Notes the type code it is asked to read and takes nothing from the stream, leaving the curve
// handle as it was. The field is mutable because the kernel declares ReadCurve as const.
class PersistenceTest_Handler : public GeomTools_UndefinedTypeHandler
{
public:
    mutable int myCurveCode = 0;

    Standard_IStream& ReadCurve (const Standard_Integer theType, Standard_IStream& theStream,
                                 opencascade::handle<Geom_Curve>&) const override
    {
        myCurveCode = theType;
        return theStream;
    }
};

} // namespace

TEST (AlgoGeom_PersistenceDriverTest, OwnTypesRoundTrip)
{
    const boost::intrusive_ptr<Geom_Surface> aSpline = AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2., 3, 3).get();
    const opencascade::handle<AlgoGeom_IsoCurve> anIso = new AlgoGeom_IsoCurve (aSpline, GeomAbs_IsoV, 0.7);
    // Reversal is not part of the record. The curve runs along U in [0, 1], so if the state had
    // been kept, ReversedParameter (0.2) would give 0.8 below instead of 0.2.
    anIso->Reverse();
    const opencascade::handle<AlgoGeom_IsoCurve> aBack =
        opencascade::handle<AlgoGeom_IsoCurve>::DownCast (PersistenceTest_CurveRoundTrip (anIso));
    ASSERT_FALSE (aBack.IsNull());
    EXPECT_EQ (aBack->IsoType(), GeomAbs_IsoV);
    EXPECT_EQ (aBack->IsoValue(), 0.7);
    EXPECT_EQ (aBack->ReversedParameter (0.2), 0.2);   // not reversed
    EXPECT_LT (aBack->Value (0.4).Distance (anIso->Value (0.4)), 1e-12);

    const opencascade::handle<Geom_Surface> anExt = new AlgoGeom_ExtendedSurface (aSpline, 5.);
    const opencascade::handle<AlgoGeom_ExtendedSurface> anExtBack =
        opencascade::handle<AlgoGeom_ExtendedSurface>::DownCast (PersistenceTest_SurfaceRoundTrip (anExt));
    ASSERT_FALSE (anExtBack.IsNull());
    EXPECT_EQ (anExtBack->Factor(), 5.);
    // The point (1.2, -0.3) lies outside the basis domain [0, 1] x [0, 2], so the extension itself
    // is compared, not just the basis.
    EXPECT_LT (anExtBack->Value (1.2, -0.3).Distance (anExt->Value (1.2, -0.3)), 1e-12);

    const opencascade::handle<Geom_Surface> anOffset = new AlgoGeom_OffsetSurface (aSpline, 0.25);
    const opencascade::handle<AlgoGeom_OffsetSurface> anOffsetBack =
        opencascade::handle<AlgoGeom_OffsetSurface>::DownCast (PersistenceTest_SurfaceRoundTrip (anOffset));
    ASSERT_FALSE (anOffsetBack.IsNull());
    EXPECT_EQ (anOffsetBack->Offset(), 0.25);
    EXPECT_LT (anOffsetBack->Value (0.3, 0.3).Distance (anOffset->Value (0.3, 0.3)), 1e-12);

    // A terminator start: one chart point fewer written than records.
    for (const int aKind : {1, 2}) {
        const boost::intrusive_ptr<AlgoGeom_IntersectionCurve> aCurve = PersistenceTest_Line (aKind);
        std::string aText;
        const opencascade::handle<AlgoGeom_IntersectionCurve> aCurveBack = opencascade::handle<AlgoGeom_IntersectionCurve>::DownCast (
            PersistenceTest_CurveRoundTrip (opencascade::handle<Geom_Curve> (aCurve.get()), &aText));
        ASSERT_FALSE (aCurveBack.IsNull()) << aText;
        EXPECT_EQ (aCurveBack->ChartRecords().size(), aCurve->ChartRecords().size());
        EXPECT_EQ (aCurveBack->Limits()[0].Kind, aKind);
        EXPECT_TRUE (aCurveBack->IsSupportReversed (1));
        for (const double u : {0.1, 0.5, 0.9}) {
            // The fraction u is mapped onto the curve's own range, because the parameter follows
            // from the chart and need not run from 0 to 1.
            const double t = aCurve->FirstParameter() + u * (aCurve->LastParameter() - aCurve->FirstParameter());
            EXPECT_LT (aCurveBack->Value (t).Distance (aCurve->Value (t)), 1e-12);
        }
        // A limit is written as a letter, the number of its points and their coordinates. Kind 2
        // must appear as T with one point, while kind 1 is written as L.
        EXPECT_NE (aText.find (aKind == 2 ? "T 1" : "L 1"), std::string::npos);
    }

    // An own kind without a record of its own is written as a kernel curve
    // that follows it, so that the curve table stays readable.
    const opencascade::handle<Geom_Curve> aCOS = new velto::internal::AlgoGeom_CurveOnSurface (
        new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (0, 0.5), gp_Dir2d (1, 0)), 0.1, 0.9), aSpline);
    const opencascade::handle<Geom_Curve> aStandIn = PersistenceTest_CurveRoundTrip (aCOS);
    ASSERT_FALSE (aStandIn.IsNull());
    // The curve read back only has to follow the original, so the limit is 1e-6 and the kind is
    // not compared, unlike for the curves above.
    EXPECT_LT (aStandIn->Value (0.5).Distance (aCOS->Value (0.5)), 1e-6);
}

TEST (AlgoGeom_PersistenceDriverTest, ShapesCarryOwnGeometry)
{
    AlgoGeom_PersistenceDriver::Instance();
    const boost::intrusive_ptr<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3(), 2.);
    const boost::intrusive_ptr<Geom_Surface> aSpline   = AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 1., 3, 3).get();
    const opencascade::handle<Geom_Surface>  aSurfaces[] = {
        new AlgoGeom_OffsetSurface (aSpline, 0.1),
        new AlgoGeom_ExtendedSurface (aSpline, AlgoGeom_ExtendedSurface::DefaultExtFactor()),
    };
    const opencascade::handle<Geom_Curve> aCurves[] = {
        new AlgoGeom_IsoCurve (aCylinder, GeomAbs_IsoU, 0.5),
        opencascade::handle<Geom_Curve> (PersistenceTest_Line (1).get()),
    };
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (const opencascade::handle<Geom_Surface>& aSurface : aSurfaces) {
        aBuilder.Add (aCompound, BRepBuilderAPI_MakeFace (aSurface, 0.1, 0.9, 0.1, 0.9, 1e-7).Face());
    }
    for (const opencascade::handle<Geom_Curve>& aCurve : aCurves) {
        // An iso curve along the axis of an unbounded cylinder starts at a huge negative
        // parameter. Raising the start to 0 gives an edge of moderate length, here [0, 1], for
        // which end points can be computed.
        const double a = std::max (aCurve->FirstParameter(), 0.);
        aBuilder.Add (aCompound, BRepBuilderAPI_MakeEdge (aCurve, a, a + 1.).Edge());
    }
    std::ostringstream anOut;
    try {
        BRepTools::Write (aCompound, anOut);
    } catch (const Standard_Failure& e) {
        FAIL() << "write: " << e.GetMessageString();
    }
    std::istringstream anIn (anOut.str());
    TopoDS_Shape aRead;
    try {
        BRepTools::Read (aRead, anIn, aBuilder);
    } catch (const Standard_Failure& e) {
        FAIL() << "read: " << e.GetMessageString() << "\n" << anOut.str().substr (0, 3000);
    }
    ASSERT_FALSE (aRead.IsNull());
    int aFace = 0;
    for (TopExp_Explorer anExp (aRead, TopAbs_FACE); anExp.More(); anExp.Next(), ++aFace) {
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (TopoDS::Face (anExp.Current()));
        // This stops the test before a surplus face could index past the end of aSurfaces. The
        // comparison relies on faces being visited in the order they were added.
        ASSERT_LT (aFace, 2);
        EXPECT_EQ (aSurface->DynamicType(), aSurfaces[aFace]->DynamicType());
        for (const double u : {0.2, 0.5, 0.8}) {
            EXPECT_LT (aSurface->Value (u, 1. - u).Distance (aSurfaces[aFace]->Value (u, 1. - u)), 1e-12);
        }
    }
    EXPECT_EQ (aFace, 2);
    // Each own edge curve comes back as its own kind, evaluating the same.
    int anEdge = 0;
    for (const opencascade::handle<Geom_Curve>& anOrig : aCurves) {
        bool aFound = false;
        // The explorer also visits the boundary edges of the two faces, so each original is
        // searched for among all edges rather than matched by position. The kind alone could fit a
        // boundary edge as well, hence the two point comparisons, one at the start and one at 0.7
        // of the way for an edge on [0, 1].
        for (TopExp_Explorer anExp (aRead, TopAbs_EDGE); anExp.More() && !aFound; anExp.Next()) {
            double a, b;
            const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (anExp.Current()), a, b);
            aFound = !aCurve.IsNull() && aCurve->DynamicType() == anOrig->DynamicType()
                  && aCurve->Value (0.3 * a + 0.7 * b).Distance (anOrig->Value (0.3 * a + 0.7 * b)) < 1e-12
                  && aCurve->Value (a).Distance (anOrig->Value (a)) < 1e-12;
        }
        anEdge += aFound ? 1 : 0;
    }
    EXPECT_EQ (anEdge, 2);
}

TEST (AlgoGeom_PersistenceDriverTest, BadRecordsAreRefused)
{
    const opencascade::handle<AlgoGeom_PersistenceDriver>& aDriver = AlgoGeom_PersistenceDriver::Instance();
    // The tail shared by the records that are complete: two planes in the kernel's text form, z =
    // 0 and y = 0, with flags after them. They are the same supports as in PersistenceTest_Line.
    const std::string aSurfaces = "1 0 0 0 0 0 1 1 0 0 -0 1 0\n0\n1 0 0 0 0 1 0 0 0 1 1 0 0\n1\n1\n";
    // Built tells whether a curve is expected; Name only labels the failure message, as the cases
    // share one pair of assertions.
    struct Case
    {
        const char* Name;
        std::string Text;
        bool        Built;
    };
    // Only the first record is whole and consistent. The others each break one thing: a count that
    // is too large or negative, a chart that announces 4000000000 points and supplies one, text
    // that ends early, or points at z = 5 although one support is the plane z = 0.
    const Case aCases[] = {
        {"version 150", "150\nL 1 0 0 0 \nL 1 3 0 0 \n\n0\n1\n1e-07\n1e-12\n2\n0 0 0 \n3 0 0 \n" + aSurfaces, true},
        {"three limit points", "100\nL 3 0 0 0 1 0 0 2 0 0 \nL 1 3 0 0 \n\n0\n1\n1e-07\n1e-12\n2\n0 0 0 \n3 0 0 \n" + aSurfaces, false},
        {"negative count", "100\nL -1\nU\n\n0\n1\n1e-07\n1e-12\n2\n", false},
        {"huge chart", "100\nL 1 0 0 0 \nL 1 3 0 0 \n\n0\n1\n1e-07\n1e-12\n4000000000\n0 0 0 \n", false},
        {"truncated", "100\nL 1 0 0", false},
        {"empty", "", false},
        {"points off the surfaces", "100\nL 1 0 0 5 \nL 1 3 0 5 \n\n0\n1\n1e-07\n1e-12\n2\n0 0 5 \n3 0 5 \n" + aSurfaces, false},
    };
    for (const Case& aCase : aCases) {
        std::istringstream anIn (aCase.Text);
        opencascade::handle<Geom_Curve> aCurve;
        // The driver is called directly, so the type code is passed as an argument and the text
        // begins with the version. The handle is new for each case, so a curve from an earlier one
        // can't count as built.
        EXPECT_NO_THROW (aDriver->ReadCurve (AlgoGeom_PersistenceDriver::IntersectionCurveCode, anIn, aCurve)) << aCase.Name;
        EXPECT_EQ (!aCurve.IsNull(), aCase.Built) << aCase.Name;
    }
    std::istringstream aNew ("200\nU\nU\n");
    opencascade::handle<Geom_Curve> aCurve;
    // Version 150 was accepted above, but 200 must throw rather than return a null handle, which
    // lets a caller tell newer data from damaged data.
    EXPECT_THROW (aDriver->ReadCurve (AlgoGeom_PersistenceDriver::IntersectionCurveCode, aNew, aCurve), Standard_ProgramError);

    // Extended surfaces nested without end: refused, no stack exhaustion.
    std::string aNested;
    // Each line opens one more surface inside the previous one, 100000 levels deep. The innermost
    // record is an ordinary plane, so the chain does end properly and it is the depth that has to
    // be refused.
    for (int i = 0; i < 100000; ++i) {
        aNested += "76840 11\n";
    }
    aNested += "1 0 0 0 0 0 1 1 0 0 -0 1 0\n";
    std::istringstream aDeep (aNested);
    EXPECT_TRUE (GeomTools_SurfaceSet::ReadSurface (aDeep).IsNull());

    // Codes of others reach the handler installed before.
    const opencascade::handle<PersistenceTest_Handler> aPrevious = new PersistenceTest_Handler();
    const opencascade::handle<AlgoGeom_PersistenceDriver> aChained = new AlgoGeom_PersistenceDriver (aPrevious);
    std::istringstream anOther ("");
    // The stream can be empty because the previous handler reads nothing from it. The code 4242
    // arriving there proves that the driver passed the call on instead of dropping it.
    aChained->ReadCurve (4242, anOther, aCurve);
    EXPECT_EQ (aPrevious->myCurveCode, 4242);
}

TEST (AlgoGeom_PersistenceDriverTest, BlendRecordsRoundTrip)
{
    AlgoGeom_PersistenceDriver::Instance();
    // The centre line runs along X through (0, r, r), so it keeps the distance r = 0.5 from both
    // planes, y = 0 and z = 0. The limits lie on that line at x = 0 and x = 2.
    const double r = 0.5;
    velto::internal::AlgoGeom_RollingBallSurface::LimitArray aLimits;
    aLimits[0].Kind = aLimits[1].Kind = 1;
    aLimits[0].Count = aLimits[1].Count = 1;
    aLimits[0].Points[0] = gp_Pnt (0, r, r);
    aLimits[1].Points[0] = gp_Pnt (2, r, r);
    const boost::intrusive_ptr<Geom_Surface> aY = new Geom_Plane (gp_Pln (gp::Origin(), gp::DY()));
    const boost::intrusive_ptr<Geom_Surface> aZ = new Geom_Plane (gp_Pln (gp::Origin(), gp::DZ()));
    // The supports differ in their flag and in the sign of the radius, +r for the first and -r for
    // the second, so swapped or dropped values would not go unnoticed.
    const boost::intrusive_ptr<velto::internal::AlgoGeom_RollingBallSurface> aBall =
        velto::internal::AlgoGeom_RollingBallSurface::Build (new Geom_Line (gp_Pnt (0, r, r), gp::DX()), aLimits,
                                                             {std::make_pair (aY, false), std::make_pair (aZ, true)}, {r, -r},
                                                             false, velto::internal::AlgoGeom_RollingBallSurface::BlendTypeE);
    // The bound surface is built on aBall, so its round trip has to carry the rolling ball along
    // with it.
    const opencascade::handle<Geom_Surface> aBound = new velto::internal::AlgoGeom_BlendBoundSurface (aBall, 1, false);
    for (const opencascade::handle<Geom_Surface>& aSurface : {opencascade::handle<Geom_Surface> (aBall.get()), aBound}) {
        const opencascade::handle<Geom_Surface> aBack = PersistenceTest_SurfaceRoundTrip (aSurface);
        ASSERT_FALSE (aBack.IsNull()) << aSurface->DynamicType()->Name();
        EXPECT_EQ (aBack->DynamicType(), aSurface->DynamicType());
        for (const double u : {0.2, 1.7}) {
            EXPECT_LT (aBack->Value (u, 0.3).Distance (aSurface->Value (u, 0.3)), 1e-9);
        }
    }
    const opencascade::handle<velto::internal::AlgoGeom_RollingBallSurface> aBallBack =
        opencascade::handle<velto::internal::AlgoGeom_RollingBallSurface>::DownCast (
            PersistenceTest_SurfaceRoundTrip (opencascade::handle<Geom_Surface> (aBall.get())));
    ASSERT_FALSE (aBallBack.IsNull());
    // The mask looks at this one bit and leaves the others unchecked. The radius is compared
    // exactly, which relies on the 17 digits written.
    EXPECT_EQ (aBallBack->Flags() & 2, 2);
    EXPECT_EQ (aBallBack->Radius (1), aBall->Radius (1));

    // A version above 199 is refused.
    std::istringstream aNew ("200\nR\n");
    opencascade::handle<Geom_Surface> aSurface;
    // Surfaces follow the same rule as curves: a version that is too new raises an exception, not
    // a null result.
    EXPECT_THROW (AlgoGeom_PersistenceDriver::Instance()->ReadSurface (AlgoGeom_PersistenceDriver::RollingBallSurfaceCode,
                                                                       aNew, aSurface),
                  Standard_ProgramError);
}
