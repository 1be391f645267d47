/*
 * Turns curves and surfaces of a 3dm file into B-splines, trimmed circles, planes and surfaces of
 * revolution of the kernel. Simple curves are built straight from the file's numbers, while
 * polycurves and the surfaces defined by curves go through the private Convert for their parts.
 * Where the kernel's own parameter differs from the file's, as on arcs, planes and revolutions,
 * the result carries a linear map; elsewhere the knots sit on the file's parameters and the map
 * stays the identity. Refused input and kernel exceptions end in a null handle, so the handle has
 * to be tested before the map or the range is used.
 */
#include <RhinoModelG_GeomConverter.hxx>

#include <Base_Logger.hxx>

#include <BSplCLib.hxx>
#include <GeomAPI.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <Standard_Real.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Polycurves and surfaces of revolution nest curves: deeper than this is
//! no real file.
const int RhinoModelG_GeomConverter_MaxDepth = 32;

// One infinite or NaN coordinate is enough to refuse the point; otherwise it would spread into the
// poles and frames computed from it.
bool RhinoModelG_GeomConverter_IsFinite (const RhinoBase_Point& p)
{
    return std::isfinite (p.X) && std::isfinite (p.Y) && std::isfinite (p.Z);
}

// Scales a position about the file's origin. The calls here test the point with IsFinite first,
// and pass a scale of 1 for curves in parameter space.
gp_Pnt RhinoModelG_GeomConverter_Pnt (const RhinoBase_Point& p, double theScale)
{
    return gp_Pnt (p.X * theScale, p.Y * theScale, p.Z * theScale);
}

//! The file's knots (order + count - 2) to the kernel's distinct knots
//! and multiplicities: the first and last repeated once more. False when
//! they decrease or are not finite.
bool RhinoModelG_GeomConverter_Knots (const std::vector<double>& theKnots,
                                      std::vector<double>&       theDistinct,
                                      std::vector<int>&          theMults)
{
    // The padding below reads front() and back(), which need at least one knot.
    if (theKnots.empty()) {
        return false;
    }
    // The kernel wants the multiplicities to add up to count + degree + 1, two more than the file
    // stores. A cubic with 4 poles has the 6 knots 0 0 0 1 1 1; padded they are 0 0 0 0 1 1 1 1,
    // which gives the distinct knots 0, 1 with multiplicities 4, 4, and 8 = 4 + 3 + 1.
    std::vector<double> aFull;
    aFull.reserve (theKnots.size() + 2);
    aFull.push_back (theKnots.front());
    aFull.insert (aFull.end(), theKnots.begin(), theKnots.end());
    aFull.push_back (theKnots.back());
    for (size_t i = 0; i < aFull.size(); ++i) {
        // On this exit the two output lists are only partly filled, so they mean nothing after a
        // false result.
        if (!std::isfinite (aFull[i]) || (i > 0 && aFull[i] < aFull[i - 1])) {
            return false;
        }
        // Knots are grouped by exact equality. Two neighbouring doubles, such as 1 and the next
        // value above it, count as distinct here and are then refused by the spacing test below.
        // The first knot takes the other branch, so back() has an entry to count up.
        if (i > 0 && aFull[i] == aFull[i - 1]) {
            ++theMults.back();
        } else {
            theDistinct.push_back (aFull[i]);
            theMults.push_back (1);
        }
    }
    // What the kernel's constructors refuse is refused here, before they
    // allocate (they leak what they allocated when they refuse).
    for (size_t i = 1; i < theDistinct.size(); ++i) {
        if (theDistinct[i] - theDistinct[i - 1] <= Epsilon (std::abs (theDistinct[i - 1]))) {
            return false;
        }
    }
    // A single distinct value, as in 2 2 2 2, spans no parameter range and cannot carry a curve.
    return theDistinct.size() >= 2;
}

//! Whether the kernel takes multiplicities for the degree: ends up to
//! degree + 1, inner knots up to degree, the degree itself within bounds.
bool RhinoModelG_GeomConverter_IsValidSpline (int theDegree, const std::vector<int>& theMults)
{
    // The lower bound also refuses order 1 and less, as callers pass order - 1. Fewer than two
    // knots would leave no separate first and last knot for the loop.
    if (theDegree < 1 || theDegree > Geom_BSplineCurve::MaxDegree() || theMults.size() < 2) {
        return false;
    }
    for (size_t i = 0; i < theMults.size(); ++i) {
        const bool isEnd = i == 0 || i + 1 == theMults.size();
        // For degree 3 an end knot may count 4 and an inner knot 3. A fourth repeat inside would
        // let the curve break apart at that knot.
        if (theMults[i] < 1 || theMults[i] > theDegree + (isEnd ? 1 : 0)) {
            return false;
        }
    }
    return true;
}

// The kernel's arrays count from 1 and the vectors from 0, hence the shift. Both arrays must
// already be sized to the number of distinct knots.
void RhinoModelG_GeomConverter_Fill (const std::vector<double>& theDistinct,
                                     const std::vector<int>&    theMults,
                                     TColStd_Array1OfReal&      theKnots,
                                     TColStd_Array1OfInteger&   theMultArray)
{
    for (size_t i = 0; i < theDistinct.size(); ++i) {
        theKnots.SetValue (static_cast<int> (i) + 1, theDistinct[i]);
        theMultArray.SetValue (static_cast<int> (i) + 1, theMults[i]);
    }
}

// Builds a curve whose parameter is the file's own, so it needs no map. Knots and multiplicities
// are checked before a control point is read, and one bad weight or coordinate gives up the whole
// curve rather than a single pole.
opencascade::handle<Geom_BSplineCurve> RhinoModelG_GeomConverter_Nurbs (const RhinoBase_Curve& c, double theScale)
{
    std::vector<double> aKnots;
    std::vector<int>    aMults;
    if (!RhinoModelG_GeomConverter_Knots (c.knots, aKnots, aMults) || !RhinoModelG_GeomConverter_IsValidSpline (c.order - 1, aMults)) {
        return nullptr;
    }
    // Numbers per control point: 4 for a rational 3D curve (x, y, z and the weight), 2 for a plain
    // 2D one. The loop relies on cvs holding count times this many values.
    const int            aStride = c.dimension + (c.rational ? 1 : 0);
    TColgp_Array1OfPnt   aPoles (1, c.count);
    TColStd_Array1OfReal aWeights (1, c.count);
    for (int i = 0; i < c.count; ++i) {
        const double* v = &c.cvs[static_cast<size_t> (i) * aStride];
        const double  w = c.rational ? v[c.dimension] : 1.;
        // The negated comparison also catches a NaN weight, which compares false with everything.
        // An infinite weight passes it and is stopped by the second test. The weight divides the
        // coordinates next, so zero must not get through.
        if (!(w > gp::Resolution()) || !std::isfinite (w)) {
            return nullptr;
        }
        // The file's coordinates are already multiplied by the weight, while the kernel wants the
        // plain point. With a scale of 10, the values (2, 4, 0) and weight 2 give the pole (10,
        // 20, 0). A 2D curve is laid in the plane z = 0, where Convert2d picks it up again.
        const gp_Pnt p (v[0] / w * theScale, v[1] / w * theScale, c.dimension == 3 ? v[2] / w * theScale : 0.);
        // Finite input can still overflow in the division by a tiny weight or in the scaling, so
        // the result is tested and not the input.
        if (!std::isfinite (p.X()) || !std::isfinite (p.Y()) || !std::isfinite (p.Z())) {
            return nullptr;
        }
        aPoles.SetValue (i + 1, p);
        aWeights.SetValue (i + 1, w);
    }
    TColStd_Array1OfReal    aKnotArray (1, static_cast<int> (aKnots.size()));
    TColStd_Array1OfInteger aMultArray (1, static_cast<int> (aKnots.size()));
    RhinoModelG_GeomConverter_Fill (aKnots, aMults, aKnotArray, aMultArray);
    try {
        // Without a weight in the file all weights are 1, and the constructor without weights
        // gives the same curve as a plain polynomial spline.
        if (c.rational) {
            return new Geom_BSplineCurve (aPoles, aWeights, aKnotArray, aMultArray, c.order - 1);
        }
        return new Geom_BSplineCurve (aPoles, aKnotArray, aMultArray, c.order - 1);
    } catch (const Standard_Failure&) {
    }
    return nullptr;
}

//! A degree-1 curve through the points at the parameters (exactly the
//! file's parametrisation).
opencascade::handle<Geom_BSplineCurve> RhinoModelG_GeomConverter_Polyline (const std::vector<gp_Pnt>& thePoints,
                                                                           const std::vector<double>& theParams)
{
    const int n = static_cast<int> (thePoints.size());
    // Each point needs its own parameter, and a line needs two points; a mismatch is refused
    // before the arrays are sized.
    if (n < 2 || theParams.size() != thePoints.size()) {
        return nullptr;
    }
    TColgp_Array1OfPnt      aPoles (1, n);
    TColStd_Array1OfReal    aKnots (1, n);
    TColStd_Array1OfInteger aMults (1, n);
    for (int i = 0; i < n; ++i) {
        // Parameters must rise strictly since each becomes a knot of its own. A repeated
        // parameter, as in 0, 1, 1, 2, refuses the whole polyline.
        if (!std::isfinite (theParams[i]) || (i > 0 && !(theParams[i] > theParams[i - 1]))) {
            return nullptr;
        }
        aPoles.SetValue (i + 1, thePoints[i]);
        aKnots.SetValue (i + 1, theParams[i]);
        // Degree 1 needs multiplicities that add up to n + 2. Three points at 0, 1 and 5 get 2, 1,
        // 2, which is 5 = 3 + 2, and the curve passes through each point at its parameter.
        aMults.SetValue (i + 1, i == 0 || i == n - 1 ? 2 : 1);
    }
    try {
        return new Geom_BSplineCurve (aPoles, aKnots, aMults, 1);
    } catch (const Standard_Failure&) {
    }
    return nullptr;
}

//! The curve as a B-spline over [theT0, theT1] (its own range mapped
//! linearly; circles convert with their own parametrisation).
opencascade::handle<Geom_BSplineCurve> RhinoModelG_GeomConverter_Segment (const RhinoModelG_GeomConverter::Curve3d& theCurve,
                                                                          double theT0, double theT1)
{
    // The cast is null for anything that is not yet a B-spline, such as the trimmed circle of an
    // arc, which is then converted.
    opencascade::handle<Geom_BSplineCurve> aSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (theCurve.Curve);
    if (aSpline.IsNull()) {
        aSpline = GeomConvert::CurveToBSplineCurve (theCurve.Curve);
    } else {
        // The knots are changed below, so a curve that is already a spline is copied first; the
        // handle in theCurve keeps its old range.
        aSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (aSpline->Copy());
    }
    // An empty, reversed or NaN range gives null, since the knots have to keep rising after the
    // mapping.
    if (aSpline.IsNull() || !(theT1 > theT0)) {
        return nullptr;
    }
    TColStd_Array1OfReal aKnots (1, aSpline->NbKnots());
    aSpline->Knots (aKnots);
    // Only the knots move, the poles stay, so the shape is unchanged. Knots 0, 1, 4 mapped onto
    // [10, 18] become 10, 12, 18.
    BSplCLib::Reparametrize (theT0, theT1, aKnots);
    aSpline->SetKnots (aKnots);
    return aSpline;
}

} // namespace

// Converts one curve and calls itself for the segments of a polycurve, one level deeper each time.
// The curve stays null when something is refused. Only an arc sets Scale and Shift; the other
// kinds come out in the file's parameters. The scale is handed down unchanged and applied where
// the poles are made, so nested segments are not scaled twice.
RhinoModelG_GeomConverter::Curve3d RhinoModelG_GeomConverter::Convert (const RhinoBase_Curve& c, double theScale, int theDepth) const
{
    Curve3d aResult;
    if (theDepth > RhinoModelG_GeomConverter_MaxDepth) {
        return aResult;
    }
    // Kernel calls report failure by throwing; the catch at the end turns that into a null curve,
    // so one bad curve does not stop the caller.
    try {
        switch (c.kind) {
            case RhinoBase_Curve::Nurbs:
                aResult.Curve = RhinoModelG_GeomConverter_Nurbs (c, theScale);
                break;
            // A kernel line is parametrised by length. A two-point spline over the file's domain
            // keeps the file's parameter instead and needs no map; a domain that does not rise is
            // refused by the helper.
            case RhinoBase_Curve::Line: {
                if (!RhinoModelG_GeomConverter_IsFinite (c.p0) || !RhinoModelG_GeomConverter_IsFinite (c.p1)) {
                    break;
                }
                const std::vector<gp_Pnt> aPoints {RhinoModelG_GeomConverter_Pnt (c.p0, theScale),
                                                   RhinoModelG_GeomConverter_Pnt (c.p1, theScale)};
                aResult.Curve = RhinoModelG_GeomConverter_Polyline (aPoints, {c.domain.T0, c.domain.T1});
                break;
            }
            case RhinoBase_Curve::Polyline: {
                std::vector<gp_Pnt> aPoints;
                for (const RhinoBase_Point& p : c.points) {
                    if (!RhinoModelG_GeomConverter_IsFinite (p)) {
                        // The curve is still null at this point, so one bad point gives up the
                        // whole polyline.
                        return aResult;
                    }
                    aPoints.push_back (RhinoModelG_GeomConverter_Pnt (p, theScale));
                }
                aResult.Curve = RhinoModelG_GeomConverter_Polyline (aPoints, c.params);
                break;
            }
            case RhinoBase_Curve::Arc: {
                const RhinoBase_Plane& p = c.plane;
                const gp_Vec           aZ = Direction (p.ZAxis);
                const gp_Vec           aX = Direction (p.XAxis);
                // Tested after scaling, so a radius that overflows or vanishes through the scale
                // is refused as well.
                const double           r = c.radius * theScale;
                const double           a0 = c.angle.T0, a1 = c.angle.T1;
                // The angle may exceed a full turn only by rounding (1e-9 relative). The domain
                // has to rise because its length divides below, and the two axes must be neither
                // null nor parallel because the circle's frame is built from them.
                if (!RhinoModelG_GeomConverter_IsFinite (p.Origin) || !(r > 0.) || !std::isfinite (r) || !(a1 > a0)
                    || a1 - a0 > 2. * M_PI * (1. + 1e-9) || !(c.domain.T1 > c.domain.T0) || aZ.Magnitude() < 1e-12
                    || aX.Magnitude() < 1e-12 || aZ.IsParallel (aX, 1e-9)) {
                    break;
                }
                // The kernel turns X square to Z by itself, so the file's axes need not be exactly
                // perpendicular. Its Y axis follows from Z and X; the one in the file is not used.
                const gp_Ax2 anAxes (RhinoModelG_GeomConverter_Pnt (p.Origin, theScale), gp_Dir (aZ), gp_Dir (aX));
                opencascade::handle<Geom_Circle> aCircle = new Geom_Circle (anAxes, r);
                // The last argument keeps the kernel from shifting the angles into 0 to 2 pi. An
                // arc from -1 to 1 thus keeps that range, which the map below relies on.
                aResult.Curve = new Geom_TrimmedCurve (aCircle, a0, a1, Standard_True, Standard_False);
                // The kernel's parameter is the angle. For a domain 10 to 14 and angles 0 to 2,
                // Scale is 0.5 and Shift is -5, so the file's 12 maps to angle 1.
                aResult.Scale = (a1 - a0) / (c.domain.T1 - c.domain.T0);
                aResult.Shift = a0 - aResult.Scale * c.domain.T0;
                break;
            }
            case RhinoBase_Curve::PolyCurve: {
                // Without segments the join stays empty and the null test after the loop returns a
                // null curve.
                GeomConvert_CompCurveToBSplineCurve aJoin;
                bool                                isFirst = true;
                for (size_t i = 0; i < c.segments.size(); ++i) {
                    // A segment that does not convert gives up the whole polycurve, as a gap would
                    // leave part of the file's domain without a curve.
                    const Curve3d aSegment = Convert (*c.segments[i], theScale, theDepth + 1);
                    if (aSegment.Curve.IsNull()) {
                        return Curve3d();
                    }
                    // Segment i runs over params[i] to params[i + 1], so params holds one value
                    // more than there are segments. With params 0, 2, 5 the second segment is
                    // moved onto 2 to 5, whatever its own domain was. Arcs become splines here
                    // too, so no map is left over.
                    const opencascade::handle<Geom_BSplineCurve> aSpline =
                        RhinoModelG_GeomConverter_Segment (aSegment, c.params[i], c.params[i + 1]);
                    if (aSpline.IsNull()) {
                        return Curve3d();
                    }
                    // Joined as they run, not rescaled to meet smoothly:
                    // the sub-domains of the edges and trims on the curve
                    // are in the file's parameters.
                    if (isFirst) {
                        aJoin = GeomConvert_CompCurveToBSplineCurve (aSpline);
                        isFirst = false;
                    } else if (!aJoin.Add (aSpline, 1e-3 * std::max (theScale, 1e-6), Standard_True, Standard_False)) {
                        // Reached when the segment does not touch the joined curve within the
                        // tolerance. That is 1e-3 in file units, or 0.0254 at a scale of 25.4, and
                        // at least 1e-9 for very small scales.
                        return Curve3d();
                    }
                }
                Curve3d aWhole;
                aWhole.Curve = aJoin.BSplineCurve();
                if (aWhole.Curve.IsNull()) {
                    return aResult;
                }
                // Puts the ends exactly on the file's first and last parameters, whatever range
                // the joined spline has, so the result needs no map.
                aResult.Curve = RhinoModelG_GeomConverter_Segment (aWhole, c.params.front(), c.params.back());
                break;
            }
        }
    } catch (const Standard_Failure&) {
        // A curve assigned before the exception is dropped, so a caller does not get a half-made
        // result.
        aResult.Curve.Nullify();
    }
    if (!aResult.Curve.IsNull()) {
        // The range is in the kernel's parameter: angles for an arc, the file's own parameters for
        // the other kinds.
        aResult.First = aResult.Curve->FirstParameter();
        aResult.Last  = aResult.Curve->LastParameter();
    }
    return aResult;
}

// Components of 1 or less pass unchanged, so a null axis stays tiny and fails the callers' 1e-12
// test. (3e200, 0, 4e200) becomes (0.75, 0, 1); squaring the original components for a length
// would overflow.
gp_Vec RhinoModelG_GeomConverter::Direction (const RhinoBase_Point& theDirection)
{
    const double aLargest = std::max ({ std::abs (theDirection.X), std::abs (theDirection.Y), std::abs (theDirection.Z) });
    const double aScale   = aLargest > 1. ? 1. / aLargest : 1.;
    return gp_Vec (theDirection.X * aScale, theDirection.Y * aScale, theDirection.Z * aScale);
}

// An arc comes back as a trimmed circle, so a file parameter must go through the result's Map
// before it is used on the curve.
RhinoModelG_GeomConverter::Curve3d RhinoModelG_GeomConverter::Convert3d (const RhinoBase_Curve& theCurve) const
{
    return Convert (theCurve, myScale, 0);
}

// Converts with a scale of 1, because the coordinates of a curve in parameter space are parameters
// and not lengths. The curve is built in 3D at z = 0 and then taken over into the XY plane.
RhinoModelG_GeomConverter::Curve2d RhinoModelG_GeomConverter::Convert2d (const RhinoBase_Curve& theCurve) const
{
    Curve2d aResult;
    Curve3d aCurve = Convert (theCurve, 1., 0);
    if (aCurve.Curve.IsNull()) {
        return aResult;
    }
    try {
        // Trims and surface maps need the file's parameters: a circle
        // becomes a B-spline over the file's domain (exact at its ends).
        if (aCurve.Scale != 1. || aCurve.Shift != 0.) {
            // The inverse of Map, from the kernel's range back to the file's. With Scale 0.5 and
            // Shift -5 the angles 0 to 2 give the domain 10 to 14.
            const double t0 = (aCurve.First - aCurve.Shift) / aCurve.Scale;
            const double t1 = (aCurve.Last - aCurve.Shift) / aCurve.Scale;
            aCurve.Curve = RhinoModelG_GeomConverter_Segment (aCurve, std::min (t0, t1), std::max (t0, t1));
            // The spline now runs in the file's parameters, so the old map must go, or it would be
            // applied a second time.
            aCurve.Scale = 1.;
            aCurve.Shift = 0.;
            if (aCurve.Curve.IsNull()) {
                return aResult;
            }
        }
        aResult.Curve = GeomAPI::To2d (aCurve.Curve, gp_Pln (gp::XOY()));
    } catch (const Standard_Failure&) {
        return aResult;
    }
    if (!aResult.Curve.IsNull()) {
        aResult.Scale = aCurve.Scale;
        aResult.Shift = aCurve.Shift;
        aResult.First = aResult.Curve->FirstParameter();
        aResult.Last  = aResult.Curve->LastParameter();
    }
    return aResult;
}

// Converts a surface and works out its map and its bounds. Splines and sum surfaces keep the
// file's parameters and leave through the common end; planes and revolutions set map and bounds
// themselves and return early.
RhinoModelG_GeomConverter::Surface RhinoModelG_GeomConverter::Convert (const RhinoBase_Surface& s) const
{
    Surface aResult;
    try {
        switch (s.kind) {
            case RhinoBase_Surface::Nurbs: {
                std::vector<double> aKnots[2];
                std::vector<int>    aMults[2];
                // Both directions are checked before the pole arrays are allocated.
                if (!RhinoModelG_GeomConverter_Knots (s.knots[0], aKnots[0], aMults[0])
                    || !RhinoModelG_GeomConverter_Knots (s.knots[1], aKnots[1], aMults[1])
                    || !RhinoModelG_GeomConverter_IsValidSpline (s.order[0] - 1, aMults[0])
                    || !RhinoModelG_GeomConverter_IsValidSpline (s.order[1] - 1, aMults[1])) {
                    return aResult;
                }
                const int            aStride = s.dimension + (s.rational ? 1 : 0);
                TColgp_Array2OfPnt   aPoles (1, s.count[0], 1, s.count[1]);
                TColStd_Array2OfReal aWeights (1, s.count[0], 1, s.count[1]);
                for (int i = 0; i < s.count[0]; ++i) {
                    for (int j = 0; j < s.count[1]; ++j) {
                        // Control points are stored with the second direction running fastest. In
                        // a rational 3D net of 4 x 3, point (2, 1) starts at (2 * 3 + 1) * 4 = 28.
                        // Weights and coordinates follow the same rules as in the curve case.
                        const double* v = &s.cvs[(static_cast<size_t> (i) * s.count[1] + j) * aStride];
                        const double  w = s.rational ? v[s.dimension] : 1.;
                        if (!(w > gp::Resolution()) || !std::isfinite (w)) {
                            return aResult;
                        }
                        const gp_Pnt p (v[0] / w * myScale, v[1] / w * myScale, s.dimension == 3 ? v[2] / w * myScale : 0.);
                        if (!std::isfinite (p.X()) || !std::isfinite (p.Y()) || !std::isfinite (p.Z())) {
                            return aResult;
                        }
                        aPoles.SetValue (i + 1, j + 1, p);
                        aWeights.SetValue (i + 1, j + 1, w);
                    }
                }
                TColStd_Array1OfReal    aKU (1, static_cast<int> (aKnots[0].size())), aKV (1, static_cast<int> (aKnots[1].size()));
                TColStd_Array1OfInteger aMU (1, static_cast<int> (aKnots[0].size())), aMV (1, static_cast<int> (aKnots[1].size()));
                RhinoModelG_GeomConverter_Fill (aKnots[0], aMults[0], aKU, aMU);
                RhinoModelG_GeomConverter_Fill (aKnots[1], aMults[1], aKV, aMV);
                if (s.rational) {
                    aResult.Surface = new Geom_BSplineSurface (aPoles, aWeights, aKU, aKV, aMU, aMV, s.order[0] - 1, s.order[1] - 1);
                } else {
                    aResult.Surface = new Geom_BSplineSurface (aPoles, aKU, aKV, aMU, aMV, s.order[0] - 1, s.order[1] - 1);
                }
                break;
            }
            case RhinoBase_Surface::Plane: {
                const RhinoBase_Plane& p = s.plane;
                const gp_Vec           aZ = Direction (p.ZAxis);
                const gp_Vec           aX = Direction (p.XAxis);
                if (!RhinoModelG_GeomConverter_IsFinite (p.Origin) || aZ.Magnitude() < 1e-12 || aX.Magnitude() < 1e-12
                    || aZ.IsParallel (aX, 1e-9)) {
                    return aResult;
                }
                for (int d = 0; d < 2; ++d) {
                    // The domain's length divides below, so it must rise. The extents may run
                    // backwards and only have to differ, which is why the bounds are sorted with
                    // min and max.
                    if (!(s.domain[d].T1 > s.domain[d].T0) || !std::isfinite (s.extents[d].T0) || !std::isfinite (s.extents[d].T1)
                        || s.extents[d].T0 == s.extents[d].T1) {
                        return aResult;
                    }
                }
                aResult.Surface = new Geom_Plane (gp_Ax3 (RhinoModelG_GeomConverter_Pnt (p.Origin, myScale), gp_Dir (aZ), gp_Dir (aX)));
                // A kernel plane measures its parameters as lengths from the origin, so the
                // extents are scaled too. With a scale of 10, extents 2 to 7 and domain 0 to 1,
                // ScaleU is 50 and ShiftU is 20: the file's 0.5 maps to 45, which is 4.5 file
                // units.
                aResult.ScaleU  = myScale * s.extents[0].Length() / s.domain[0].Length();
                aResult.ShiftU  = myScale * s.extents[0].T0 - aResult.ScaleU * s.domain[0].T0;
                aResult.ScaleV  = myScale * s.extents[1].Length() / s.domain[1].Length();
                aResult.ShiftV  = myScale * s.extents[1].T0 - aResult.ScaleV * s.domain[1].T0;
                aResult.UMin    = myScale * std::min (s.extents[0].T0, s.extents[0].T1);
                aResult.UMax    = myScale * std::max (s.extents[0].T0, s.extents[0].T1);
                aResult.VMin    = myScale * std::min (s.extents[1].T0, s.extents[1].T1);
                aResult.VMax    = myScale * std::max (s.extents[1].T0, s.extents[1].T1);
                // Returns before the common end, because a kernel plane is unbounded and its
                // Bounds would overwrite the finite range set here.
                return aResult;
            }
            case RhinoBase_Surface::Revolution: {
                // Starts at depth 1, as the profile itself sits one level below the surface.
                const Curve3d aCurve = Convert (*s.curve, myScale, 1);
                // Only the direction of the axis is used, so this difference is not scaled.
                const gp_Vec  anAxis (s.axis1.X - s.axis0.X, s.axis1.Y - s.axis0.Y, s.axis1.Z - s.axis0.Z);
                if (aCurve.Curve.IsNull() || !RhinoModelG_GeomConverter_IsFinite (s.axis0) || anAxis.Magnitude() < 1e-12
                    || !(s.angle.T1 > s.angle.T0) || !(s.t.T1 > s.t.T0)) {
                    return aResult;
                }
                aResult.Surface = new Geom_SurfaceOfRevolution (
                    aCurve.Curve, gp_Ax1 (RhinoModelG_GeomConverter_Pnt (s.axis0, myScale), gp_Dir (anAxis)));
                // The kernel's u is the angle and its v the parameter along the profile. For a
                // transposed surface the file has them the other way round, and Swap exchanges
                // them before the scales apply.
                aResult.Swap   = s.transposed;
                // Maps the file's t onto the angle: t from 0 to 10 for angles 0 to 2 gives a scale
                // of 0.2. The v direction takes over the profile's own map, which matters when the
                // profile is an arc.
                aResult.ScaleU = s.angle.Length() / s.t.Length();
                aResult.ShiftU = s.angle.T0 - aResult.ScaleU * s.t.T0;
                aResult.ScaleV = aCurve.Scale;
                aResult.ShiftV = aCurve.Shift;
                aResult.UMin   = s.angle.T0;
                aResult.UMax   = s.angle.T1;
                aResult.VMin   = aCurve.First;
                aResult.VMax   = aCurve.Last;
                // Returns early, since Bounds of a kernel revolution would give the full turn in
                // place of the file's angles.
                return aResult;
            }
            case RhinoBase_Surface::Sum: {
                Curve3d                                c[2] = {Convert (*s.c0, myScale, 1), Convert (*s.c1, myScale, 1)};
                opencascade::handle<Geom_BSplineCurve> b[2];
                for (int k = 0; k < 2; ++k) {
                    if (c[k].Curve.IsNull()) {
                        return aResult;
                    }
                    // Undoes each curve's map so that its spline runs over the file's domain; the
                    // surface built from these knots then needs no map.
                    b[k] = RhinoModelG_GeomConverter_Segment (c[k], (c[k].First - c[k].Shift) / c[k].Scale,
                                                              (c[k].Last - c[k].Shift) / c[k].Scale);
                    if (b[k].IsNull()) {
                        return aResult;
                    }
                }
                if (!RhinoModelG_GeomConverter_IsFinite (s.vector)) {
                    return aResult;
                }
                const gp_XYZ anOffset (s.vector.X * myScale, s.vector.Y * myScale, s.vector.Z * myScale);
                const int    nu = b[0]->NbPoles(), nv = b[1]->NbPoles();
                // The product is taken as double: 70,000 x 70,000 poles would overflow an int and
                // could slip under the limit. The test comes before the arrays are allocated.
                if (static_cast<double> (nu) * nv > myMaxNetPoles) {
                    VELTO_LOG_WARNING ("3dm file: a sum surface of " << nu << " x " << nv
                                                                     << " control points is not converted (a file of its size holds at most "
                                                                     << myMaxNetPoles << ")");
                    return aResult;
                }
                TColgp_Array2OfPnt   aPoles (1, nu, 1, nv);
                TColStd_Array2OfReal aWeights (1, nu, 1, nv);
                for (int i = 1; i <= nu; ++i) {
                    for (int j = 1; j <= nv; ++j) {
                        // The surface is c0(u) + c1(v) + vector. Adding the poles and multiplying
                        // the weights reproduces this sum exactly, also for rational curves: poles
                        // (1, 0, 0) and (0, 2, 0) with the vector (0, 0, 3) give (1, 2, 3), and
                        // weights 0.5 and 0.5 give 0.25.
                        aPoles.SetValue (i, j, gp_Pnt (b[0]->Pole (i).XYZ() + b[1]->Pole (j).XYZ() + anOffset));
                        aWeights.SetValue (i, j, b[0]->Weight (i) * b[1]->Weight (j));
                    }
                }
                TColStd_Array1OfReal    aKU (1, b[0]->NbKnots()), aKV (1, b[1]->NbKnots());
                TColStd_Array1OfInteger aMU (1, b[0]->NbKnots()), aMV (1, b[1]->NbKnots());
                b[0]->Knots (aKU);
                b[0]->Multiplicities (aMU);
                b[1]->Knots (aKV);
                b[1]->Multiplicities (aMV);
                aResult.Surface = new Geom_BSplineSurface (aPoles, aWeights, aKU, aKV, aMU, aMV, b[0]->Degree(), b[1]->Degree());
                break;
            }
        }
    } catch (const Standard_Failure&) {
        aResult.Surface.Nullify();
    }
    if (!aResult.Surface.IsNull()) {
        // Reached by spline and sum surfaces only, whose bounds are the ends of their knots.
        aResult.Surface->Bounds (aResult.UMin, aResult.UMax, aResult.VMin, aResult.VMax);
    }
    return aResult;
}

// Rewrites a 2D curve from the file's (u, v) into the kernel's. The map is affine, so moving the
// poles and keeping the weights gives the exact image. Null means that the curve could not become
// a spline.
opencascade::handle<Geom2d_Curve> RhinoModelG_GeomConverter::ToSurfaceParameters (const opencascade::handle<Geom2d_Curve>& theCurve,
                                                                                 const Surface&                           theSurface)
{
    // Hands back the caller's own handle and not a copy, so changing the result would change the
    // input as well.
    if (theCurve.IsNull() || theSurface.IsIdentity()) {
        return theCurve;
    }
    opencascade::handle<Geom2d_BSplineCurve> aSpline;
    try {
        aSpline = Geom2dConvert::CurveToBSplineCurve (theCurve);
    } catch (const Standard_Failure&) {
        return nullptr;
    }
    if (aSpline.IsNull()) {
        return nullptr;
    }
    // The poles are moved in place below; the copy keeps the change away from theCurve.
    aSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aSpline->Copy());
    for (int i = 1; i <= aSpline->NbPoles(); ++i) {
        const gp_Pnt2d p = aSpline->Pole (i);
        // Swapped first, scaled afterwards. With Swap, ScaleU 50, ShiftU 20 and an identity v, the
        // pole (3, 0.5) gives u = 0.5 and v = 3 and ends at (45, 3).
        const double   u = theSurface.Swap ? p.Y() : p.X();
        const double   v = theSurface.Swap ? p.X() : p.Y();
        aSpline->SetPole (i, gp_Pnt2d (theSurface.ScaleU * u + theSurface.ShiftU, theSurface.ScaleV * v + theSurface.ShiftV));
    }
    return aSpline;
}

} // namespace internal
} // namespace velto
