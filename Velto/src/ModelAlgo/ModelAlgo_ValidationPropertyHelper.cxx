#include <ModelAlgo_ValidationPropertyHelper.hxx>

#include <ModelAlgo_ValidationPropertyData.hxx>
#include <ModelData_Point.hxx>
#include <X3DBase_VoidNodeVisitor.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepGProp.hxx>
#include <BRepGProp_Cinert.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Conic.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GProp_PrincipalProps.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <math.hxx>
#include <math_Vector.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace velto {
namespace internal {

namespace {

bool ModelAlgo_VPHelper_Contains (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    return TopExp_Explorer (theShape, theType).More();
}

void ModelAlgo_VPHelper_Store (const gp_Vec& theAxis, ModelData_Direction& theTarget)
{
    const double aLength = theAxis.Magnitude();
    if (aLength > 0.) {
        theTarget = ModelData_Direction (theAxis.X() / aLength, theAxis.Y() / aLength, theAxis.Z() / aLength);
    }
}

//! Sums the areas of the triangle face sets it meets; a set whose indices
//! point outside its arrays adds nothing.
class ModelAlgo_X3DSurfaceAreaCalculator : public X3DBase_VoidNodeVisitor
{
public:
    using X3DBase_VoidNodeVisitor::VisitEnter;

    bool VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode) override
    {
        if (!theNode.HasValidIndices()) {
            return false;
        }
        double aSum = 0.;
        for (int f = 0; f < theNode.NumberOfFaces(); ++f) {
            const gp_Pnt& aQ0 = theNode.Coordinate (f, 0);
            const gp_Pnt& aQ1 = theNode.Coordinate (f, 1);
            const gp_Pnt& aQ2 = theNode.Coordinate (f, 2);
            aSum += gp_Vec (aQ0, aQ1).Crossed (gp_Vec (aQ0, aQ2)).Magnitude();
        }
        aSum /= 2.;
        if (aSum > 0.) {
            myArea = myArea < 0. ? aSum : myArea + aSum;
        }
        return false;
    }

    double Area() const { return myArea; }

private:
    double myArea = -1.;
};

//! Precision asked of the kernel's adaptive integration of a free-form face
//! or curve. Its error estimate is optimistic: asked for 1e-9, a rational
//! circle swept into a cylinder, sphere or torus comes out 2e-7 off; asked
//! for 1e-12 it comes out 1e-9 off, where the kernel's own limit on the
//! subdivision stops further gain (1e-13 gives the same digits). That
//! limit also bounds the work: 1e-12 costs about a third more than 1e-9.
constexpr double THE_PRECISION = 1e-12;

//! Deepest halving of an edge's range in the adaptive length: 2^12 pieces
//! bound the work on a pathological curve to a few thousand integrations.
constexpr int THE_MAX_CURVE_DEPTH = 12;

//! Boundary curves along which the fixed order integrates the boundary
//! terms exactly: conics, Bezier curves and polynomial splines of one span.
//! A rational spline makes the integrand rational: a plane bounded by a
//! rational circle came out 4e-3 off. The fixed order also takes its
//! points over the whole range of a spline, across its knots, where the
//! integrand is only piecewise polynomial: a plane bounded by a circle
//! drawn as a polynomial spline of degree 5 and a few spans came out 1e-8
//! off, 8e-7 on a disc of radius 5.
template <typename Curve, typename Trimmed, typename Offset, typename Spline, typename Bezier, typename Conic, typename Line>
bool ModelAlgo_VPHelper_IsExactCurve (const Handle (Curve)& theCurve)
{
    Handle (Curve) aCurve = theCurve;
    while (const auto aTrimmed = Handle (Trimmed)::DownCast (aCurve)) {
        aCurve = aTrimmed->BasisCurve();
    }
    if (aCurve.IsNull() || aCurve->IsKind (STANDARD_TYPE (Offset))) {
        return false;
    }
    if (const auto aSpline = Handle (Spline)::DownCast (aCurve)) {
        return !aSpline->IsRational() && aSpline->NbKnots() == 2;
    }
    if (const auto aBezier = Handle (Bezier)::DownCast (aCurve)) {
        return !aBezier->IsRational();
    }
    return aCurve->IsKind (STANDARD_TYPE (Conic)) || aCurve->IsKind (STANDARD_TYPE (Line));
}

//! Whether the edge bounds theFace by a curve of an exact kind. On a plane
//! the pcurve is the edge's curve mapped affinely, of the same kind; it is
//! often not stored, and projecting it anew would cost more than the
//! integration saved.
bool ModelAlgo_VPHelper_IsExactBoundary (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, bool theIsPlane)
{
    double aFirst = 0., aLast = 0.;
    if (theIsPlane) {
        TopLoc_Location aLocation;
        const Handle (Geom_Curve)& aCurve = BRep_Tool::Curve (theEdge, aLocation, aFirst, aLast);
        if (!aCurve.IsNull()) {
            return ModelAlgo_VPHelper_IsExactCurve<Geom_Curve, Geom_TrimmedCurve, Geom_OffsetCurve, Geom_BSplineCurve, Geom_BezierCurve,
                                                   Geom_Conic, Geom_Line> (aCurve);
        }
    }
    return ModelAlgo_VPHelper_IsExactCurve<Geom2d_Curve, Geom2d_TrimmedCurve, Geom2d_OffsetCurve, Geom2d_BSplineCurve, Geom2d_BezierCurve,
                                           Geom2d_Conic, Geom2d_Line> (BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst, aLast));
}

//! Most spans of a bilinear spline checked for being a plane; a finer
//! grid goes through the adaptive rule rather than cost more checks.
constexpr int THE_MAX_PLANE_SPANS = 1024;

//! Whether the surface is a plane parametrised affinely, as writers store
//! a trimmed plane: a polynomial spline of degree 1 in both directions
//! whose Su x Sv is one vector. Its area and volume elements are then
//! constant and linear, which the fixed order integrates exactly. Per span
//! Su x Sv is bilinear, so four points inside each span settle it.
bool ModelAlgo_VPHelper_IsAffinePlane (const Handle (Geom_Surface)& theSurface)
{
    const auto aSpline = Handle (Geom_BSplineSurface)::DownCast (theSurface);
    if (aSpline.IsNull() || aSpline->UDegree() != 1 || aSpline->VDegree() != 1 || aSpline->IsURational() || aSpline->IsVRational()
        || (aSpline->NbUKnots() - 1) * (aSpline->NbVKnots() - 1) > THE_MAX_PLANE_SPANS) {
        return false;
    }
    gp_Vec     aFirst;
    bool       hasFirst = false;
    const double aThirds[] = { 1. / 3., 2. / 3. };
    for (int i = 1; i < aSpline->NbUKnots(); ++i) {
        const double aU0 = aSpline->UKnot (i), aU1 = aSpline->UKnot (i + 1);
        for (int j = 1; j < aSpline->NbVKnots(); ++j) {
            const double aV0 = aSpline->VKnot (j), aV1 = aSpline->VKnot (j + 1);
            for (const double aSU : aThirds) {
                for (const double aSV : aThirds) {
                    gp_Pnt aPoint;
                    gp_Vec aDU, aDV;
                    aSpline->D1 (aU0 + aSU * (aU1 - aU0), aV0 + aSV * (aV1 - aV0), aPoint, aDU, aDV);
                    const gp_Vec aNormal = aDU.Crossed (aDV);
                    if (!hasFirst) {
                        aFirst   = aNormal;
                        hasFirst = true;
                    } else if (!((aNormal - aFirst).Magnitude() <= 1e-12 * aFirst.Magnitude())) {
                        return false;
                    }
                }
            }
        }
    }
    return hasFirst && aFirst.Magnitude() > 0.;
}

//! Faces whose area and volume elements the kernel's fixed Gauss order
//! integrates exactly, or to round-off: planes (also in the affine spline
//! form writers give them), quadrics and tori bounded by conics or
//! polynomial curves of one span, the common case, which keeps the fast
//! path. Any other face (B-spline, Bezier, offset or swept surface, or a
//! rational or many-span boundary) goes through the adaptive rule.
bool ModelAlgo_VPHelper_IsExact (const TopoDS_Face& theFace)
{
    TopLoc_Location       aLocation;
    Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace, aLocation);
    while (const auto aTrimmed = Handle (Geom_RectangularTrimmedSurface)::DownCast (aSurface)) {
        aSurface = aTrimmed->BasisSurface();
    }
    if (aSurface.IsNull()) {
        return true;
    }
    const GeomAbs_SurfaceType aType = GeomAdaptor_Surface (aSurface).GetType();
    switch (aType) {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_Sphere:
    case GeomAbs_Torus: break;
    case GeomAbs_BSplineSurface:
        if (ModelAlgo_VPHelper_IsAffinePlane (aSurface)) {
            break;
        }
        return false;
    default: return false;
    }
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        if (!ModelAlgo_VPHelper_IsExactBoundary (TopoDS::Edge (anExp.Current()), theFace, aType == GeomAbs_Plane)) {
            return false;
        }
    }
    return true;
}

//! Lines and circles have a constant speed, which the fixed order
//! integrates exactly; the length of any other curve is an integral of a
//! square root.
bool ModelAlgo_VPHelper_IsExact (const BRepAdaptor_Curve& theCurve)
{
    return theCurve.GetType() == GeomAbs_Line || theCurve.GetType() == GeomAbs_Circle;
}

//! The fixed-order properties of [theFirst, theLast], refined by halving
//! until the two halves agree with the whole to THE_PRECISION.
void ModelAlgo_VPHelper_AddCurve (const BRepAdaptor_Curve& theCurve,
                                  const BRepGProp_Cinert&  theWhole,
                                  double                   theFirst,
                                  double                   theLast,
                                  const gp_Pnt&            theLocation,
                                  int                      theDepth,
                                  GProp_GProps&            theProps)
{
    const double aMiddle = 0.5 * (theFirst + theLast);
    const auto aFirst = Handle (BRepAdaptor_Curve)::DownCast (theCurve.Trim (theFirst, aMiddle, 0.));
    const auto aLast  = Handle (BRepAdaptor_Curve)::DownCast (theCurve.Trim (aMiddle, theLast, 0.));
    if (theDepth >= THE_MAX_CURVE_DEPTH || aFirst.IsNull() || aLast.IsNull() || !(aMiddle > theFirst && aMiddle < theLast)) {
        theProps.Add (theWhole);
        return;
    }
    const BRepGProp_Cinert aFirstProps (*aFirst, theLocation);
    const BRepGProp_Cinert aLastProps (*aLast, theLocation);
    const double           aHalves = aFirstProps.Mass() + aLastProps.Mass();
    if (std::abs (aHalves - theWhole.Mass()) <= THE_PRECISION * std::abs (aHalves)) {
        theProps.Add (aFirstProps);
        theProps.Add (aLastProps);
        return;
    }
    ModelAlgo_VPHelper_AddCurve (*aFirst, aFirstProps, theFirst, aMiddle, theLocation, theDepth + 1, theProps);
    ModelAlgo_VPHelper_AddCurve (*aLast, aLastProps, aMiddle, theLast, theLocation, theDepth + 1, theProps);
}

//! The integration point of the kernel: the mean of the vertices keeps the
//! moments of a shape far from the origin free of cancellation.
gp_Pnt ModelAlgo_VPHelper_Centre (const TopoDS_Shape& theShape)
{
    gp_XYZ aSum (0., 0., 0.);
    int    aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        aSum += BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current())).XYZ();
        ++aCount;
    }
    return aCount > 0 ? gp_Pnt (aSum / aCount) : gp_Pnt (0., 0., 0.).Transformed (theShape.Location());
}

//! Sums of one face's (or one piece of its boundary's) area or volume
//! element and its moments about the integration point, in the kernel's
//! layout: the products are kept positive and turned into the matrix of
//! inertia at the end. Scale is the sum of the elements' magnitudes, the
//! size against which the pieces' error is judged where signed
//! contributions cancel.
struct ModelAlgo_VPHelper_Sums
{
    double Mass = 0., Ix = 0., Iy = 0., Iz = 0., Ixx = 0., Iyy = 0., Izz = 0., Ixy = 0., Ixz = 0., Iyz = 0., Scale = 0.;

    void Add (const ModelAlgo_VPHelper_Sums& theOther)
    {
        Mass += theOther.Mass;
        Ix += theOther.Ix;
        Iy += theOther.Iy;
        Iz += theOther.Iz;
        Ixx += theOther.Ixx;
        Iyy += theOther.Iyy;
        Izz += theOther.Izz;
        Ixy += theOther.Ixy;
        Ixz += theOther.Ixz;
        Iyz += theOther.Iyz;
        Scale += theOther.Scale;
    }

    //! A mass element theMass at the offset theX, theY, theZ from the
    //! integration point, whose first moment is theFirst times the offset
    //! and second moments theSecond times the products of the offset.
    void AddElement (double theX, double theY, double theZ, double theMass, double theFirst, double theSecond)
    {
        Mass += theMass;
        Scale += std::abs (theMass);
        Ix += theFirst * theX;
        Iy += theFirst * theY;
        Iz += theFirst * theZ;
        Ixy += theSecond * theX * theY;
        Ixz += theSecond * theX * theZ;
        Iyz += theSecond * theY * theZ;
        Ixx += theSecond * (theY * theY + theZ * theZ);
        Iyy += theSecond * (theX * theX + theZ * theZ);
        Izz += theSecond * (theX * theX + theY * theY);
    }
};

//! The properties built from sums: the same fields the kernel's
//! integration of a face fills, so that adding them to other properties
//! works alike.
class ModelAlgo_VPHelper_SumProps : public GProp_GProps
{
public:
    ModelAlgo_VPHelper_SumProps (const gp_Pnt& theLocation, const ModelAlgo_VPHelper_Sums& theSums) : GProp_GProps (theLocation)
    {
        if (std::abs (theSums.Mass) >= 1e-30) {
            dim = theSums.Mass;
            g   = gp_Pnt (theSums.Ix / theSums.Mass, theSums.Iy / theSums.Mass, theSums.Iz / theSums.Mass);
        } else {
            dim = 0.;
            g   = gp_Pnt (0., 0., 0.);
        }
        inertia = gp_Mat (gp_XYZ (theSums.Ixx, -theSums.Ixy, -theSums.Ixz),
                          gp_XYZ (-theSums.Ixy, theSums.Iyy, -theSums.Iyz),
                          gp_XYZ (-theSums.Ixz, -theSums.Iyz, theSums.Izz));
    }
};

//! Deepest halving of a boundary piece whose two halves disagree with the
//! whole; 2^6 pieces bound the work on a pathological face.
constexpr int THE_MAX_PIECE_DEPTH = 6;

//! Most knots of a boundary spline whose pieces between knots are halved
//! where their halves disagree. A spline of more knots is cut at every
//! knot too, up to THE_MAX_SPAN_KNOTS, but its pieces are not halved: they
//! are short, and checking each one's halves tripled the cost. Grouping
//! the spans of such a spline into 16 pieces instead, each integrated by
//! one rule across the knots inside it, left bspline_solid_323_faces,
//! linkrods and as1_motor 1.4e-8 to 7e-7 off: the integrand is only
//! piecewise smooth across those knots.
constexpr size_t THE_MAX_CUT_KNOTS = 16;

//! Most knots of a boundary spline cut at every knot. A spline of more
//! spans (a coil's wire drawn as one C2 cubic of 12000 spans) is cut at
//! every few knots instead, into THE_MAX_CUT_KNOTS pieces of many short
//! spans each, not halved: cut at every knot, each face of the L-shaped
//! toroid took 13000 pieces and ten times the kernel's time. Its spans
//! are so short against the face that the pieces' error stays below 1e-9.
constexpr size_t THE_MAX_SPAN_KNOTS = 256;

//! Least order of the inner rule on a rational spline surface.
constexpr int THE_RATIONAL_INNER_ORDER = 20;

//! Gauss points of an order in [-1, 1] and their weights.
struct ModelAlgo_VPHelper_Rule
{
    explicit ModelAlgo_VPHelper_Rule (int theOrder) : Points (1, theOrder), Weights (1, theOrder)
    {
        math::GaussPoints (theOrder, Points);
        math::GaussWeights (theOrder, Weights);
    }
    math_Vector Points;
    math_Vector Weights;
};

//! Order of the rule on one knot span of a polynomial of degree theDegree
//! (after the kernel's choice for a whole curve or surface of one span),
//! or on an analytic curve or surface.
int ModelAlgo_VPHelper_SpanOrder (int theDegree, int theMinimum)
{
    return std::min (std::max (theMinimum, 2 * std::max (4, theDegree + 1)), math::GaussPointsMax());
}

//! The parameters of a spline's knots strictly inside (theFirst, theLast);
//! an analytic curve or surface has none.
void ModelAlgo_VPHelper_Inner (const TColStd_Array1OfReal& theKnots, double theFirst, double theLast, std::vector<double>& theTarget)
{
    const double aTolerance = 1e-12 * std::max (1., std::abs (theLast - theFirst));
    for (int i = theKnots.Lower(); i <= theKnots.Upper(); ++i) {
        if (theKnots (i) > theFirst + aTolerance && theKnots (i) < theLast - aTolerance) {
            theTarget.push_back (theKnots (i));
        }
    }
}

//! Integrates a trimmed face by Green's theorem as the kernel's fixed rule
//! does, the inner integral along u from the face's first u to the
//! boundary, the outer one along each edge's 2D curve, but with one Gauss
//! rule per smooth piece: the integrand is only piecewise smooth across the
//! knots of a boundary spline, across the surface's u knots in the inner
//! integral, and where the boundary crosses a knot line of the surface. On
//! each piece the rule is exact for polynomials of its order; a piece
//! whose two halves disagree with it (a rational or offset curve or
//! surface, an area element's square root) is halved.
class ModelAlgo_VPHelper_FaceIntegrator
{
public:
    ModelAlgo_VPHelper_FaceIntegrator (BRepGProp_Face& theFace, const gp_Pnt& theLocation, bool theIsVolume)
        : myFace (theFace), myLocation (theLocation), myIsVolume (theIsVolume)
    {}

    //! False where the face is beyond this rule (unbounded, or an edge
    //! without a 2D curve); the caller then takes the kernel's.
    bool Perform (const TopoDS_Face& theFace, ModelAlgo_VPHelper_Sums& theSums)
    {
        myFace.Bounds (myU1, myU2, myV1, myV2);
        if (Precision::IsInfinite (myU1) || Precision::IsInfinite (myU2) || Precision::IsInfinite (myV1) || Precision::IsInfinite (myV2)) {
            return false;
        }
        TopLoc_Location       aLocation;
        Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace, aLocation);
        while (const auto aTrimmed = Handle (Geom_RectangularTrimmedSurface)::DownCast (aSurface)) {
            aSurface = aTrimmed->BasisSurface();
        }
        int aUOrder = 18, aVOrder = 18;
        bool isAnalytic = false;
        myUKnots.clear();
        myVKnots.clear();
        if (const auto aSpline = Handle (Geom_BSplineSurface)::DownCast (aSurface)) {
            aUOrder = ModelAlgo_VPHelper_SpanOrder (aSpline->UDegree(), 8);
            aVOrder = ModelAlgo_VPHelper_SpanOrder (aSpline->VDegree(), 8);
            ModelAlgo_VPHelper_Inner (aSpline->UKnots(), myU1, myU2, myUKnots);
            ModelAlgo_VPHelper_Inner (aSpline->VKnots(), myV1, myV2, myVKnots);
        } else if (const auto aBezier = Handle (Geom_BezierSurface)::DownCast (aSurface)) {
            aUOrder = ModelAlgo_VPHelper_SpanOrder (aBezier->UDegree(), 8);
            aVOrder = ModelAlgo_VPHelper_SpanOrder (aBezier->VDegree(), 8);
        } else {
            switch (GeomAdaptor_Surface (aSurface).GetType()) {
            case GeomAbs_Plane: aUOrder = aVOrder = 8; isAnalytic = true; break;
            case GeomAbs_Cylinder:
            case GeomAbs_Cone:
            case GeomAbs_Sphere:
            case GeomAbs_Torus: isAnalytic = true; break;
            default: break;
            }
        }
        // The inner rule spans a whole knot span of the surface, on which a
        // rational surface's area element is far from the polynomial its
        // degree suggests: the smallest faces of linkrods, on a rational
        // spline surface of degree 6, were 3e-6 off in area with 14 points.
        const int  aSurfaceOrder = std::max (aUOrder, aVOrder);
        const auto aSplineSurface = Handle (Geom_BSplineSurface)::DownCast (aSurface);
        const bool isRational     = !aSplineSurface.IsNull() && (aSplineSurface->IsURational() || aSplineSurface->IsVRational());
        const int  anInnerOrder   = isRational ? std::max (aSurfaceOrder, THE_RATIONAL_INNER_ORDER) : aSurfaceOrder;
        myInner                = &Rule (anInnerOrder);
        myPieces.clear();
        double           aScale = 0.;
        BRepGProp_Domain aDomain (theFace);
        for (; aDomain.More(); aDomain.Next()) {
            const TopoDS_Edge& anEdge = aDomain.Value();
            if (!myFace.Load (anEdge)) {
                return false;
            }
            double                aFirst = 0., aLast = 0.;
            Handle (Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast);
            if (aCurve.IsNull()) {
                return false;
            }
            const bool isReversed = anEdge.Orientation() == TopAbs_REVERSED;
            const double aT1 = myFace.FirstParameter(), aT2 = myFace.LastParameter();
            std::vector<double> aBreaks;
            int aCurveOrder = 18;
            int aMaxDepth   = THE_MAX_PIECE_DEPTH;
            Handle (Geom2d_Curve) aBasis = aCurve;
            while (const auto aTrimmed = Handle (Geom2d_TrimmedCurve)::DownCast (aBasis)) {
                aBasis = aTrimmed->BasisCurve();
            }
            if (const auto aSpline = Handle (Geom2d_BSplineCurve)::DownCast (aBasis)) {
                aCurveOrder = ModelAlgo_VPHelper_SpanOrder (aSpline->Degree(), 4);
                std::vector<double> aKnots;
                ModelAlgo_VPHelper_Inner (aSpline->Knots(), aFirst, aLast, aKnots);
                const size_t aStride = aKnots.size() > THE_MAX_SPAN_KNOTS ? aKnots.size() / THE_MAX_CUT_KNOTS + 1 : 1;
                for (size_t k = aStride - 1; k < aKnots.size(); k += aStride) {
                    aBreaks.push_back (isReversed ? aCurve->ReversedParameter (aKnots[k]) : aKnots[k]);
                }
                if (aKnots.size() > THE_MAX_CUT_KNOTS) {
                    aMaxDepth = 0;
                }
            } else if (const auto aBezier = Handle (Geom2d_BezierCurve)::DownCast (aBasis)) {
                aCurveOrder = ModelAlgo_VPHelper_SpanOrder (aBezier->Degree(), 4);
            } else if (aBasis->IsKind (STANDARD_TYPE (Geom2d_Line))) {
                aCurveOrder = 4;
            }
            aBreaks.push_back (aT1);
            aBreaks.push_back (aT2);
            std::sort (aBreaks.begin(), aBreaks.end());
            AddCrossings (aBreaks);
            // The inner rule's order is for a whole knot span of the surface
            // (on an analytic surface the face's whole range); along one
            // short span of a many-span boundary the curve's order and the
            // surface's polynomial one are enough.
            const int anOuterOrder = aMaxDepth > 0 ? std::max (aCurveOrder, anInnerOrder)
                                   : isAnalytic    ? aCurveOrder
                                                   : std::max (aCurveOrder, aSurfaceOrder);
            const ModelAlgo_VPHelper_Rule& anOuter = Rule (anOuterOrder);
            for (size_t i = 0; i + 1 < aBreaks.size(); ++i) {
                if (aBreaks[i + 1] > aBreaks[i]) {
                    myPieces.push_back ({ anEdge, &anOuter, aBreaks[i], aBreaks[i + 1], aMaxDepth, Piece (anOuter, aBreaks[i], aBreaks[i + 1]) });
                    aScale += myPieces.back().Whole.Scale;
                }
            }
        }
        // A piece is judged against its own size or, if smaller, the mean
        // piece's: a sliver near a degenerate boundary adds nothing that
        // its relative error could matter for.
        myFloor = myPieces.empty() ? 0. : aScale / static_cast<double> (myPieces.size());
        TopoDS_Edge aLoaded;
        for (const Piece_t& aPiece : myPieces) {
            if (!aPiece.Edge.IsSame (aLoaded) || aPiece.Edge.Orientation() != aLoaded.Orientation()) {
                myFace.Load (aPiece.Edge);
                aLoaded = aPiece.Edge;
            }
            AddPiece (*aPiece.Rule, aPiece.First, aPiece.Last, aPiece.Whole, aPiece.MaxDepth, theSums);
        }
        return true;
    }

private:
    //! The rule of an order, made once per face integrator.
    const ModelAlgo_VPHelper_Rule& Rule (int theOrder)
    {
        for (const auto& aRule : myRules) {
            if (aRule->Points.Upper() == theOrder) {
                return *aRule;
            }
        }
        myRules.push_back (std::make_unique<ModelAlgo_VPHelper_Rule> (theOrder));
        return *myRules.back();
    }

    //! Adds to theBreaks the parameters where the boundary crosses a knot
    //! line of the surface, by bisection between samples of each piece.
    void AddCrossings (std::vector<double>& theBreaks) const
    {
        if (myUKnots.empty() && myVKnots.empty()) {
            return;
        }
        constexpr int THE_SAMPLES = 8;
        std::vector<double> aCrossings;
        for (size_t i = 0; i + 1 < theBreaks.size(); ++i) {
            const double aStep = (theBreaks[i + 1] - theBreaks[i]) / THE_SAMPLES;
            gp_Pnt2d     aPrevious = Point (theBreaks[i]);
            for (int s = 1; s <= THE_SAMPLES; ++s) {
                const double aT0 = theBreaks[i] + (s - 1) * aStep;
                const double aT1 = s == THE_SAMPLES ? theBreaks[i + 1] : theBreaks[i] + s * aStep;
                const gp_Pnt2d aNext = Point (aT1);
                for (int aCoord = 1; aCoord <= 2; ++aCoord) {
                    for (const double aKnot : aCoord == 1 ? myUKnots : myVKnots) {
                        const double aF0 = aPrevious.Coord (aCoord) - aKnot, aF1 = aNext.Coord (aCoord) - aKnot;
                        if ((aF0 < 0.) == (aF1 < 0.) || aF0 == 0. || aF1 == 0.) {
                            continue;
                        }
                        double aLow = aT0, aHigh = aT1;
                        const bool isRising = aF0 < 0.;
                        for (int k = 0; k < 60 && aHigh - aLow > 1e-15 * std::max (1., std::abs (aLow)); ++k) {
                            const double aMid = 0.5 * (aLow + aHigh);
                            ((Point (aMid).Coord (aCoord) - aKnot < 0.) == isRising ? aLow : aHigh) = aMid;
                        }
                        aCrossings.push_back (0.5 * (aLow + aHigh));
                    }
                }
                aPrevious = aNext;
            }
        }
        theBreaks.insert (theBreaks.end(), aCrossings.begin(), aCrossings.end());
        std::sort (theBreaks.begin(), theBreaks.end());
    }

    gp_Pnt2d Point (double theT) const
    {
        gp_Pnt2d aPoint;
        gp_Vec2d aTangent;
        myFace.D12d (theT, aPoint, aTangent);
        return aPoint;
    }

    //! The piece [theFirst, theLast] of the boundary, or its two halves
    //! where they disagree with it, halved again theDepthLeft times at most.
    void AddPiece (const ModelAlgo_VPHelper_Rule&  theRule,
                   double                          theFirst,
                   double                          theLast,
                   const ModelAlgo_VPHelper_Sums&  theWhole,
                   int                             theDepthLeft,
                   ModelAlgo_VPHelper_Sums&        theSums) const
    {
        const double aMiddle = 0.5 * (theFirst + theLast);
        if (theDepthLeft <= 0 || !(aMiddle > theFirst && aMiddle < theLast)) {
            theSums.Add (theWhole);
            return;
        }
        const ModelAlgo_VPHelper_Sums aFirst = Piece (theRule, theFirst, aMiddle);
        const ModelAlgo_VPHelper_Sums aLast  = Piece (theRule, aMiddle, theLast);
        if (std::abs (aFirst.Mass + aLast.Mass - theWhole.Mass) <= THE_PRECISION * std::max (aFirst.Scale + aLast.Scale, myFloor)) {
            theSums.Add (aFirst);
            theSums.Add (aLast);
            return;
        }
        AddPiece (theRule, theFirst, aMiddle, aFirst, theDepthLeft - 1, theSums);
        AddPiece (theRule, aMiddle, theLast, aLast, theDepthLeft - 1, theSums);
    }

    //! One Gauss rule along [theFirst, theLast] of the boundary; the inner
    //! integral along u one rule per knot span of the surface.
    ModelAlgo_VPHelper_Sums Piece (const ModelAlgo_VPHelper_Rule& theRule, double theFirst, double theLast) const
    {
        ModelAlgo_VPHelper_Sums aSums;
        const double            aMiddle = 0.5 * (theFirst + theLast), aHalf = 0.5 * (theLast - theFirst);
        std::vector<double>     aSpans;
        for (int i = theRule.Points.Lower(); i <= theRule.Points.Upper(); ++i) {
            gp_Pnt2d aPoint;
            gp_Vec2d aTangent;
            myFace.D12d (aMiddle + aHalf * theRule.Points (i), aPoint, aTangent);
            double aU = aPoint.X(), aV = aPoint.Y();
            if (myIsVolume) {
                // As the kernel's volume rule: the boundary kept on the surface's range.
                aU = std::min (std::max (myU1, aU), myU2);
                aV = std::min (std::max (aV, myV1), myV2);
            }
            const double anOuter = aTangent.Y() * theRule.Weights (i) * aHalf;
            aSpans.assign (1, myU1);
            const double aLow = std::min (myU1, aU), aHigh = std::max (myU1, aU);
            for (const double aKnot : myUKnots) {
                if (aKnot > aLow && aKnot < aHigh) {
                    aSpans.push_back (aKnot);
                }
            }
            if (aU < myU1) {
                std::reverse (aSpans.begin() + 1, aSpans.end());
            }
            aSpans.push_back (aU);
            for (size_t s = 0; s + 1 < aSpans.size(); ++s) {
                const double anInnerMiddle = 0.5 * (aSpans[s] + aSpans[s + 1]), anInnerHalf = 0.5 * (aSpans[s + 1] - aSpans[s]);
                for (int j = myInner->Points.Lower(); j <= myInner->Points.Upper(); ++j) {
                    gp_Pnt aSurfacePoint;
                    gp_Vec aNormal;
                    myFace.Normal (anInnerMiddle + anInnerHalf * myInner->Points (j), aV, aSurfacePoint, aNormal);
                    const double aWeight = anOuter * myInner->Weights (j) * anInnerHalf;
                    const double aX = aSurfacePoint.X() - myLocation.X(), aY = aSurfacePoint.Y() - myLocation.Y(),
                                 aZ = aSurfacePoint.Z() - myLocation.Z();
                    if (myIsVolume) {
                        // The cone from the integration point over the element.
                        const double aCone = (aX * aNormal.X() + aY * aNormal.Y() + aZ * aNormal.Z()) * aWeight;
                        aSums.AddElement (aX, aY, aZ, aCone / 3., 0.25 * aCone, 0.2 * aCone);
                    } else {
                        const double anArea = aNormal.Magnitude() * aWeight;
                        aSums.AddElement (aX, aY, aZ, anArea, anArea, anArea);
                    }
                }
            }
        }
        return aSums;
    }

    BRepGProp_Face&                myFace;
    gp_Pnt                         myLocation;
    bool                           myIsVolume;
    double                         myU1 = 0., myU2 = 0., myV1 = 0., myV2 = 0.;
    std::vector<double>            myUKnots;
    std::vector<double>            myVKnots;
    const ModelAlgo_VPHelper_Rule* myInner = nullptr;
    double                         myFloor = 0.;

    //! A smooth piece of one edge's boundary and its sums by one rule.
    struct Piece_t
    {
        TopoDS_Edge                    Edge;
        const ModelAlgo_VPHelper_Rule* Rule;
        double                         First;
        double                         Last;
        int                            MaxDepth;
        ModelAlgo_VPHelper_Sums        Whole;
    };
    std::vector<Piece_t>                                  myPieces;
    std::vector<std::unique_ptr<ModelAlgo_VPHelper_Rule>> myRules;
};

} // namespace

void ModelAlgo_ValidationPropertyHelper::ComputeProperties (const TopoDS_Shape& theShape, PropertyKind theKind, GProp_GProps& theProps)
{
    theProps = GProp_GProps (gp_Pnt (0., 0., 0.).Transformed (theShape.Location()));
    if (theShape.IsNull()) {
        return;
    }
    const gp_Pnt aCentre = ModelAlgo_VPHelper_Centre (theShape);
    if (theKind == PropertyKind::Linear) {
        for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            if (!BRep_Tool::IsGeometric (anEdge)) {
                // Polygon-only edges: the kernel's own polygon rule.
                GProp_GProps aPolygon;
                BRepGProp::LinearProperties (anEdge, aPolygon, false);
                theProps.Add (aPolygon);
                continue;
            }
            const BRepAdaptor_Curve aCurve (anEdge);
            const BRepGProp_Cinert  aWhole (aCurve, aCentre);
            if (ModelAlgo_VPHelper_IsExact (aCurve)) {
                theProps.Add (aWhole);
            } else {
                ModelAlgo_VPHelper_AddCurve (aCurve, aWhole, aCurve.FirstParameter(), aCurve.LastParameter(), aCentre, 0, theProps);
            }
        }
        return;
    }
    const bool isVolume = theKind == PropertyKind::Volume;
    // The faces are integrated on several threads (the adaptive rule of a
    // free-form face is the slow part) and added in their order, so the sum
    // is the same however many threads there are.
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        if (!isVolume || aFace.Orientation() == TopAbs_FORWARD || aFace.Orientation() == TopAbs_REVERSED) {
            aFaces.push_back (aFace);
        }
    }
    std::vector<GProp_GProps> aParts (aFaces.size());
    std::vector<char>         isCounted (aFaces.size(), 0);
    tbb::parallel_for (tbb::blocked_range<size_t> (0, aFaces.size(), 1), [&] (const tbb::blocked_range<size_t>& theRange) {
        BRepGProp_Face   aFaceProps;
        BRepGProp_Domain aDomain;
        for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
            const TopoDS_Face& aFace = aFaces[i];
            TopLoc_Location    aLocation;
            if (BRep_Tool::Surface (aFace, aLocation).IsNull()) {
                // A face with only a triangulation: the kernel's mesh rule.
                GProp_GProps aMesh;
                if (isVolume) {
                    BRepGProp::VolumeProperties (aFace, aMesh, false, false);
                } else {
                    BRepGProp::SurfaceProperties (aFace, aMesh, false);
                }
                if (aMesh.Mass() != 0.) {
                    aParts[i]    = aMesh;
                    isCounted[i] = 1;
                }
                continue;
            }
            aFaceProps.Load (aFace);
            const bool isNatural = aFace.NbChildren() == 0;
            if (!isNatural) {
                aDomain.Init (aFace);
            }
            const bool isExact = ModelAlgo_VPHelper_IsExact (aFace);
            if (!isExact && !isNatural) {
                ModelAlgo_VPHelper_FaceIntegrator anIntegrator (aFaceProps, aCentre, isVolume);
                ModelAlgo_VPHelper_Sums           aSums;
                if (anIntegrator.Perform (aFace, aSums)) {
                    aParts[i]    = ModelAlgo_VPHelper_SumProps (aCentre, aSums);
                    isCounted[i] = 1;
                    continue;
                }
            }
            if (isVolume) {
                BRepGProp_Vinert anInert;
                anInert.SetLocation (aCentre);
                if (isExact) {
                    isNatural ? anInert.Perform (aFaceProps) : anInert.Perform (aFaceProps, aDomain);
                } else {
                    isNatural ? anInert.Perform (aFaceProps, THE_PRECISION) : anInert.Perform (aFaceProps, aDomain, THE_PRECISION);
                }
                aParts[i] = anInert;
            } else {
                BRepGProp_Sinert anInert;
                anInert.SetLocation (aCentre);
                if (isExact) {
                    isNatural ? anInert.Perform (aFaceProps) : anInert.Perform (aFaceProps, aDomain);
                } else {
                    isNatural ? anInert.Perform (aFaceProps, THE_PRECISION) : anInert.Perform (aFaceProps, aDomain, THE_PRECISION);
                }
                aParts[i] = anInert;
            }
            isCounted[i] = 1;
        }
    });
    for (size_t i = 0; i < aParts.size(); ++i) {
        if (isCounted[i]) {
            theProps.Add (aParts[i]);
        }
    }
}

double ModelAlgo_ValidationPropertyHelper::ComputeSurfaceArea (const opencascade::handle<Poly_Triangulation>& theTriangulation)
{
    if (theTriangulation.IsNull()) {
        return 0.;
    }
    double aSum = 0.;
    for (int i = 1; i <= theTriangulation->NbTriangles(); ++i) {
        int aN1 = 0, aN2 = 0, aN3 = 0;
        theTriangulation->Triangle (i).Get (aN1, aN2, aN3);
        const gp_Pnt aP1 = theTriangulation->Node (aN1);
        const gp_Pnt aP2 = theTriangulation->Node (aN2);
        const gp_Pnt aP3 = theTriangulation->Node (aN3);
        aSum += gp_Vec (aP1, aP2).Crossed (gp_Vec (aP1, aP3)).Magnitude();
    }
    return aSum / 2.;
}

double ModelAlgo_ValidationPropertyHelper::ComputeSurfaceArea (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull() || !ModelAlgo_VPHelper_Contains (theShape, TopAbs_FACE)) {
        return -1.;
    }
    GProp_GProps aProps;
    ComputeProperties (theShape, PropertyKind::Surface, aProps);
    return aProps.Mass();
}

double ModelAlgo_ValidationPropertyHelper::ComputeVolume (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull() || !ModelAlgo_VPHelper_Contains (theShape, TopAbs_SOLID)) {
        return -1.;
    }
    GProp_GProps aProps;
    ComputeProperties (theShape, PropertyKind::Volume, aProps);
    return aProps.Mass();
}

bool ModelAlgo_ValidationPropertyHelper::ComputeVPData (const TopoDS_Shape& theShape,
                                                       ModelAlgo_ValidationPropertyData& theData,
                                                       bool theWithArea)
{
    theData.Reset();
    if (theShape.IsNull()) {
        return false;
    }
    GProp_GProps aProps;
    if (ModelAlgo_VPHelper_Contains (theShape, TopAbs_SOLID)) {
        ComputeProperties (theShape, PropertyKind::Volume, aProps);
        theData.Volume() = aProps.Mass();
        if (theWithArea) {
            theData.SurfaceArea() = ComputeSurfaceArea (theShape);
        }
    } else if (ModelAlgo_VPHelper_Contains (theShape, TopAbs_FACE)) {
        ComputeProperties (theShape, PropertyKind::Surface, aProps);
        if (theWithArea) {
            theData.SurfaceArea() = aProps.Mass();
        }
    } else if (ModelAlgo_VPHelper_Contains (theShape, TopAbs_EDGE)) {
        ComputeProperties (theShape, PropertyKind::Linear, aProps);
    } else {
        // Vertices only, or nothing: the mean of the vertex points.
        gp_XYZ aSum (0., 0., 0.);
        int    aCount = 0;
        for (TopExp_Explorer anExp (theShape, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
            aSum += BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current())).XYZ();
            ++aCount;
        }
        if (aCount > 0) {
            aSum /= aCount;
        }
        theData.Centroid() = ModelData_Point (aSum.X(), aSum.Y(), aSum.Z());
        return false;
    }
    const gp_Pnt aCentre = aProps.CentreOfMass();
    theData.Centroid()   = ModelData_Point (aCentre.X(), aCentre.Y(), aCentre.Z());
    const GProp_PrincipalProps aPrincipal = aProps.PrincipalProperties();
    ModelAlgo_VPHelper_Store (aPrincipal.FirstAxisOfInertia(), theData.FirstAxisOfInertia());
    ModelAlgo_VPHelper_Store (aPrincipal.SecondAxisOfInertia(), theData.SecondAxisOfInertia());
    ModelAlgo_VPHelper_Store (aPrincipal.ThirdAxisOfInertia(), theData.ThirdAxisOfInertia());
    return true;
}

void ModelAlgo_ValidationPropertyHelper::ComputeCentroid (const TopoDS_Shape& theShape, ModelData_Point& thePoint)
{
    ModelAlgo_ValidationPropertyData aData;
    ComputeVPData (theShape, aData, false);
    thePoint = aData.Centroid();
}

double ModelAlgo_ValidationPropertyHelper::ComputeSurfaceArea (const X3DCore_X3DNode& theNode)
{
    ModelAlgo_X3DSurfaceAreaCalculator aCalculator;
    theNode.Accept (aCalculator);
    return aCalculator.Area();
}

double ModelAlgo_ValidationPropertyHelper::ComputeVolume (const X3DCore_X3DNode&)
{
    return -1.;
}

void ModelAlgo_ValidationPropertyHelper::ComputeCentroid (const X3DCore_X3DNode&, ModelData_Point&)
{
}

bool ModelAlgo_ValidationPropertyHelper::ComputeVPData (const X3DCore_X3DNode& theNode, ModelAlgo_ValidationPropertyData& theData)
{
    theData.Reset();
    theData.Volume()      = -1.;
    theData.SurfaceArea() = ComputeSurfaceArea (theNode);
    return true;
}

} // namespace internal
} // namespace velto
