// Curve drivers on hand-built entities against the kernel curves the
// worked values describe.

#include <Velto/tests/common/VeltoTest.hxx>

#include <IGES_ReaderParameters.hxx>
#include <IGESG_DriverContext.hxx>
#include <IGESG_GeneratorHelper.hxx>
#include <IGESGTopo_CurveTargetToWireConverter.hxx>
#include <IGESGTopo_TopoEntityDriverHelper.hxx>

#include <IGESSchema_CircularArc.hxx>
#include <IGESSchema_CompositeCurve.hxx>
#include <IGESSchema_ConicArc.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_OffsetCurve.hxx>
#include <IGESSchema_SplineCurve.hxx>
#include <IGESSchema_TransformationMatrix.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_RWInfo.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Vertex.hxx>
#include <BRep_Builder.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_HShape.hxx>

#include <cmath>
#include <vector>

namespace IGESConversion_CurveDriverTestLocal {

namespace vi = velto::internal;

//! The entity converted by a fresh generator for the kind asked.
opencascade::handle<Standard_Transient> Convert (const vi::IGESSchema_EntityPtr& theEntity, int theKind, double theUnit = 1.,
                                                 std::shared_ptr<velto::internal::Base_RWInfo>* theInfo = nullptr)
{
    // Parameters, info and generator are made anew on each call, so two conversions of one entity
    // share nothing. Tests rely on this when they change an entity and convert it again, or read
    // one arc both as a model space and as a parameter space curve.
    std::shared_ptr<vi::IGES_ReaderParametersImpl> aParameters = std::make_shared<vi::IGES_ReaderParametersImpl>();
    aParameters->myLengthCoefficient = theUnit;
    std::shared_ptr<velto::internal::Base_RWInfo> anInfo = velto::internal::Base_RWInfo::Create();
    boost::shared_ptr<vi::Base_GeneratorV2> aGen = vi::IGESG_GeneratorHelper::Create (velto::Base_UTF16String(), aParameters, anInfo);
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<vi::Base_Binder>   aBinder;
    // The kind decides what comes back: Geometry3d is unwrapped as a BaseGGeom_Curve, Geometry2d
    // as a BaseGGeom_PCurve and Shape as a TopoDS_HShape. A conversion that fails shows as a null
    // aResult, which is what the failure tests look at.
    vi::IGESGTopo_TopoEntityDriverHelper::Convert (theEntity, *aGen, theKind, aResult, aBinder, false);
    if (theInfo) {
        *theInfo = anInfo;
    }
    return aResult;
}

// Null stands for two things here: the conversion gave nothing, or it gave something that is no
// BaseGGeom_Curve. Callers have to check the handle before they use it.
opencascade::handle<Geom_Curve> Curve3d (const vi::IGESSchema_EntityPtr& theEntity, double theUnit = 1.)
{
    // The handle has to stay in a local: the pointer cast from it below owns nothing and is good
    // only as long as the handle lives.
    const opencascade::handle<Standard_Transient> aResult = Convert (theEntity, vi::IGESG_DriverContext::Geometry3d, theUnit);
    const vi::BaseGGeom_Curve* aCurve = dynamic_cast<const vi::BaseGGeom_Curve*> (aResult.get());
    return aCurve ? aCurve->Curve() : nullptr;
}

// The coefficients come in the order x², xy, y², x, y, constant, the order in which WorstResidual
// evaluates them. Both points must lie on the conic, and their order matters: the arc runs from
// start to end.
boost::intrusive_ptr<vi::IGESSchema_ConicArc> Conic (std::array<double, 6> theCoefficients, std::array<double, 2> theStart,
                                                    std::array<double, 2> theEnd)
{
    boost::intrusive_ptr<vi::IGESSchema_ConicArc> anArc (new vi::IGESSchema_ConicArc());
    anArc->coefficients = theCoefficients;
    anArc->startPoint = theStart;
    anArc->endPoint = theEnd;
    return anArc;
}

//! Every sampled point of the curve satisfies the conic's equation.
double WorstResidual (const opencascade::handle<Geom_Curve>& theCurve, const std::array<double, 6>& theK)
{
    // The residual is the value of the left side of the equation, not a distance, so it scales
    // with the coefficients. Z is not looked at. The curve must be non-null and of finite range,
    // as the 21 samples divide that range evenly, both ends included.
    double aWorst = 0.;
    for (int i = 0; i <= 20; ++i) {
        const double u = theCurve->FirstParameter() + (theCurve->LastParameter() - theCurve->FirstParameter()) * i / 20.;
        const gp_Pnt p = theCurve->Value (u);
        const double x = p.X(), y = p.Y();
        aWorst = std::max (aWorst, std::fabs (theK[0] * x * x + theK[1] * x * y + theK[2] * y * y + theK[3] * x + theK[4] * y + theK[5]));
    }
    return aWorst;
}

TEST (IGESConversion_ConicDriver, ClassesPlacementsAndRanges)
{
    // x² + y² = 1, from (1, 0) to (1, 0): a whole ellipse, radii 1, X along +X.
    opencascade::handle<Geom_Curve> aCurve = Curve3d (Conic ({ 1., 0., 1., 0., 0., -1. }, { 1., 0. }, { 1., 0. }));
    // A whole ellipse arrives as the bare Geom_Ellipse, while the arcs below arrive as a
    // Geom_TrimmedCurve around their conic. DownCast to another type gives a null handle, hence
    // the assertion before the radii are read.
    opencascade::handle<Geom_Ellipse> anEllipse = opencascade::handle<Geom_Ellipse>::DownCast (aCurve);
    ASSERT_FALSE (anEllipse.IsNull());
    EXPECT_NEAR (anEllipse->MajorRadius(), 1., 1e-12);
    EXPECT_NEAR (anEllipse->MinorRadius(), 1., 1e-12);

    // x²/16 + y²/4 = 1 from (4, 0) to (0, 2): major 4 along +X, [0, π/2].
    aCurve = Curve3d (Conic ({ 1. / 16., 0., 0.25, 0., 0., -1. }, { 4., 0. }, { 0., 2. }));
    ASSERT_FALSE (aCurve.IsNull());
    // The point at u is (4 cos u, 2 sin u): (4, 0) is at u = 0 and (0, 2) at u = π/2. With the X
    // axis turned to -X the same arc would start at π, so range and direction have to be checked
    // together.
    EXPECT_NEAR (aCurve->FirstParameter(), 0., 1e-12);
    EXPECT_NEAR (aCurve->LastParameter(), M_PI / 2., 1e-12);
    anEllipse = opencascade::handle<Geom_Ellipse>::DownCast (opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve)->BasisCurve());
    EXPECT_NEAR (anEllipse->MajorRadius(), 4., 1e-12);
    EXPECT_NEAR (anEllipse->MinorRadius(), 2., 1e-12);
    EXPECT_NEAR (anEllipse->Position().XDirection().X(), 1., 1e-12);

    // x²/4 − y² = 1: a hyperbola, major 2 along +X, minor 1.
    aCurve = Curve3d (Conic ({ 0.25, 0., -1., 0., 0., -1. }, { 2., 0. }, { 2. * std::cosh (1.), std::sinh (1.) }));
    // The point at u is (2 cosh u, sinh u), so the arc runs from u = 0 at (2, 0) to u = 1. The
    // start fits the equation as 0.25 * 4 - 0 = 1.
    ASSERT_FALSE (aCurve.IsNull());
    opencascade::handle<Geom_Hyperbola> aHyperbola =
        opencascade::handle<Geom_Hyperbola>::DownCast (opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve)->BasisCurve());
    ASSERT_FALSE (aHyperbola.IsNull());
    EXPECT_NEAR (aHyperbola->MajorRadius(), 2., 1e-12);
    EXPECT_NEAR (aHyperbola->MinorRadius(), 1., 1e-12);

    // y² = 4x: vertex at the origin, opening along +X, focal length 1.
    aCurve = Curve3d (Conic ({ 0., 0., 1., -4., 0., 0. }, { 1., -2. }, { 1., 2. }));
    // The kernel's parabola has the point (u² / 4f, u) at u. With f = 1 the start (1, -2) is at u
    // = -2 and the end (1, 2) at u = 2, so the parameter rises along the arc.
    ASSERT_FALSE (aCurve.IsNull());
    opencascade::handle<Geom_Parabola> aParabola =
        opencascade::handle<Geom_Parabola>::DownCast (opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve)->BasisCurve());
    ASSERT_FALSE (aParabola.IsNull());
    EXPECT_NEAR (aParabola->Focal(), 1., 1e-12);
    EXPECT_NEAR (aParabola->Position().Location().Distance (gp_Pnt (0., 0., 0.)), 0., 1e-12);
    EXPECT_NEAR (aParabola->Position().XDirection().X(), 1., 1e-12);

    // Given from the higher to the lower parameter: no branch, no result.
    std::shared_ptr<vi::Base_RWInfo> anInfo;
    // The same two points swapped would run from u = 2 down to u = -2. A parabola is not closed,
    // so unlike an ellipse it offers no way round from the higher parameter to the lower one.
    EXPECT_TRUE (Convert (Conic ({ 0., 0., 1., -4., 0., 0. }, { 1., 2. }, { 1., -2. }), vi::IGESG_DriverContext::Geometry3d, 1., &anInfo).IsNull());
    EXPECT_GE (anInfo->myFailCount.load(), 1u);

    // An ellipse of semi-axes 4 and 1 turned by 120° about (1, 2).
    const double c = std::cos (2. * M_PI / 3.), s = std::sin (2. * M_PI / 3.);
    // (x', y') = R^T (p - centre); x'²/16 + y'² = 1 expanded.
    const double a1 = c * c / 16. + s * s, b1 = 2. * c * s * (1. / 16. - 1.), c1 = s * s / 16. + c * c;
    // Moving the centre to (1, 2) gives d = -2a·1 - b·2, e = -2c·2 - b·1 and f = a + 2b + 4c - 1.
    // With c = -0.5 and s = 0.866 the quadratic terms are about 0.7656, 0.8119 and 0.2969, which
    // makes d about -3.155, e about -1.999 and f about 2.577.
    const double d1 = -2. * a1 * 1. - b1 * 2., e1 = -2. * c1 * 2. - b1 * 1.;
    const double f1 = a1 * 1. + b1 * 2. + c1 * 4. - 1.;
    const std::array<double, 6> aTurned = { a1, b1, c1, d1, e1, f1 };
    // The start is the end of the major axis, centre + 4 (c, s), about (-1, 5.464); the end is
    // that of the minor axis, centre + (-s, c), about (0.134, 1.5). The arc is thus a
    // counter-clockwise quarter of the ellipse.
    aCurve = Curve3d (Conic (aTurned, { 1. + 4. * c, 2. + 4. * s }, { 1. - s, 2. + c }));
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_LT (WorstResidual (aCurve, aTurned), 1e-9);
    anEllipse = opencascade::handle<Geom_Ellipse>::DownCast (opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve)->BasisCurve());
    EXPECT_NEAR (anEllipse->Location().Distance (gp_Pnt (1., 2., 0.)), 0., 1e-9);
    // Either direction of the major axis describes the same ellipse, so only the line it lies on
    // is checked, not its sign.
    EXPECT_NEAR (std::fabs (anEllipse->Position().XDirection().Dot (gp_Dir (c, s, 0.))), 1., 1e-9);
}

TEST (IGESConversion_CurveDrivers, SplinesOffsetsAndUnits)
{
    // A linear parametric spline through (0,0,0), (1,0,0), (1,1,0).
    boost::intrusive_ptr<vi::IGESSchema_SplineCurve> aSpline (new vi::IGESSchema_SplineCurve());
    aSpline->splineType = 1;
    aSpline->dimension = 3;
    aSpline->breakPoints = { 0., 1., 2. };
    // One row per span, holding the factors of 1, t, t² and t³, with t counted from the span's own
    // start. The second span has x = 1 and y = t, so at break point 2, where t = 1, it ends at (1,
    // 1, 0). Three break points need two rows per coordinate.
    aSpline->xCoefficients = { { 0., 1., 0., 0. }, { 1., 0., 0., 0. } };
    aSpline->yCoefficients = { { 0., 0., 0., 0. }, { 0., 1., 0., 0. } };
    aSpline->zCoefficients = { { 0., 0., 0., 0. }, { 0., 0., 0., 0. } };
    opencascade::handle<Geom_BSplineCurve> aBSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (Curve3d (aSpline));
    ASSERT_FALSE (aBSpline.IsNull());
    EXPECT_EQ (aBSpline->Degree(), 1);
    // Two linear spans joined end to end have 2 + 1 poles. The count is asserted because Pole (3)
    // below would be out of range with fewer; poles and knots are numbered from 1, so Knot (2) is
    // the middle break point.
    ASSERT_EQ (aBSpline->NbPoles(), 3);
    EXPECT_NEAR (aBSpline->Pole (2).Distance (gp_Pnt (1., 0., 0.)), 0., 1e-12);
    EXPECT_NEAR (aBSpline->Pole (3).Distance (gp_Pnt (1., 1., 0.)), 0., 1e-12);
    EXPECT_NEAR (aBSpline->Knot (2), 1., 1e-12);

    // A line in inches is 25.4 times longer; its offset by 1 is 25.4 away.
    boost::intrusive_ptr<vi::IGESSchema_Line> aLine (new vi::IGESSchema_Line());
    aLine->endPoint = { 1., 0., 0. };
    opencascade::handle<Geom_Curve> aCurve = Curve3d (aLine, 25.4);
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_NEAR (aCurve->Value (aCurve->LastParameter()).X(), 25.4, 1e-12);
    boost::intrusive_ptr<vi::IGESSchema_OffsetCurve> anOffset (new vi::IGESSchema_OffsetCurve());
    anOffset->baseCurve = aLine;
    anOffset->distanceFlag = 1;
    anOffset->distances = { 1., 0. };
    anOffset->planeNormal = { 0., 0., 1. };
    aCurve = Curve3d (anOffset, 25.4);
    ASSERT_FALSE (aCurve.IsNull());
    // The distance is a length too and must be scaled like the base curve: left unscaled it would
    // give 1 here. The absolute value accepts the offset on either side of the line.
    EXPECT_NEAR (std::fabs (aCurve->Value (aCurve->FirstParameter()).Y()), 25.4, 1e-12);

    // Unsupported flags and null normals fail.
    std::shared_ptr<vi::Base_RWInfo> anInfo;
    // The entity is the one converted with success just above, changed only in its flag, so it is
    // the flag that has to make it fail.
    anOffset->distanceFlag = 2;
    EXPECT_TRUE (Convert (anOffset, vi::IGESG_DriverContext::Geometry3d, 1., &anInfo).IsNull());
    boost::intrusive_ptr<vi::IGESSchema_OffsetCurve> aFlat (new vi::IGESSchema_OffsetCurve());
    aFlat->baseCurve = aLine;
    aFlat->distanceFlag = 1;
    // A zero vector has no direction: the kernel's gp_Dir raises an exception when built from one,
    // so the driver has to turn this normal down itself.
    aFlat->planeNormal = { 0., 0., 0. };
    EXPECT_TRUE (Convert (aFlat, vi::IGESG_DriverContext::Geometry3d).IsNull());

    // A full circle for equal start and end points; counter-clockwise arcs.
    boost::intrusive_ptr<vi::IGESSchema_CircularArc> anArc (new vi::IGESSchema_CircularArc());
    anArc->center = { 0., 0. };
    anArc->startPoint = { 0., 1. };
    anArc->endPoint = { 1., 0. };
    aCurve = Curve3d (anArc);
    ASSERT_FALSE (aCurve.IsNull());
    // The start lies at 90° and the end at 0°. Counter-clockwise that is a sweep of 270°, or 1.5π;
    // read clockwise it would be only 0.5π.
    EXPECT_NEAR (aCurve->LastParameter() - aCurve->FirstParameter(), 1.5 * M_PI, 1e-12);
    boost::intrusive_ptr<vi::IGESSchema_CircularArc> aWhole (new vi::IGESSchema_CircularArc());
    aWhole->startPoint = aWhole->endPoint = { 0., 1. };
    aCurve = Curve3d (aWhole);
    ASSERT_FALSE (aCurve.IsNull());
    // Equal ends could also be read as an arc of no length; the full turn of 2π is what is wanted.
    EXPECT_NEAR (aCurve->LastParameter() - aCurve->FirstParameter(), 2. * M_PI, 1e-12);

    // Not-finite input fails before any kernel constructor.
    boost::intrusive_ptr<vi::IGESSchema_Line> aBroken (new vi::IGESSchema_Line());
    // NaN compares false with everything, so a check of the form "length < tolerance" would let
    // this line through.
    aBroken->endPoint = { NAN, 0., 0. };
    EXPECT_TRUE (Curve3d (aBroken).IsNull());
}

TEST (IGESConversion_CurveDrivers, ParameterSpaceArcsFollowTheirMatrix)
{
    // An arc in the parameter plane is counter-clockwise in its own plane: a
    // clockwise one comes with a matrix that turns that plane over. Read as
    // a parameter-space curve it must run where the model-space reading
    // runs, in x and y; a matrix taken for its rotation alone mirrors it.
    const struct
    {
        const char*           Name;
        // Rows one after another. All three have determinant +1 and are true rotations in space,
        // but the upper left 2 x 2 part, which acts on x and y, has determinant -1 in the first
        // two and +1 in the third. Only the first two therefore reverse the sense of the arc seen
        // in the plane.
        std::array<double, 9> Rotation;
    } aCases[] = {
        { "turned over about x", { 1., 0., 0., 0., -1., 0., 0., 0., -1. } },
        { "turned over about a diagonal", { 0., 1., 0., 1., 0., 0., 0., 0., -1. } },
        { "plain rotation", { 0., -1., 0., 1., 0., 0., 0., 0., 1. } },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        boost::intrusive_ptr<vi::IGESSchema_CircularArc> anArc (new vi::IGESSchema_CircularArc());
        anArc->center = { 0., 0. };
        // A counter-clockwise quarter before the matrix. Turned over about x and moved by (13,
        // -4), it runs from (15, -4) to (13, -6), clockwise; under the plain rotation it runs from
        // (13, -2) to (11, -4), still counter-clockwise.
        anArc->startPoint = { 2., 0. };
        anArc->endPoint = { 0., 2. };
        boost::intrusive_ptr<vi::IGESSchema_TransformationMatrix> aMatrix (new vi::IGESSchema_TransformationMatrix());
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                aMatrix->matrix[i][j] = aCase.Rotation[3 * i + j];
            }
        }
        // The fourth column is the translation. Being neither zero nor equal in x and y, it also
        // shows up a reading that drops it or swaps its parts.
        aMatrix->matrix[0][3] = 13.;
        aMatrix->matrix[1][3] = -4.;
        anArc->transformation = aMatrix;
        const opencascade::handle<Geom_Curve> aModel = Curve3d (anArc);
        const opencascade::handle<Standard_Transient> aResult = Convert (anArc, vi::IGESG_DriverContext::Geometry2d);
        const vi::BaseGGeom_PCurve* aPCurve = dynamic_cast<const vi::BaseGGeom_PCurve*> (aResult.get());
        ASSERT_FALSE (aModel.IsNull());
        ASSERT_TRUE (aPCurve && !aPCurve->Curve().IsNull());
        const opencascade::handle<Geom2d_Curve> aCurve = aPCurve->Curve();
        for (int i = 0; i <= 4; ++i) {
            // Points are compared at equal fractions of each curve's own range, so the two ranges
            // may differ. Sense and pace are tested along with the shape: a p-curve running
            // backwards would already fail at fraction 0.
            const double aT = i / 4.;
            const gp_Pnt   aPoint = aModel->Value (aModel->FirstParameter() + aT * (aModel->LastParameter() - aModel->FirstParameter()));
            const gp_Pnt2d aPoint2d = aCurve->Value (aCurve->FirstParameter() + aT * (aCurve->LastParameter() - aCurve->FirstParameter()));
            EXPECT_NEAR (aPoint2d.X(), aPoint.X(), 1e-9);
            EXPECT_NEAR (aPoint2d.Y(), aPoint.Y(), 1e-9);
        }
    }
}

TEST (IGESConversion_CurveDrivers, CurvesBecomeWires)
{
    // A converted line as a wire of one edge; a point as an empty wire; no
    // result as nothing.
    boost::intrusive_ptr<vi::IGESSchema_Line> aLine (new vi::IGESSchema_Line());
    aLine->endPoint = { 3., 0., 0. };
    const vi::IGESGTopo_CurveTargetToWireConverter aConverter;
    const TopoDS_Shape aWire = aConverter (Convert (aLine, vi::IGESG_DriverContext::Geometry3d));
    ASSERT_FALSE (aWire.IsNull());
    EXPECT_EQ (aWire.ShapeType(), TopAbs_WIRE);
    int anEdges = 0;
    for (TopExp_Explorer anExp (aWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        ++anEdges;
    }
    EXPECT_EQ (anEdges, 1);
    TopoDS_Vertex aVertex;
    BRep_Builder().MakeVertex (aVertex, gp_Pnt (0., 0., 0.), 1e-7);
    // A vertex still gives a shape, a wire without edges, whereas the null handle below gives a
    // null shape. Callers can thus tell a degenerate curve from a missing one.
    const TopoDS_Shape anEmpty = vi::IGESGTopo_CurveTargetToWireConverter::ToWire (aVertex);
    EXPECT_EQ (anEmpty.ShapeType(), TopAbs_WIRE);
    EXPECT_FALSE (TopExp_Explorer (anEmpty, TopAbs_EDGE).More());
    EXPECT_TRUE (aConverter (opencascade::handle<Standard_Transient>()).IsNull());
}


// A composite curve's wire is connected where its curves meet: each curve
// starts at the vertex the one before it ends at, and the last one ends at
// the first vertex when it closes the wire; a gap keeps its two vertices
// (healing decides about it), and a closed curve has one vertex.
TEST (IGESConversion_CurveDrivers, CompositeCurvesShareTheirVertices)
{
    auto aLine = [] (double x1, double y1, double x2, double y2) {
        boost::intrusive_ptr<vi::IGESSchema_Line> aLine (new vi::IGESSchema_Line());
        aLine->startPoint = { x1, y1, 0. };
        aLine->endPoint = { x2, y2, 0. };
        return vi::IGESSchema_EntityPtr (aLine);
    };
    boost::intrusive_ptr<vi::IGESSchema_CircularArc> aCircle (new vi::IGESSchema_CircularArc());
    aCircle->center = { 0., 0. };
    aCircle->startPoint = { 1., 0. };
    aCircle->endPoint = { 1., 0. };
    struct Case
    {
        const char*                       Name;
        std::vector<vi::IGESSchema_EntityPtr> Curves;
        // Distinct shapes, not occurrences. An open chain of n curves has n + 1 vertices and a
        // closed one n; a gap adds one more, so two lines apart have 4.
        int                               Edges, Vertices;
        bool                              IsClosed;
    };
    std::vector<vi::IGESSchema_EntityPtr> aZigzag;
    for (int i = 0; i < 1000; ++i) {
        // Line i ends at (i + 1, (i + 1) % 2), exactly where line i + 1 starts: (0, 0), (1, 1),
        // (2, 0) and so on up to (1000, 0), which makes 1,001 points.
        aZigzag.push_back (aLine (i, i % 2, i + 1, (i + 1) % 2));
    }
    const Case aCases[] = {
        { "a zigzag of 1,000 lines", aZigzag, 1000, 1001, false },
        { "a closed square", { aLine (0, 0, 1, 0), aLine (1, 0, 1, 1), aLine (1, 1, 0, 1), aLine (0, 1, 0, 0) }, 4, 4, true },
        { "a gap", { aLine (0, 0, 1, 0), aLine (1.001, 0, 2, 0) }, 2, 4, false },
        { "a full circle", { aCircle }, 1, 1, true },
    };
    for (const Case& aCase : aCases) {
        boost::intrusive_ptr<vi::IGESSchema_CompositeCurve> aComposite (new vi::IGESSchema_CompositeCurve());
        for (const vi::IGESSchema_EntityPtr& aCurve : aCase.Curves) {
            aComposite->curves.push_back (aCurve);
        }
        const opencascade::handle<Standard_Transient> aResult = Convert (aComposite, vi::IGESG_DriverContext::Shape);
        const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (aResult.get());
        ASSERT_TRUE (aHolder) << aCase.Name;
        const TopoDS_Shape aWire = aHolder->Shape();
        ASSERT_EQ (aWire.ShapeType(), TopAbs_WIRE) << aCase.Name;
        // The maps take shapes as the same whatever their orientation, so a vertex that ends one
        // edge and starts the next counts once. Walking the zigzag with an explorer instead would
        // meet 2,000 vertices.
        TopTools_IndexedMapOfShape anEdges, aVertices;
        TopExp::MapShapes (aWire, TopAbs_EDGE, anEdges);
        TopExp::MapShapes (aWire, TopAbs_VERTEX, aVertices);
        EXPECT_EQ (anEdges.Extent(), aCase.Edges) << aCase.Name;
        EXPECT_EQ (aVertices.Extent(), aCase.Vertices) << aCase.Name;
        // Closedness of a wire is judged by its shared vertices, not by coordinates: a square
        // whose last line ended at a vertex of its own on the same point would not count as
        // closed.
        EXPECT_EQ (BRep_Tool::IsClosed (aWire), aCase.IsClosed) << aCase.Name;
        // Connected where the curves meet: a valid wire but for the gap.
        EXPECT_EQ (BRepCheck_Analyzer (aWire).IsValid(), aCase.Edges + (aCase.IsClosed ? 0 : 1) == aCase.Vertices) << aCase.Name;
    }
}

} // namespace IGESConversion_CurveDriverTestLocal
