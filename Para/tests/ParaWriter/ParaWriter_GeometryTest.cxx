// The geometry writers on single kernel objects: the XT fields they write,
// the parametrisation of their surface wrappers, shared bases and their
// GEOMETRIC_OWNER rings, and values that are not finite.

#include <ParaWriterTest.hxx>

#include <ParaSchema_AllTypes.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGTopo_EdgeCurveRemover.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <limits>

using namespace ParaWriterTest;

namespace {

// Each test gives a kernel curve or surface to a Generator and compares the XT node that comes
// back, field by field, with values worked out beforehand. Lengths are expected divided by the
// unit coefficient, 1000 unless a test sets its own, while angles, directions, knots, weights and
// parameter-space points stay as they are. Surface tests also look at the wrapper around the node,
// whose scales and flags tell how kernel UV relates to XT UV. Sources pasted through one Generator
// share nodes, and the tests follow the owner ring of a shared geometry to see who uses it.
const double THE_NULL = -31415800000000.0;

// The tolerance is absolute. It suits the metre values used here, of about 1 and below, where
// neighbouring doubles lie some 2e-16 apart; for a coordinate of 10 it would already be smaller
// than one rounding step.
void ExpectVector (const vi::ParaBase::Vector& theVector, double theX, double theY, double theZ)
{
    EXPECT_NEAR (theX, theVector.X, 1e-15);
    EXPECT_NEAR (theY, theVector.Y, 1e-15);
    EXPECT_NEAR (theZ, theVector.Z, 1e-15);
}

//! The records of a geometry's GEOMETRIC_OWNER ring, from its first.
std::vector<vi::GEOMETRIC_OWNER*> OwnerRing (const vi::GeomEntity& theGeometry)
{
    std::vector<vi::GEOMETRIC_OWNER*> aRing;
    // A geometry nobody has registered with has no first record; the cast of null is null, the
    // loop does not start and the ring comes back empty.
    vi::GEOMETRIC_OWNER* const        aFirst = dynamic_cast<vi::GEOMETRIC_OWNER*> (theGeometry.geometric_owner.get());
    // The cap of 100 ends the walk when the links run into a loop that does not lead back to the
    // first record. A null next ends it too, so the size alone does not prove that the ring is
    // closed; the sharing test therefore compares next and previous as well.
    for (vi::GEOMETRIC_OWNER* aRecord = aFirst; aRecord && aRing.size() < 100;) {
        aRing.push_back (aRecord);
        aRecord = dynamic_cast<vi::GEOMETRIC_OWNER*> (aRecord->next.get());
        // Checked before the next push, so the first record is not listed twice: a lone record
        // that points at itself gives a ring of size 1.
        if (aRecord == aFirst) {
            break;
        }
    }
    return aRing;
}

// Builds a new clamped cubic on every call, so a test may make it periodic or spoil a pole without
// touching the curve of another test. A weight other than 1 for pole 2 makes it rational.
opencascade::handle<Geom_BSplineCurve> Cubic7 (double theWeight2 = 1.0)
{
    TColgp_Array1OfPnt aPoles (1, 7);
    for (int i = 1; i <= 7; ++i) {
        // Each coordinate follows its own pattern, so a swapped axis or a shifted index shows up:
        // pole 2 is (20, 0, -4) and pole 3 is (30, 5, -6).
        aPoles (i) = gp_Pnt (10.0 * i, 5.0 * (i % 2), -2.0 * i);
    }
    TColStd_Array1OfReal    aKnots (1, 5);
    TColStd_Array1OfInteger aMults (1, 5);
    // The multiplicities must add up to poles + degree + 1, here 4 + 1 + 1 + 1 + 4 = 11 = 7 + 3 +
    // 1, or the kernel's constructor throws. The end value 4 = degree + 1 clamps the curve to its
    // first and last poles.
    const int               aMultValues[5] = {4, 1, 1, 1, 4};
    for (int i = 1; i <= 5; ++i) {
        aKnots (i) = i - 1;
        aMults (i) = aMultValues[i - 1];
    }
    // The exact comparison is meant for the default argument, which arrives unchanged; it picks
    // the constructor without weights, so the curve is polynomial.
    if (theWeight2 == 1.0) {
        return new Geom_BSplineCurve (aPoles, aKnots, aMults, 3);
    }
    TColStd_Array1OfReal aWeights (1, 7);
    aWeights.Init (1.0);
    // One weight has to differ from the others: the kernel treats a curve with equal weights as
    // non-rational.
    aWeights (2) = theWeight2;
    return new Geom_BSplineCurve (aPoles, aWeights, aKnots, aMults, 3);
}

} // namespace

TEST (ParaWriter_Geometry, CurvesAreScaledToMetres)
{
    Generator                          aGen;
    // A frame away from the origin separates what is scaled from what is not: the centre 100, 200,
    // 300 becomes 0.1, 0.2, 0.3 and the radius 25 becomes 0.025, while the two unit directions
    // keep their length.
    const opencascade::handle<vi::CIRCLE> aCircle =
        aGen.Node<vi::CIRCLE> (new Geom_Circle (gp_Ax2 (gp_Pnt (100., 200., 300.), gp_Dir (0., 0., 1.), gp_Dir (1., 0., 0.)), 25.));
    ASSERT_FALSE (aCircle.IsNull());
    EXPECT_DOUBLE_EQ (0.025, aCircle->radius);
    ExpectVector (aCircle->centre, 0.1, 0.2, 0.3);
    ExpectVector (aCircle->normal, 0., 0., 1.);
    ExpectVector (aCircle->x_axis, 1., 0., 0.);
    EXPECT_EQ ('+', aCircle->sense);
    // A field without a value holds this constant instead of zero, and it is compared exactly
    // because it is stored, not computed.
    EXPECT_EQ (THE_NULL, aCircle->tolerance);

    const opencascade::handle<vi::LINE> aLine = aGen.Node<vi::LINE> (new Geom_Line (gp_Pnt (1000., 0., -500.), gp_Dir (0., 1., 0.)));
    ASSERT_FALSE (aLine.IsNull());
    EXPECT_EQ (THE_NULL, aLine->tolerance);
    EXPECT_EQ ('+', aLine->sense);
    // The point is a length and is divided by 1000; the direction on the next line has to stay a
    // unit vector. Scaling both would shorten the direction to 0.001.
    ExpectVector (aLine->pvec, 1., 0., -0.5);
    ExpectVector (aLine->direction, 0., 1., 0.);
    // A line's XT parameter is a length in metres.
    EXPECT_DOUBLE_EQ (0.012, aLine->OriginalParameter (12., 1000.));
}

// Runs one table of kernel surfaces through the same checks on their wrappers, then looks closer
// at the left plane, the torus and the cones. The later checks pick their sources by position, so
// a row added anywhere but at the end shifts the indices 1, 6, 7 and 8.
TEST (ParaWriter_Geometry, ElementarySurfaces)
{
    Generator    aGen;
    // Metres per kernel unit: the expected scale of a parameter that is a length. Angular
    // parameters have the scale 1.
    const double r = 1e-3;
    struct Case
    {
        const char*                          Name;
        opencascade::handle<Geom_Surface>    Source;
        double                               UScale, VScale;
        // Expected when the kernel's frame cannot be kept as it is, so that p-curves made for the
        // kernel surface do not fit the XT one by scaling alone.
        bool                                 IsUnusable;
        char                                 Sense;
    };
    const gp_Ax3 aRight (gp_Pnt (10., 0., 0.), gp_Dir (0., 0., 1.), gp_Dir (1., 0., 0.));
    gp_Ax3       aLeft = aRight;
    // Turning Y alone makes the frame left-handed and leaves the main direction and X as they
    // were. The cross product of the U and V derivatives then changes side, which is why the
    // left-handed rows expect the sense '-'.
    aLeft.YReverse();
    // V of a kernel cone runs along the slanted generator, while the expected XT V is the height
    // along the axis. At 30 degrees one kernel unit of V is therefore 0.001 * cos 30 = 0.000866
    // metres. The cylinder's V already runs along its axis and needs just the 0.001.
    const Case aCases[] = {
        {"right plane", new Geom_Plane (aRight), r, r, false, '+'},
        {"left plane", new Geom_Plane (aLeft), r, r, true, '-'},
        {"cylinder", new Geom_CylindricalSurface (aRight, 5.), 1., r, false, '+'},
        {"left cylinder", new Geom_CylindricalSurface (aLeft, 5.), 1., r, true, '-'},
        {"sphere", new Geom_SphericalSurface (aRight, 5.), 1., 1., false, '+'},
        {"left sphere", new Geom_SphericalSurface (aLeft, 5.), 1., 1., true, '-'},
        {"torus", new Geom_ToroidalSurface (aRight, 2., 5.), 1., 1., false, '+'},
        {"cone +30", new Geom_ConicalSurface (aRight, M_PI / 6., 5.), 1., r * std::cos (M_PI / 6.), false, '+'},
        {"cone -30", new Geom_ConicalSurface (aRight, -M_PI / 6., 5.), 1., r * std::cos (M_PI / 6.), true, '+'},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        // Pasting the surface gives the wrapper, not the bare XT node: the node has no place for
        // the scales and the p-curve flag, so they are read from here.
        const opencascade::handle<vi::ParaWGGeom_Surface> aWrapper = aGen.Node<vi::ParaWGGeom_Surface> (aCase.Source);
        ASSERT_FALSE (aWrapper.IsNull());
        ASSERT_FALSE (aWrapper->Surface().IsNull());
        EXPECT_EQ (aCase.Sense, aWrapper->Surface()->sense);
        EXPECT_NEAR (aCase.UScale, aWrapper->myUScale, 1e-15);
        EXPECT_NEAR (aCase.VScale, aWrapper->myVScale, 1e-15);
        EXPECT_EQ (aCase.IsUnusable, aWrapper->IsPCurvesUnusable());
        // The left-handed rows have to express their orientation through the node's sense. This
        // flag and the transformation stay neutral in all nine rows.
        EXPECT_FALSE (aWrapper->IsNormalReversed());
        EXPECT_EQ (gp_Identity, aWrapper->myTrsf.Form());
    }
    // The node of the left plane is the same as a right-handed one would give, with the normal
    // along +Z and the x axis along +X; the '-' checked above is all that records the turned Y.
    const opencascade::handle<vi::PLANE> aLeftPlane = aGen.SurfaceNode<vi::PLANE> (aCases[1].Source);
    ExpectVector (aLeftPlane->normal, 0., 0., 1.);
    ExpectVector (aLeftPlane->x_axis, 1., 0., 0.);
    ExpectVector (aLeftPlane->pvec, 0.01, 0., 0.);
    // A torus keeps radii that make it a lemon or an apple.
    const opencascade::handle<vi::TORUS> aTorus = aGen.SurfaceNode<vi::TORUS> (aCases[6].Source);
    EXPECT_DOUBLE_EQ (0.002, aTorus->major_radius);
    EXPECT_DOUBLE_EQ (0.005, aTorus->minor_radius);
    // Both cones must come out with a positive half angle. For -30 degrees the axis is turned
    // round to -Z instead, so that the radius still grows along it: sin stays 0.5 and the radius
    // at the origin stays 0.005. Turning the axis while keeping x_axis also reverses the direction
    // of the angle, in line with the unusable p-curves in the table.
    for (const int k : {7, 8}) {
        const opencascade::handle<vi::CONE> aCone = aGen.SurfaceNode<vi::CONE> (aCases[k].Source);
        ASSERT_FALSE (aCone.IsNull());
        EXPECT_NEAR (0.5, aCone->sin_half_angle, 1e-15);
        EXPECT_NEAR (std::sqrt (3.) / 2., aCone->cos_half_angle, 1e-15);
        EXPECT_DOUBLE_EQ (0.005, aCone->radius);
        ExpectVector (aCone->axis, 0., 0., k == 7 ? 1. : -1.);
        ExpectVector (aCone->x_axis, 1., 0., 0.);
    }
}

// Follows the owner ring of one line through its whole life: one user, two users, then the removal
// of each, until the line has no record left.
TEST (ParaWriter_Geometry, TrimmedCurvesShareTheirBasis)
{
    Generator                                  aGen;
    const opencascade::handle<Geom_Line>       aKernelLine = new Geom_Line (gp_Pnt (0., 0., 0.), gp_Dir (1., 0., 0.));
    opencascade::handle<Standard_Transient>    aResult;
    boost::intrusive_ptr<vi::Base_Binder>      aBinder;
    // The binder that comes out with the node belongs to the basis and is handed on to
    // CreateTrimmedCurve, so both must come from the same PasteChild call.
    ASSERT_TRUE (vi::ParaWGGeom_GeometryDriverHelper::PasteChild (aGen.Gen.get(), aKernelLine, aResult, aBinder));
    const opencascade::handle<vi::LINE>        aLine  = opencascade::handle<vi::LINE>::DownCast (aResult);
    // The range 10 to 30 is in kernel units. Over a line the parameter is a length, so the trimmed
    // curve gets 0.01 and 0.03, matching its end point at x = 0.03.
    const opencascade::handle<vi::TRIMMED_CURVE> aFirst = vi::ParaWGGeom_GeometryDriverHelper::CreateTrimmedCurve (
        aLine, aBinder, 10., 30., gp_Pnt (10., 0., 0.), gp_Pnt (30., 0., 0.), aGen.Gen.get());
    EXPECT_DOUBLE_EQ (0.01, aFirst->parm_1);
    EXPECT_DOUBLE_EQ (0.03, aFirst->parm_2);
    ExpectVector (aFirst->point_2, 0.03, 0., 0.);
    EXPECT_EQ (aLine.get(), aFirst->basis_curve.get());
    ASSERT_EQ (1u, OwnerRing (*aLine).size());
    // A ring of one closes on itself: next and previous both name the record. Its owner is the
    // trimmed curve, not an edge; edges come into play further down.
    vi::GEOMETRIC_OWNER* const aRecord1 = OwnerRing (*aLine).front();
    EXPECT_EQ (aRecord1, aRecord1->next.get());
    EXPECT_EQ (aRecord1, aRecord1->previous.get());
    EXPECT_EQ (aFirst.get(), aRecord1->owner.get());

    const opencascade::handle<vi::TRIMMED_CURVE> aSecond = vi::ParaWGGeom_GeometryDriverHelper::CreateTrimmedCurve (
        aLine, aBinder, 40., 50., gp_Pnt (40., 0., 0.), gp_Pnt (50., 0., 0.), aGen.Gen.get());
    const std::vector<vi::GEOMETRIC_OWNER*> aRing = OwnerRing (*aLine);
    ASSERT_EQ (2u, aRing.size());
    // The new record stands before the first, which the basis still names.
    EXPECT_EQ (aRecord1, aRing[0]);
    EXPECT_EQ (aSecond.get(), aRing[1]->owner.get());
    // In a ring of two, the neighbour on either side is the same record, so next and previous of
    // the first must both have moved from itself to the new one.
    EXPECT_EQ (aRing[1], aRecord1->previous.get());
    EXPECT_EQ (aRing[1], aRecord1->next.get());

    // Edges whose face sides carry curves of their own lose their trimmed
    // curves, and each takes its own record out of the ring: first the one
    // that is not the basis's first, then the last.
    std::vector<opencascade::handle<vi::ParaBase_Entity>> aNodes;
    // Builds the least topology the remover is given here: an edge carrying the shared trimmed
    // curve and two halfedges on one loop, each with a curve of its own. The curve's owner is
    // pointed back at the edge so that the test can see this link being cut.
    const auto anEdgeOn = [&aNodes] (const opencascade::handle<vi::TRIMMED_CURVE>& theCurve) {
        const opencascade::handle<vi::EDGE> anEdge = new vi::EDGE();
        const opencascade::handle<vi::LOOP> aLoop  = new vi::LOOP();
        opencascade::handle<vi::HALFEDGE>   aSides[2] = {new vi::HALFEDGE(), new vi::HALFEDGE()};
        for (int i = 0; i < 2; ++i) {
            aSides[i]->loop.SetEntity (aLoop);
            aSides[i]->curve.SetEntity (new vi::TRIMMED_CURVE());
            aSides[i]->other.SetEntity (aSides[1 - i]);
            aSides[i]->edge.SetEntity (anEdge);
            // The halfedges name each other and the edge, and the edge names the first halfedge.
            // These links form cycles, so the nodes are collected here to have their references
            // cleared at the end of the check.
            aNodes.push_back (aSides[i]);
        }
        anEdge->halfedge.SetEntity (aSides[0]);
        anEdge->curve.SetEntity (theCurve);
        theCurve->owner.SetEntity (anEdge);
        aNodes.push_back (anEdge);
        return anEdge;
    };
    const opencascade::handle<vi::EDGE> anEdges[2] = {anEdgeOn (aFirst), anEdgeOn (aSecond)};
    vi::ParaWGTopo_EdgeCurveRemover     aRemover;
    // The second curve goes first because its record is not the one the line names: the line's own
    // reference must stay, and the remaining record has to close on itself again.
    vi::ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (vi::ParaBase_EntityRef (anEdges[1]), aRemover);
    EXPECT_FALSE (anEdges[1]->curve.HasEntity());
    EXPECT_FALSE (aSecond->owner.HasEntity());
    ASSERT_EQ (1u, OwnerRing (*aLine).size());
    EXPECT_EQ (aRecord1, aLine->geometric_owner.get());
    EXPECT_EQ (aFirst.get(), aRecord1->owner.get());
    EXPECT_EQ (aRecord1, aRecord1->next.get());
    EXPECT_EQ (aRecord1, aRecord1->previous.get());
    // Now the record to go is the one the line names, and it is the last. The line must end with
    // no owner at all rather than with a reference to a removed record.
    vi::ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (vi::ParaBase_EntityRef (anEdges[0]), aRemover);
    EXPECT_FALSE (anEdges[0]->curve.HasEntity());
    EXPECT_FALSE (aLine->geometric_owner.HasEntity());
    for (const opencascade::handle<vi::ParaBase_Entity>& aNode : aNodes) {
        // Breaks the cycles between halfedges and edges; counted references in a cycle would
        // otherwise keep these nodes alive after the test.
        aNode->ClearReferences();
    }

    // Over a circle the parameters are angles, as they are.
    ASSERT_TRUE (vi::ParaWGGeom_GeometryDriverHelper::PasteChild (
        aGen.Gen.get(), new Geom_Circle (gp_Ax2(), 10.), aResult, aBinder));
    // The same call as for the line, but the basis decides what the parameters mean: 0.5 and 1.5
    // are radians and must not be divided by 1000. The end points play no part in this check, so
    // they are left at the origin.
    const opencascade::handle<vi::TRIMMED_CURVE> anArc = vi::ParaWGGeom_GeometryDriverHelper::CreateTrimmedCurve (
        opencascade::handle<vi::Curve>::DownCast (aResult), aBinder, 0.5, 1.5, gp_Pnt(), gp_Pnt(), aGen.Gen.get());
    EXPECT_DOUBLE_EQ (0.5, anArc->parm_1);
    EXPECT_DOUBLE_EQ (1.5, anArc->parm_2);
}

TEST (ParaWriter_Geometry, BSplineCurves)
{
    // Runs once in millimetres and once with the coefficient 1, where lengths pass unchanged. A
    // divisor fixed at 1000 would fit the first round and fail the second.
    for (const double aCoef : {1000., 1.}) {
        SCOPED_TRACE (aCoef);
        Generator                               aGen (aCoef);
        const opencascade::handle<Geom_BSplineCurve> aKernel = Cubic7();
        const opencascade::handle<vi::B_CURVE>  aCurve  = aGen.Node<vi::B_CURVE> (aKernel);
        ASSERT_FALSE (aCurve.IsNull());
        EXPECT_EQ ('+', aCurve->sense);
        // A plain pointer into the node's children: it stays valid as long as the handle aCurve
        // keeps the parent alive.
        const vi::NURBS_CURVE* aNurbs = dynamic_cast<const vi::NURBS_CURVE*> (aCurve->nurbs.get());
        const vi::CURVE_DATA*  aData  = dynamic_cast<const vi::CURVE_DATA*> (aCurve->data.get());
        ASSERT_TRUE (aNurbs && aData);
        EXPECT_EQ (1, aData->self_int);
        EXPECT_EQ (3, aNurbs->degree);
        EXPECT_EQ (3, aNurbs->vertex_dim);
        EXPECT_EQ (7, aNurbs->n_vertices);
        EXPECT_EQ (5, aNurbs->n_knots);
        EXPECT_EQ (1, aNurbs->knot_type);
        EXPECT_EQ (1, aNurbs->curve_form);
        EXPECT_FALSE (aNurbs->rational);
        EXPECT_FALSE (aNurbs->periodic);
        const vi::BSPLINE_VERTICES* aVertices = dynamic_cast<const vi::BSPLINE_VERTICES*> (aNurbs->bspline_vertices.get());
        ASSERT_TRUE (aVertices);
        // Seven poles of three coordinates each. The polynomial curve stores no weights, so
        // vertex_dim is 3 and not 4.
        ASSERT_EQ (21u, aVertices->vertices.size());
        for (int i = 1; i <= 7; ++i) {
            // Pole i starts at index 3 * (i - 1), so pole 2 fills indices 3 to 5 and its Z of -4
            // becomes -0.004 at index 5. The comparison is exact, so the writer has to divide by
            // the coefficient; multiplying by a rounded inverse could differ in the last bit.
            EXPECT_EQ (aKernel->Pole (i).X() / aCoef, aVertices->vertices[static_cast<size_t> (3 * (i - 1))]);
            EXPECT_EQ (aKernel->Pole (i).Z() / aCoef, aVertices->vertices[static_cast<size_t> (3 * (i - 1) + 2)]);
        }
        const vi::KNOT_SET*  aKnots = dynamic_cast<const vi::KNOT_SET*> (aNurbs->knots.get());
        const vi::KNOT_MULT* aMults = dynamic_cast<const vi::KNOT_MULT*> (aNurbs->knot_mult.get());
        ASSERT_TRUE (aKnots && aMults);
        // Knots are parameters, not lengths, and are the same in both rounds. Each distinct value
        // appears once, with its repetition held in the multiplicities beside it.
        EXPECT_EQ ((vi::ParaBase_Vector<double> {0., 1., 2., 3., 4.}), aKnots->knots);
        EXPECT_EQ ((vi::ParaBase_Vector<short> {4, 1, 1, 1, 4}), aMults->mult);
    }
    // A rational pole in homogeneous form.
    TColgp_Array1OfPnt aPoles (1, 3);
    aPoles (1) = gp_Pnt (0., 0., 0.);
    aPoles (2) = gp_Pnt (10., 0., 0.);
    aPoles (3) = gp_Pnt (10., 10., 0.);
    TColStd_Array1OfReal aWeights (1, 3);
    aWeights (1) = 1.;
    aWeights (2) = 2.;
    aWeights (3) = 1.;
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    aMults.Init (3);
    Generator                              aGen;
    const opencascade::handle<vi::B_CURVE> aRational = aGen.Node<vi::B_CURVE> (new Geom_BSplineCurve (aPoles, aWeights, aKnots, aMults, 2));
    const vi::NURBS_CURVE*                 aNurbs    = dynamic_cast<const vi::NURBS_CURVE*> (aRational->nurbs.get());
    EXPECT_TRUE (aNurbs->rational);
    EXPECT_EQ (4, aNurbs->vertex_dim);
    const vi::ParaBase_Vector<double>& aValues = dynamic_cast<const vi::BSPLINE_VERTICES*> (aNurbs->bspline_vertices.get())->vertices;
    ASSERT_EQ (12u, aValues.size());
    // Four values per pole: the coordinates multiplied by the weight, then the weight. Pole 2 at
    // (10, 0, 0) with the weight 2 gives 0.02, 0, 0, 2 at indices 4 to 7. The weight itself is not
    // scaled to metres.
    EXPECT_DOUBLE_EQ (0.02, aValues[4]);
    EXPECT_EQ (0., aValues[5]);
    EXPECT_EQ (0., aValues[6]);
    EXPECT_EQ (2., aValues[7]);

    // A periodic curve goes out from its non-periodic form.
    const opencascade::handle<Geom_BSplineCurve> aPeriodic = Cubic7();
    aPeriodic->SetPeriodic();
    const opencascade::handle<vi::B_CURVE> aClosed = aGen.Node<vi::B_CURVE> (aPeriodic);
    const vi::NURBS_CURVE*                 aClosedNurbs = dynamic_cast<const vi::NURBS_CURVE*> (aClosed->nurbs.get());
    // A copy is opened up for the comparison, because a second handle to aPeriodic would turn the
    // pasted source itself non-periodic.
    const opencascade::handle<Geom_BSplineCurve> aCopy = opencascade::handle<Geom_BSplineCurve>::DownCast (aPeriodic->Copy());
    aCopy->SetNotPeriodic();
    // The pole and knot counts below are those of the opened form, so these flags are what still
    // tells that the curve was periodic.
    EXPECT_TRUE (aClosedNurbs->periodic);
    EXPECT_TRUE (aClosed->periodic);
    EXPECT_EQ (aCopy->NbPoles(), aClosedNurbs->n_vertices);
    EXPECT_EQ (aCopy->NbKnots(), aClosedNurbs->n_knots);
}

TEST (ParaWriter_Geometry, ParameterSpaceCurves)
{
    Generator            aGen;
    TColgp_Array1OfPnt2d aPoles (1, 3);
    aPoles (1) = gp_Pnt2d (0., 0.);
    aPoles (2) = gp_Pnt2d (5., 1.);
    aPoles (3) = gp_Pnt2d (10., 0.);
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    aMults.Init (3);
    const opencascade::handle<Geom2d_BSplineCurve> aCurve2d = new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 2);
    const opencascade::handle<vi::B_CURVE>         aBCurve  = aGen.Node<vi::B_CURVE> (aCurve2d);
    const vi::NURBS_CURVE*                         aNurbs   = dynamic_cast<const vi::NURBS_CURVE*> (aBCurve->nurbs.get());
    EXPECT_EQ (2, aNurbs->vertex_dim);
    // Parameter-space points are never scaled.
    EXPECT_EQ ((vi::ParaBase_Vector<double> {0., 0., 5., 1., 10., 0.}),
               dynamic_cast<const vi::BSPLINE_VERTICES*> (aNurbs->bspline_vertices.get())->vertices);

    const opencascade::handle<Geom_Surface>   aPlane = new Geom_Plane (gp_Ax3());
    opencascade::handle<vi::BaseGGeom_PCurve> aFirst = new vi::BaseGGeom_PCurve (aCurve2d);
    aFirst->SetSurface (aPlane);
    // The second p-curve gets a copy of the 2D curve but the same plane object, so the surface is
    // the one thing the two have in common.
    opencascade::handle<vi::BaseGGeom_PCurve> aSecond = new vi::BaseGGeom_PCurve (opencascade::handle<Geom2d_Curve>::DownCast (aCurve2d->Copy()));
    aSecond->SetSurface (aPlane);
    const opencascade::handle<vi::SP_CURVE> aSP1 = aGen.Node<vi::SP_CURVE> (aFirst);
    const opencascade::handle<vi::SP_CURVE> aSP2 = aGen.Node<vi::SP_CURVE> (aSecond);
    ASSERT_FALSE (aSP1.IsNull());
    ASSERT_FALSE (aSP2.IsNull());
    EXPECT_EQ ('+', aSP1->sense);
    // The 2D curve was pasted on its own above. Finding the same node here shows that one source
    // object gives one node per Generator, whether it is reached directly or through a p-curve.
    EXPECT_EQ (aBCurve.get(), aSP1->b_curve.get());
    EXPECT_EQ (aSP1->surface.get(), aSP2->surface.get());
    // One record for each SP_CURVE that lies on the shared plane. A plane node written twice would
    // leave two rings of one.
    EXPECT_EQ (2u, OwnerRing (*dynamic_cast<vi::GeomEntity*> (aSP1->surface.get())).size());

    const opencascade::handle<vi::BaseGGeom_PCurve> aLine = new vi::BaseGGeom_PCurve (new Geom2d_Line (gp_Pnt2d(), gp_Dir2d (1., 0.)));
    aLine->SetSurface (aPlane);
    // A straight 2D line is a valid kernel p-curve but has no poles to write. It gives no node,
    // and the failure is recorded against the p-curve, not against the line inside it.
    EXPECT_TRUE (aGen.Paste (aLine).IsNull());
    EXPECT_TRUE (aGen.HasFail (aLine, "Source p-curve must be non-null B-Spline. Skipped"));
}

TEST (ParaWriter_Geometry, BSplineSurfaces)
{
    TColgp_Array2OfPnt aPoles (1, 4, 1, 3);
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // The formula makes the order of the poles readable: X follows the U index, Y the V
            // index. Pole (1, 2) is (10, 20, 2) and pole (2, 1) is (20, 10, 2).
            aPoles (i, j) = gp_Pnt (10. * i, 10. * j, i * j);
        }
    }
    TColStd_Array1OfReal    aUKnots (1, 2), aVKnots (1, 2);
    TColStd_Array1OfInteger aUMults (1, 2), aVMults (1, 2);
    aUKnots (1) = aVKnots (1) = 0.;
    aUKnots (2) = aVKnots (2) = 1.;
    aUMults.Init (4);
    aVMults.Init (3);
    Generator                                     aGen;
    const opencascade::handle<Geom_BSplineSurface> aKernel  = new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 2);
    const opencascade::handle<vi::ParaWGGeom_Surface> aWrapper = aGen.Node<vi::ParaWGGeom_Surface> (aKernel);
    ASSERT_FALSE (aWrapper.IsNull());
    // A B-spline surface keeps its knots, so kernel UV and XT UV are the same and both scales are
    // exactly 1, even though the poles are in metres.
    EXPECT_EQ (1., aWrapper->myUScale);
    EXPECT_EQ (1., aWrapper->myVScale);
    EXPECT_FALSE (aWrapper->IsPCurvesUnusable());
    const vi::B_SURFACE* aSurface = dynamic_cast<const vi::B_SURFACE*> (aWrapper->Surface().get());
    ASSERT_TRUE (aSurface);
    EXPECT_FALSE (aSurface->data.HasEntity());
    const vi::NURBS_SURF* aNurbs = dynamic_cast<const vi::NURBS_SURF*> (aSurface->nurbs.get());
    EXPECT_EQ (4, aNurbs->n_u_vertices);
    EXPECT_EQ (3, aNurbs->n_v_vertices);
    const vi::ParaBase_Vector<double>& aValues = dynamic_cast<const vi::BSPLINE_VERTICES*> (aNurbs->bspline_vertices.get())->vertices;
    ASSERT_EQ (36u, aValues.size());
    // U outermost: the three poles of the first U row first.
    EXPECT_DOUBLE_EQ (0.01, aValues[0]);
    EXPECT_DOUBLE_EQ (0.01, aValues[1]);
    // Indices 3 and 4 hold X and Y of the second pole: 0.01 and 0.02 belong to pole (1, 2). With V
    // outermost they would be 0.02 and 0.01, from pole (2, 1). Index 9 starts the fourth pole,
    // which is where the second U row begins.
    EXPECT_DOUBLE_EQ (0.01, aValues[3]);
    EXPECT_DOUBLE_EQ (0.02, aValues[4]);
    EXPECT_DOUBLE_EQ (0.02, aValues[9]);
    EXPECT_DOUBLE_EQ (0.01, aValues[10]);

    // Periodic in U only.
    TColgp_Array2OfPnt aRing (1, 4, 1, 2);
    for (int i = 1; i <= 4; ++i) {
        const double anAngle = 2. * M_PI * (i - 1) / 4.;
        for (int j = 1; j <= 2; ++j) {
            aRing (i, j) = gp_Pnt (10. * std::cos (anAngle), 10. * std::sin (anAngle), 10. * j);
        }
    }
    TColStd_Array1OfReal    aPKnots (1, 5);
    TColStd_Array1OfInteger aPMults (1, 5);
    for (int i = 1; i <= 5; ++i) {
        // A periodic direction has as many poles as the multiplicities add up to without the last
        // one: five single knots give the four poles spaced round the circle.
        aPKnots (i) = i - 1;
        aPMults (i) = 1;
    }
    TColStd_Array1OfReal    aLKnots (1, 2);
    TColStd_Array1OfInteger aLMults (1, 2);
    aLKnots (1) = 0.;
    aLKnots (2) = 1.;
    aLMults.Init (2);
    const opencascade::handle<Geom_BSplineSurface> aPeriodic =
        new Geom_BSplineSurface (aRing, aPKnots, aLKnots, aPMults, aLMults, 3, 1, true, false);
    const opencascade::handle<vi::B_SURFACE> aTube = aGen.SurfaceNode<vi::B_SURFACE> (aPeriodic);
    ASSERT_FALSE (aTube.IsNull());
    const vi::NURBS_SURF* aTubeNurbs = dynamic_cast<const vi::NURBS_SURF*> (aTube->nurbs.get());
    EXPECT_TRUE (aTubeNurbs->u_periodic);
    EXPECT_FALSE (aTubeNurbs->v_periodic);
    EXPECT_TRUE (aTube->u_periodic);
    // Closedness is taken from the kernel instead of being assumed from the periodicity. In V the
    // tube is open, with its two rows of poles at heights 10 and 20.
    EXPECT_EQ (static_cast<bool> (aPeriodic->IsUClosed()), aTubeNurbs->u_closed);
    EXPECT_FALSE (aTubeNurbs->v_closed);
}

TEST (ParaWriter_Geometry, OffsetAndExtrusion)
{
    Generator                                 aGen;
    const opencascade::handle<Geom_Plane>     aPlane   = new Geom_Plane (gp_Ax3());
    const opencascade::handle<Geom_OffsetSurface> anOffset = new Geom_OffsetSurface (aPlane, 5.);
    const opencascade::handle<vi::ParaWGGeom_Surface> aWrapper = aGen.Node<vi::ParaWGGeom_Surface> (anOffset);
    ASSERT_FALSE (aWrapper.IsNull());
    const vi::OFFSET_SURF* aNode = dynamic_cast<const vi::OFFSET_SURF*> (aWrapper->Surface().get());
    ASSERT_TRUE (aNode);
    EXPECT_DOUBLE_EQ (0.005, aNode->offset);
    EXPECT_EQ ('U', aNode->check);
    EXPECT_FALSE (aNode->true_offset);
    EXPECT_EQ (0., aNode->scale);
    // The kernel's offset holds a copy of its basis.
    const opencascade::handle<vi::PLANE> aBasis = aGen.SurfaceNode<vi::PLANE> (anOffset->BasisSurface());
    EXPECT_EQ (aBasis.get(), aNode->surface.get());
    EXPECT_EQ (aBasis->sense, aNode->sense);
    // Parametrised as its basis: plane lengths in metres.
    EXPECT_DOUBLE_EQ (1e-3, aWrapper->myUScale);
    EXPECT_DOUBLE_EQ (1e-3, aWrapper->myVScale);
    ASSERT_EQ (1u, OwnerRing (*aBasis).size());
    // The offset registers itself as the user of its basis, in the same ring that trimmed curves
    // use for theirs.
    EXPECT_EQ (aNode, OwnerRing (*aBasis).front()->owner.get());

    const opencascade::handle<Geom_SurfaceOfLinearExtrusion> aSwept =
        new Geom_SurfaceOfLinearExtrusion (new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.)), gp_Dir (0., 0., 1.));
    const opencascade::handle<vi::ParaWGGeom_Surface> aSweptWrapper = aGen.Node<vi::ParaWGGeom_Surface> (aSwept);
    const vi::SWEPT_SURF*                             aSweptNode    = dynamic_cast<const vi::SWEPT_SURF*> (aSweptWrapper->Surface().get());
    ASSERT_TRUE (aSweptNode);
    EXPECT_EQ ('+', aSweptNode->sense);
    // The sweep is a unit direction and is not scaled; the length along it lies in V, hence the V
    // scale of 0.001 checked below.
    ExpectVector (aSweptNode->sweep, 0., 0., 1.);
    EXPECT_TRUE (dynamic_cast<const vi::LINE*> (aSweptNode->section.get()));
    EXPECT_DOUBLE_EQ (1e-3, aSweptWrapper->myVScale);
    // A line section's XT parameter is a length too.
    EXPECT_DOUBLE_EQ (1e-3, aSweptWrapper->myUScale);
}

TEST (ParaWriter_Geometry, Revolutions)
{
    Generator aGen;
    // A profile from one point of the axis to another: the poles.
    TColgp_Array1OfPnt aPoles (1, 3);
    aPoles (1) = gp_Pnt (0., 0., -10.);
    aPoles (2) = gp_Pnt (10., 0., 0.);
    aPoles (3) = gp_Pnt (0., 0., 10.);
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    aMults.Init (3);
    const gp_Ax1                                   anAxis (gp_Pnt(), gp_Dir (0., 0., 1.));
    const opencascade::handle<Geom_SurfaceOfRevolution> aLemon =
        new Geom_SurfaceOfRevolution (new Geom_BSplineCurve (aPoles, aKnots, aMults, 2), anAxis);
    const opencascade::handle<vi::ParaWGGeom_Surface> aWrapper = aGen.Node<vi::ParaWGGeom_Surface> (aLemon);
    ASSERT_FALSE (aWrapper.IsNull());
    const vi::SPUN_SURF* aSpun = dynamic_cast<const vi::SPUN_SURF*> (aWrapper->Surface().get());
    ASSERT_TRUE (aSpun);
    // Follows from the swapped parameters: exchanging U and V reverses the cross product of the
    // derivatives, and the sense makes up for it.
    EXPECT_EQ ('-', aSpun->sense);
    ExpectVector (aSpun->start, 0., 0., -0.01);
    ExpectVector (aSpun->end, 0., 0., 0.01);
    EXPECT_EQ (0., aSpun->start_param);
    EXPECT_EQ (1., aSpun->end_param);
    ExpectVector (aSpun->axis, 0., 0., 1.);
    // Perpendicular to the axis in the profile's plane (y = 0).
    EXPECT_NEAR (1., std::abs (aSpun->x_axis.X), 1e-12);
    EXPECT_NEAR (0., aSpun->x_axis.Y, 1e-12);
    EXPECT_NEAR (0., aSpun->x_axis.Z, 1e-12);
    // XT swaps the parameters.
    gp_Pnt2d aPoint (0.3, 0.7);
    aWrapper->Transform (aPoint);
    EXPECT_NEAR (0.7, aPoint.X(), 1e-15);
    EXPECT_NEAR (0.3, aPoint.Y(), 1e-15);
    EXPECT_EQ (1., aWrapper->myUScale);

    // A circle away from the axis: no poles.
    const opencascade::handle<vi::SPUN_SURF> aTorus = aGen.SurfaceNode<vi::SPUN_SURF> (
        new Geom_SurfaceOfRevolution (new Geom_Circle (gp_Ax2 (gp_Pnt (20., 0., 0.), gp_Dir (0., 1., 0.)), 5.), anAxis));
    ASSERT_FALSE (aTorus.IsNull());
    EXPECT_EQ (THE_NULL, aTorus->start.X);
    EXPECT_EQ (THE_NULL, aTorus->end.Z);
    EXPECT_EQ (THE_NULL, aTorus->start_param);
    EXPECT_EQ (THE_NULL, aTorus->end_param);

    // An unbounded line profile parallel to the axis: sampled on a finite
    // stretch, U scaled as its XT parameter, x_axis towards the line.
    const opencascade::handle<vi::ParaWGGeom_Surface> aTube =
        aGen.Node<vi::ParaWGGeom_Surface> (new Geom_SurfaceOfRevolution (new Geom_Line (gp_Pnt (0., 7., 0.), gp_Dir (0., 0., 1.)), anAxis));
    ASSERT_FALSE (aTube.IsNull());
    const vi::SPUN_SURF* aTubeNode = dynamic_cast<const vi::SPUN_SURF*> (aTube->Surface().get());
    EXPECT_NEAR (0., aTubeNode->x_axis.X, 1e-12);
    EXPECT_NEAR (1., std::abs (aTubeNode->x_axis.Y), 1e-12);
    EXPECT_DOUBLE_EQ (1e-3, aTube->myUScale);
    // A line through the axis point along the axis: all samples parallel.
    const opencascade::handle<vi::SPUN_SURF> aDegenerate =
        aGen.SurfaceNode<vi::SPUN_SURF> (new Geom_SurfaceOfRevolution (new Geom_Line (gp_Pnt(), gp_Dir (0., 0., 1.)), anAxis));
    // No sample leaves the axis, so no perpendicular direction can be derived. The surface is
    // still written, with x_axis marked as having no value.
    ASSERT_FALSE (aDegenerate.IsNull());
    EXPECT_EQ (THE_NULL, aDegenerate->x_axis.X);
}

TEST (ParaWriter_Geometry, ValuesThatAreNotFiniteGiveNoNode)
{
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    const double anInf = std::numeric_limits<double>::infinity();
    Generator    aGen;
    const opencascade::handle<Geom_Circle> aCircle = new Geom_Circle (gp_Ax2(), 5.);
    // Set after construction, on a valid circle. NaN compares false with everything, so a check of
    // the form radius < 0 does not stop it.
    aCircle->SetRadius (aNaN);
    const opencascade::handle<Geom_BSplineCurve> aCurve = Cubic7();
    aCurve->SetPole (3, gp_Pnt (anInf, 0., 0.));
    const opencascade::handle<Geom_BSplineCurve> aWeighted = Cubic7 (2.);
    // Starts from a rational curve, so that the bad number is a weight while all the poles stay
    // finite.
    aWeighted->SetWeight (2, anInf);
    // Each source holds one bad number in a different place: a radius, a pole, a weight, the
    // radius of a surface, an offset distance over a sound plane, and a point.
    const opencascade::handle<Standard_Transient> aSources[] = {
        opencascade::handle<Standard_Transient> (aCircle),
        opencascade::handle<Standard_Transient> (aCurve),
        opencascade::handle<Standard_Transient> (aWeighted),
        new Geom_CylindricalSurface (gp_Ax3(), aNaN),
        new Geom_OffsetSurface (new Geom_Plane (gp_Ax3()), anInf),
        new Geom_Line (gp_Pnt (aNaN, 0., 0.), gp_Dir (1., 0., 0.)),
    };
    for (const opencascade::handle<Standard_Transient>& aSource : aSources) {
        SCOPED_TRACE (aSource->DynamicType()->Name());
        EXPECT_TRUE (aGen.Paste (aSource).IsNull());
        EXPECT_TRUE (aGen.HasFail (aSource, "Geometry with a value that is not a finite number. Skipped"));
    }
    // Six sources and six failures: each is reported once, and the plane below the bad offset adds
    // none of its own.
    EXPECT_EQ (6u, aGen.Info->myFailCount.load());
}
