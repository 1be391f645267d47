/*
 * Measures distances, angles, lengths and radii on B-rep shapes and answers the shape tests that
 * go with them. Radii, face angles and the circle and plane tests share one path: the curve or
 * surface is taken from the edge or face, passed to a recogniser over the range in use, stripped
 * of its wrappers and then handled by its analytic kind. A free-form cylinder is so measured like
 * an exact one. Point distances and lengths go straight to the kernel instead. No state is kept
 * between calls, and results come back through reference arguments, to be read after a true
 * answer.
 */
#include <ModelAlgo_MeasurementHelper.hxx>

#include <AlgoRecognition_Curve3d.hxx>
#include <AlgoRecognition_Surface.hxx>
#include <Base_ShapeHash.hxx>
#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Edge.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vertex.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <GeomLib_Tool.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

// The recognisers give an analytic input back as it is, wrappers included:
// the measurements look at the analytic curve or surface below them.
Handle (Geom_Curve) ModelAlgo_MH_Unwrap (Handle (Geom_Curve) theCurve)
{
    // Ends at null or at the first curve that is not a trimmed one, so a null input comes back as
    // null.
    while (!theCurve.IsNull() && theCurve->IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
        theCurve = Handle (Geom_TrimmedCurve)::DownCast (theCurve)->BasisCurve();
    }
    return theCurve;
}

Handle (Geom_Surface) ModelAlgo_MH_Unwrap (Handle (Geom_Surface) theSurface)
{
    // Trims and offsets may be stacked in either order, so the loop goes on until neither kind is
    // on top. A trimmed offset by 2 of a cylinder of radius 5 ends as a cylinder of radius 7. The
    // kernel gives null for an offset without a simpler equivalent, and that null ends the loop
    // and is returned.
    for (;;) {
        if (!theSurface.IsNull() && theSurface->IsKind (STANDARD_TYPE (Geom_RectangularTrimmedSurface))) {
            theSurface = Handle (Geom_RectangularTrimmedSurface)::DownCast (theSurface)->BasisSurface();
        } else if (!theSurface.IsNull() && theSurface->IsKind (STANDARD_TYPE (Geom_OffsetSurface))) {
            // An offset of an elementary surface is an elementary surface.
            theSurface = Handle (Geom_OffsetSurface)::DownCast (theSurface)->Surface();
        } else {
            return theSurface;
        }
    }
}

//! The line, circle or ellipse a curve is over a range (recogniser's
//! tolerance), with the range on it; false when it is none.
bool ModelAlgo_MH_RecognizeCurve (const Handle (Geom_Curve)& theCurve, double theFirst, double theLast,
                                  Handle (Geom_Curve)& theResult, double& theResultFirst, double& theResultLast)
{
    // Kernel handles keep their reference count inside the object, so a handle and an intrusive
    // pointer can be made from each other's raw pointer and still share one ownership.
    AlgoRecognition_Curve3d aRecogniser (boost::intrusive_ptr<Geom_Curve> (theCurve.get()), { { theFirst, theLast } });
    // All three conditions must hold before an output is written, so a curve that is not
    // recognised leaves the caller's variables alone.
    if (!aRecogniser.Perform() || aRecogniser.Status() != 3 || !aRecogniser.Result()) {
        return false;
    }
    // The range is read back from the recogniser because the result has its own parameters: a
    // spline arc running from 0 to 1 may become a circle measured in radians.
    theResult = ModelAlgo_MH_Unwrap (Handle (Geom_Curve) (aRecogniser.Result().get()));
    std::array<double, 2> aRange { { 0., 0. } };
    aRecogniser.ResultRange (aRange);
    theResultFirst = aRange[0];
    theResultLast  = aRange[1];
    return !theResult.IsNull();
}

//! The plane, cylinder, cone, sphere or torus a surface is over a parameter
//! rectangle (recogniser's tolerance); null when it is none.
Handle (Geom_Surface) ModelAlgo_MH_RecognizeSurface (const Handle (Geom_Surface)& theSurface, double theUMin, double theUMax,
                                                      double theVMin, double theVMax)
{
    // Recognition looks at the given rectangle alone, so a surface that is cylindrical just where
    // the face lies can still be found.
    AlgoRecognition_Surface aRecogniser (boost::intrusive_ptr<Geom_Surface> (theSurface.get()),
                                         { { { { theUMin, theUMax } }, { { theVMin, theVMax } } } });
    if (!aRecogniser.Perform() || aRecogniser.Status() != 3 || !aRecogniser.Result()) {
        return Handle (Geom_Surface)();
    }
    const Handle (Geom_Surface) aResult = ModelAlgo_MH_Unwrap (Handle (Geom_Surface) (aRecogniser.Result().get()));
    // Callers may rely on a non-null result being one of the five elementary kinds; whatever else
    // is left after unwrapping becomes null here.
    return !aResult.IsNull() && aResult->IsKind (STANDARD_TYPE (Geom_ElementarySurface)) ? aResult : Handle (Geom_Surface)();
}

//! Calls theVisit with the points sampled on each distinct edge of a face
//! (a seam once), degenerated edges left out.
void ModelAlgo_MH_ForEdgePoints (const TopoDS_Face& theFace, const std::function<void (const gp_Pnt&)>& theVisit)
{
    std::unordered_set<TopoDS_Shape, TShapeMapHash, TShapeMapEqual> aSeen;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        // A seam is met twice in its face, and the failed second insertion skips it. A degenerated
        // edge is a single point in space, such as a sphere's pole, and has no curve to sample.
        if (!aSeen.insert (anEdge).second || BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        ModelData_Box aBox;
        // The edge's box gives the sampling its scale: a diagonal of 50 allows a deflection of
        // 0.5. The angular limit of 0.01 rad applies as well and puts more than 600 points on a
        // full circle, while a straight edge needs just its two ends.
        ModelAlgo_BoundingBox::Compute (ModelData_Edge (anEdge), ModelData_Transformation(), aBox);
        const gp_Vec aDiagonal (aBox.MinCorner(), aBox.MaxCorner());
        const BRepAdaptor_Curve     aCurve (anEdge);
        GCPnts_TangentialDeflection aSampler (aCurve, 0.01, 0.01 * aDiagonal.Magnitude(), 2, 1e-9, 1e-7);
        // The sampler numbers its points from 1.
        for (int i = 1; i <= aSampler.NbPoints(); ++i) {
            theVisit (aSampler.Value (i));
        }
    }
}

//! The analytic surface of a face (with its location), null when the face
//! has no surface or none is recognised; the bounds are the face's on it. A
//! surface recognised in a free-form one has parameters of its own: the
//! free-form bounds there put a cylinder's section beside the face, off the
//! part, so they are those of the face's edges on the recognised surface.
Handle (Geom_Surface) ModelAlgo_MH_FaceSurface (const TopoDS_Face& theFace, double& theUMin, double& theUMax,
                                                double& theVMin, double& theVMax)
{
    // The bounds are left alone on this return and the next one. Further down they are overwritten
    // even when no analytic surface is found, so they mean something only together with a non-null
    // result.
    if (theFace.IsNull()) {
        return Handle (Geom_Surface)();
    }
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace);
    if (aSurface.IsNull()) {
        return aSurface;
    }
    // These bounds serve twice: they limit the recognition to the part the face uses, and they are
    // the answer when the surface is already analytic.
    BRepTools::UVBounds (theFace, theUMin, theUMax, theVMin, theVMax);
    const Handle (Geom_Surface) aResult = ModelAlgo_MH_RecognizeSurface (aSurface, theUMin, theUMax, theVMin, theVMax);
    // Handles compare by object. When the recogniser gave back the face's own surface, the
    // parameters are the same and the bounds above already fit.
    if (aResult.IsNull() || aResult == ModelAlgo_MH_Unwrap (aSurface)) {
        return aResult;
    }
    // The ranges start inverted, so the first projected point sets both ends. If no point can be
    // projected they stay inverted, the test after the loop fails and the first bounds are kept.
    double aUMin = 2e100, aUMax = -2e100, aVMin = 2e100, aVMax = -2e100;
    ModelAlgo_MH_ForEdgePoints (theFace, [&] (const gp_Pnt& thePoint) {
        double aU = 0., aV = 0.;
        // The edges lie near the recognised surface, not exactly on it, so the distance limit is
        // infinite and no point is turned down for being slightly off.
        if (GeomLib_Tool::Parameters (aResult, thePoint, Precision::Infinite(), aU, aV)) {
            aUMin = std::min (aUMin, aU);
            aUMax = std::max (aUMax, aU);
            aVMin = std::min (aVMin, aV);
            aVMax = std::max (aVMax, aV);
        }
    });
    if (aUMin <= aUMax && aVMin <= aVMax) {
        theUMin = aUMin;
        theUMax = aUMax;
        theVMin = aVMin;
        theVMax = aVMax;
    }
    return aResult;
}

// A degenerated edge counts as 0, which lets Length add it to a sum like the others. The adaptor
// applies the edge's location, so the length is that of the edge as placed.
double ModelAlgo_MH_EdgeLength (const TopoDS_Edge& theEdge)
{
    if (BRep_Tool::Degenerated (theEdge)) {
        return 0.;
    }
    return GCPnts_AbscissaPoint::Length (BRepAdaptor_Curve (theEdge));
}

//! The smallest and largest distance from the axis of the points sampled
//! on the face's edges; each edge is sampled once, a seam too.
void ModelAlgo_MH_ConeRadii (const TopoDS_Face& theFace, const gp_Ax1& theAxis, double& theMin, double& theMax)
{
    // Squares are compared and the roots taken once at the end. The axis direction has length 1,
    // so the cross product's magnitude is the distance from the axis: an offset of (3, 4, 10) from
    // the Z axis gives (4, -3, 0), squared 25, distance 5.
    double aMinSq = 2e100, aMaxSq = 0.;
    ModelAlgo_MH_ForEdgePoints (theFace, [&] (const gp_Pnt& thePoint) {
        const gp_Vec anOffset (theAxis.Location(), thePoint);
        const double aSq = anOffset.Crossed (gp_Vec (theAxis.Direction())).SquareMagnitude();
        aMinSq = std::min (aMinSq, aSq);
        aMaxSq = std::max (aMaxSq, aSq);
    });
    theMin = std::sqrt (aMinSq);
    theMax = std::sqrt (aMaxSq);
}

// Expects a circle, since the downcast gives null for another curve. The sections passed in here,
// across a cylinder or cone and around a torus tube, are circles by construction.
ModelData_Circle ModelAlgo_MH_Circle (const Handle (Geom_Curve)& theCurve)
{
    return ModelData_Circle (Handle (Geom_Circle)::DownCast (theCurve));
}

// Works on the recognised curve, so a spline in the shape of an arc has a radius too. A line, or a
// curve of no known kind, gives false with the outputs untouched.
bool ModelAlgo_MH_EdgeRadius (const TopoDS_Edge& theEdge,
                              ModelAlgo_MeasurementHelper::RadiusPair& theRadii,
                              ModelAlgo_MeasurementHelper::CirclePair& theCircles,
                              ModelAlgo_MeasurementHelper::PointPair& thePoints)
{
    double aFirst = 0., aLast = 0.;
    const Handle (Geom_Curve) aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    Handle (Geom_Curve) aResult;
    double aResultFirst = 0., aResultLast = 0.;
    if (aCurve.IsNull() || !ModelAlgo_MH_RecognizeCurve (aCurve, aFirst, aLast, aResult, aResultFirst, aResultLast)) {
        return false;
    }
    if (const Handle (Geom_Circle) aCircle = Handle (Geom_Circle)::DownCast (aResult)) {
        theRadii   = { aCircle->Radius(), aCircle->Radius() };
        theCircles = { ModelData_Circle (aCircle), ModelData_Circle (aCircle) };
        // The point must be taken at the recognised range's start, which puts it at an end of the
        // edge; the edge's own first parameter need not fit this circle.
        const ModelData_Point aPoint (aCircle->Value (aResultFirst));
        thePoints  = { aPoint, aPoint };
        return true;
    }
    // An ellipse sets the radii alone, the minor one first; theCircles and thePoints keep what the
    // caller had in them.
    if (const Handle (Geom_Ellipse) anEllipse = Handle (Geom_Ellipse)::DownCast (aResult)) {
        theRadii = { anEllipse->MinorRadius(), anEllipse->MajorRadius() };
        return true;
    }
    return false;
}

// Tries each kind in turn; a downcast to the wrong kind, or of a null surface, is null and falls
// through to the next. Outputs are written only inside the matching branch, so a plane or an
// unrecognised surface ends at false with nothing changed.
bool ModelAlgo_MH_FaceRadius (const TopoDS_Face& theFace,
                              ModelAlgo_MeasurementHelper::RadiusPair& theRadii,
                              ModelAlgo_MeasurementHelper::CirclePair& theCircles,
                              ModelAlgo_MeasurementHelper::PointPair& thePoints)
{
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    const Handle (Geom_Surface) aSurface = ModelAlgo_MH_FaceSurface (theFace, aUMin, aUMax, aVMin, aVMax);
    // A sphere has one radius, so both members of each pair are the same. The equator depends on
    // the sphere alone and not on the face's bounds.
    if (const Handle (Geom_SphericalSurface) aSphere = Handle (Geom_SphericalSurface)::DownCast (aSurface)) {
        // The equator, in the sphere's frame made right-handed.
        const Handle (Geom_Circle) anEquator = new Geom_Circle (gp_Circ (aSphere->Position().Ax2(), aSphere->Radius()));
        theRadii   = { aSphere->Radius(), aSphere->Radius() };
        theCircles = { ModelData_Circle (anEquator), ModelData_Circle (anEquator) };
        thePoints  = { ModelData_Point (anEquator->Value (0.)), ModelData_Point (anEquator->Value (0.)) };
        return true;
    }
    if (const Handle (Geom_CylindricalSurface) aCylinder = Handle (Geom_CylindricalSurface)::DownCast (aSurface)) {
        // V runs along the axis in model units, so bounds of 10 and 30 put the section at 20,
        // halfway up the face. This needs bounds that belong to this very surface, which
        // ModelAlgo_MH_FaceSurface sees to.
        const Handle (Geom_Curve) aSection = aCylinder->VIso ((aVMin + aVMax) / 2.);
        theRadii   = { aCylinder->Radius(), aCylinder->Radius() };
        theCircles = { ModelAlgo_MH_Circle (aSection), ModelAlgo_MH_Circle (aSection) };
        thePoints  = { ModelData_Point (aSection->Value (0.)), ModelData_Point (aSection->Value (0.)) };
        return true;
    }
    // The tube's circle is cut where the face starts in U, the major circle runs through the
    // tube's centre. With radii 2 and 10, the tube's point at parameter 0 is its outermost, 12
    // from the axis, and the major circle's point at pi is 10 from it.
    if (const Handle (Geom_ToroidalSurface) aTorus = Handle (Geom_ToroidalSurface)::DownCast (aSurface)) {
        const Handle (Geom_Curve)  aTube  = aTorus->UIso (aUMin);
        const Handle (Geom_Circle) aMajor = new Geom_Circle (gp_Circ (aTorus->Position().Ax2(), aTorus->MajorRadius()));
        theRadii   = { aTorus->MinorRadius(), aTorus->MajorRadius() };
        theCircles = { ModelAlgo_MH_Circle (aTube), ModelData_Circle (aMajor) };
        thePoints  = { ModelData_Point (aTube->Value (0.)), ModelData_Point (aMajor->Value (M_PI)) };
        return true;
    }
    // The radii are measured on the face's edges and ordered by size, while the circles are cut at
    // the V bounds and ordered by V. V runs along the slanted side: with a reference radius of 5
    // and a half angle of 30 degrees, V from 0 to 10 takes the radius from 5 to 10. The two points
    // lie half a turn apart.
    if (const Handle (Geom_ConicalSurface) aCone = Handle (Geom_ConicalSurface)::DownCast (aSurface)) {
        double aMin = 0., aMax = 0.;
        ModelAlgo_MH_ConeRadii (theFace, aCone->Axis(), aMin, aMax);
        const Handle (Geom_Curve) aLow  = aCone->VIso (aVMin);
        const Handle (Geom_Curve) aHigh = aCone->VIso (aVMax);
        theRadii   = { aMin, aMax };
        theCircles = { ModelAlgo_MH_Circle (aLow), ModelAlgo_MH_Circle (aHigh) };
        thePoints  = { ModelData_Point (aLow->Value (0.)), ModelData_Point (aHigh->Value (M_PI)) };
        return true;
    }
    return false;
}

} // namespace

bool ModelAlgo_MeasurementHelper::Distance (const ModelData_Shape& theFirst, const ModelData_Shape& theSecond,
                                            double& theDistance, PointPair& thePoints)
{
    // Two vertices need no search, so their points are compared directly. The cast selects the
    // kernel point's own distance method.
    if (theFirst.Type() == ModelData_ST_Vertex && theSecond.Type() == ModelData_ST_Vertex) {
        const ModelData_Point aP1 = ModelData_Vertex::Cast (theFirst).Point();
        const ModelData_Point aP2 = ModelData_Vertex::Cast (theSecond).Point();
        thePoints   = { aP1, aP2 };
        theDistance = static_cast<const gp_Pnt&> (aP1).Distance (aP2);
        return true;
    }
    // Several pairs of points can share the minimum distance, as between two parallel faces; the
    // first solution is the one reported. Without a solution the outputs stay as they were.
    BRepExtrema_DistShapeShape anExtrema (theFirst, theSecond, Extrema_ExtFlag_MINMAX, Extrema_ExtAlgo_Grad);
    if (!anExtrema.IsDone() || anExtrema.NbSolution() < 1) {
        return false;
    }
    theDistance = anExtrema.Value();
    thePoints   = { ModelData_Point (anExtrema.PointOnShape1 (1)), ModelData_Point (anExtrema.PointOnShape2 (1)) };
    return true;
}

bool ModelAlgo_MeasurementHelper::Angle (const ModelData_Vertex& theFirst, const ModelData_Vertex& theApex,
                                         const ModelData_Vertex& theThird, double& theAngle)
{
    const gp_Pnt aP1 = theFirst.Point(), aP2 = theApex.Point(), aP3 = theThird.Point();
    const gp_Vec aV1 (aP2, aP1), aV3 (aP2, aP3);
    // A vertex on the apex leaves no direction to measure from.
    if (aV1.Magnitude() <= gp::Resolution() || aV3.Magnitude() <= gp::Resolution()) {
        return false;
    }
    // Directions cannot be built from vectors of zero length, so the test above has to come first.
    // For (1,0,0), apex (0,0,0) and (0,1,0) the result is pi/2.
    theAngle = gp_Dir (aV1).Angle (gp_Dir (aV3));
    return true;
}

// Both surfaces must come out as planes, and theAngle is written only after both have passed. The
// four bounds are there because the helper asks for them; their values are not used.
bool ModelAlgo_MeasurementHelper::Angle (const ModelData_Face& theFirst, const ModelData_Face& theSecond, double& theAngle)
{
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    const TopoDS_Face&         aFirst  = theFirst;
    const TopoDS_Face&         aSecond = theSecond;
    const Handle (Geom_Plane) aPlane1 = Handle (Geom_Plane)::DownCast (ModelAlgo_MH_FaceSurface (aFirst, aUMin, aUMax, aVMin, aVMax));
    if (aPlane1.IsNull()) {
        return false;
    }
    const Handle (Geom_Plane) aPlane2 = Handle (Geom_Plane)::DownCast (ModelAlgo_MH_FaceSurface (aSecond, aUMin, aUMax, aVMin, aVMax));
    if (aPlane2.IsNull()) {
        return false;
    }
    // The planes' normals ignore how each face is turned, so the orientations decide. With equal
    // orientations the angle between the faces is pi minus that of the normals: 60 degrees gives
    // 120, and coplanar faces give 180. With different ones, one normal is flipped, which already
    // takes the angle from pi, and 60 stays 60.
    double anAngle = aPlane1->Axis().Direction().Angle (aPlane2->Axis().Direction());
    if (aFirst.Orientation() == aSecond.Orientation()) {
        anAngle = 3.141592653589793 - anAngle;
    }
    theAngle = anAngle;
    return true;
}

// A shape without edges gives length 0 and true, unlike ModelAlgo_LinearProperty, which answers
// -1.
bool ModelAlgo_MeasurementHelper::Length (const ModelData_Shape& theShape, double& theLength)
{
    if (theShape.Type() == ModelData_ST_Edge) {
        theLength = ModelAlgo_MH_EdgeLength (ModelData_Edge::Cast (theShape));
        return true;
    }
    // Every occurrence counts; each distinct edge is measured once.
    std::unordered_map<TopoDS_Shape, double, TShapeMapHash, TShapeMapEqual> aLengths;
    double aTotal = 0.;
    for (ModelData_Shape::Iterator anIt (theShape, ModelData_ST_Edge); anIt.HasNext();) {
        const ModelData_Shape anOccurrence = anIt.Next();
        const TopoDS_Edge&    anEdge       = ModelData_Edge::Cast (anOccurrence);
        // Looking up before inserting means the length is computed on the first meeting alone. An
        // edge of length 10 met twice, through two faces sharing it, adds 20 to the total but has
        // one entry in the map.
        auto aFound = aLengths.find (anEdge);
        if (aFound == aLengths.end()) {
            aFound = aLengths.emplace (anEdge, ModelAlgo_MH_EdgeLength (anEdge)).first;
        }
        aTotal += aFound->second;
    }
    theLength = aTotal;
    return true;
}

bool ModelAlgo_MeasurementHelper::Radius (const ModelData_Shape& theShape, RadiusPair& theRadii,
                                          CirclePair& theCircles, PointPair& thePoints)
{
    // Shapes other than single edges and faces are refused; a solid or compound is not searched
    // for round parts.
    switch (theShape.Type()) {
        case ModelData_ST_Edge: return ModelAlgo_MH_EdgeRadius (ModelData_Edge::Cast (theShape), theRadii, theCircles, thePoints);
        case ModelData_ST_Face: return ModelAlgo_MH_FaceRadius (ModelData_Face::Cast (theShape), theRadii, theCircles, thePoints);
        default:                return false;
    }
}

bool ModelAlgo_MeasurementHelper::Diameter (const ModelData_Shape& theShape, RadiusPair& theRadii,
                                            CirclePair& theCircles, PointPair& thePoints)
{
    if (!Radius (theShape, theRadii, theCircles, thePoints)) {
        return false;
    }
    // Doubling comes after the success test, so a failure leaves the radii alone. Radii of 3 and 5
    // become 6 and 10, while the circles keep their real size.
    theRadii.first *= 2.;
    theRadii.second *= 2.;
    return true;
}

bool ModelAlgo_MeasurementHelper::IsCircle (const TopoDS_Edge& theEdge)
{
    double aFirst = 0., aLast = 0.;
    // The null test keeps a null edge away from the kernel's curve lookup and turns it into a null
    // curve, which gives false below.
    const Handle (Geom_Curve) aCurve = theEdge.IsNull() ? Handle (Geom_Curve)() : BRep_Tool::Curve (theEdge, aFirst, aLast);
    Handle (Geom_Curve) aResult;
    double aResultFirst = 0., aResultLast = 0.;
    // The order matters: aResult is set only once the recognition succeeds, and only then may its
    // kind be asked. An arc counts as well as a full circle.
    return !aCurve.IsNull() && ModelAlgo_MH_RecognizeCurve (aCurve, aFirst, aLast, aResult, aResultFirst, aResultLast)
        && aResult->IsKind (STANDARD_TYPE (Geom_Circle));
}

bool ModelAlgo_MeasurementHelper::IsPlanar (const TopoDS_Face& theFace)
{
    if (theFace.IsNull()) {
        return false;
    }
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace);
    if (aSurface.IsNull()) {
        return false;
    }
    // A plain plane is answered here without the cost of recognition; trimmed planes and flat
    // free-form surfaces go on to the helper.
    if (aSurface->IsKind (STANDARD_TYPE (Geom_Plane))) {
        return true;
    }
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    const Handle (Geom_Surface) aResult = ModelAlgo_MH_FaceSurface (theFace, aUMin, aUMax, aVMin, aVMax);
    return !aResult.IsNull() && aResult->IsKind (STANDARD_TYPE (Geom_Plane));
}

bool ModelAlgo_MeasurementHelper::IsRadialSurface (const TopoDS_Face& theFace)
{
    if (theFace.IsNull()) {
        return false;
    }
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace);
    // Looks at the outermost surface only, so a cylinder inside a trimming wrapper gives false
    // here; HasRadius finds it through the helper.
    return !aSurface.IsNull() && aSurface->IsKind (STANDARD_TYPE (Geom_ElementarySurface))
        && !aSurface->IsKind (STANDARD_TYPE (Geom_Plane));
}

bool ModelAlgo_MeasurementHelper::HasRadius (const TopoDS_Face& theFace)
{
    // The cheap test goes first and also takes care of most directly analytic faces; a null face
    // fails it and is then turned away by the helper.
    if (IsRadialSurface (theFace)) {
        return true;
    }
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    const Handle (Geom_Surface) aResult = ModelAlgo_MH_FaceSurface (theFace, aUMin, aUMax, aVMin, aVMax);
    // The helper returns an elementary surface or null, so ruling out the plane leaves just the
    // kinds ModelAlgo_MH_FaceRadius can measure.
    return !aResult.IsNull() && !aResult->IsKind (STANDARD_TYPE (Geom_Plane));
}

} // namespace internal
} // namespace velto
