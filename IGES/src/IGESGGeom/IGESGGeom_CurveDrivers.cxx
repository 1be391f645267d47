// The drivers of points and curves.

#include <IGESG_Driver.hxx>
#include <IGESG_DriverContext.hxx>
#include <IGESGGeom_Helper.hxx>
#include <IGESGTopo_TopoEntityDriverHelper.hxx>
#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_TransformHelper.hxx>

#include <IGESSchema_BSplineCurve.hxx>
#include <IGESSchema_CircularArc.hxx>
#include <IGESSchema_CompositeCurve.hxx>
#include <IGESSchema_ConicArc.hxx>
#include <IGESSchema_CopiousData.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_OffsetCurve.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_SplineCurve.hxx>

#include <Algo_MakeBSplineHelper.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>

#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <GeomAPI.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <ElCLib.hxx>
#include <PLib.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp.hxx>
#include <gp_Pln.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Parab2d.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

typedef opencascade::handle<Standard_Transient> IGESGGeom_CurveResult;

// Takes a list so that a driver can test many numbers in one call. NaN and both infinities fail;
// an empty list passes.
bool IGESGGeom_CurveDrivers_IsFinite (std::initializer_list<double> theValues)
{
    for (double aValue : theValues) {
        if (!std::isfinite (aValue)) {
            return false;
        }
    }
    return true;
}

//! Stores a curve built in file units as the context asks: a 2D curve
//! wrapper, a 3D curve wrapper in model units, or an edge. Each builder runs
//! only for the kind asked.
template <typename X, typename Build3d, typename Build2d>
void IGESGGeom_CurveDrivers_Store (const boost::intrusive_ptr<X>& theEntity, IGESGGeom_CurveResult& theResult,
                                   Base_GDriverContext& theContext, Build3d theBuild3d, Build2d theBuild2d)
{
    // The context has to carry a generator, here and in the Paste methods below, which dereference
    // it too.
    Base_GeneratorV2& aGen = *theContext.Generator();
    const int         aKind = IGESG_DriverContext::KindOf (theContext);
    if (aKind == IGESG_DriverContext::Geometry2d) {
        // 2D curves stay in file units: unlike the 3D branch, this one passes no unit coefficient
        // to Transform.
        opencascade::handle<Geom2d_Curve> aCurve = theBuild2d();
        // A null curve ends the conversion with theResult untouched, so any message about the
        // reason has to come from the builder.
        if (aCurve.IsNull()) {
            return;
        }
        // The temporary base handle points to the same curve, so the transformation happens in
        // place and aCurve sees it. The 3D call below relies on this too.
        IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom2d_Geometry> (aCurve));
        theResult = new BaseGGeom_PCurve (aCurve);
        return;
    }
    opencascade::handle<Geom_Curve> aCurve = theBuild3d();
    if (aCurve.IsNull()) {
        return;
    }
    // A refused matrix costs only a warning. Transform is called either way, because the curve
    // still has to go from file units to model units.
    if (IGESBase_TransformHelper::HasRefusedMatrix (*theEntity)) {
        aGen.AddWarning (theEntity, "Transformation matrix is not a rigid motion with uniform scale; it is ignored");
    }
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aCurve), aGen.UnitCoef(), true);
    if (aKind == IGESG_DriverContext::Geometry3d) {
        theResult = new BaseGGeom_Curve (aCurve);
        return;
    }
    // Reached for the remaining kind, a shape. The edge is made last so that it is built on the
    // curve already transformed and in model units; a null edge leaves no result.
    const TopoDS_Edge anEdge = IGESGTopo_TopoEntityDriverHelper::CreateEdge (aCurve, false);
    if (!anEdge.IsNull()) {
        theResult = new TopoDS_HShape (anEdge);
    }
}

} // namespace

// Converts a point to a vertex when a shape is asked and to a bare Geom_CartesianPoint otherwise.
// There is no curve to hand to IGESGGeom_CurveDrivers_Store, so the transformation and the units
// are applied here.
template <>
void IGESG_Driver<IGESSchema_Point>::Paste (const boost::intrusive_ptr<IGESSchema_Point>& theEntity, IGESGGeom_CurveResult& theResult,
                                            Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    // Wherever a driver makes both checks, finiteness comes first, so that the model range check
    // sees only real numbers.
    if (!IGESGGeom_Helper::IsFinite (theEntity->point)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    if (!IGESGGeom_Helper::ArePointsWithinModel<3> (*theEntity, "point", std::array<std::array<double, 3>, 1> { theEntity->point }, aGen)) {
        return;
    }
    opencascade::handle<Geom_CartesianPoint> aPoint = new Geom_CartesianPoint (IGESGGeom_Helper::ConvertPoint (theEntity->point));
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aPoint), aGen.UnitCoef(), true);
    if (IGESG_DriverContext::KindOf (theContext) == IGESG_DriverContext::Shape) {
        TopoDS_Vertex aVertex;
        // Made after Transform, so both the position and the 1e-7 tolerance are in model units.
        BRep_Builder().MakeVertex (aVertex, aPoint->Pnt(), 1e-7);
        theResult = new TopoDS_HShape (aVertex);
    } else {
        theResult = aPoint;
    }
}

// Builds the segment as an infinite line trimmed to [0, length]. The direction is a unit vector,
// so the parameter is the distance from the start point: from (0, 0, 0) to (3, 4, 0) the range is
// [0, 5], before units are applied.
template <>
void IGESG_Driver<IGESSchema_Line>::Paste (const boost::intrusive_ptr<IGESSchema_Line>& theEntity, IGESGGeom_CurveResult& theResult,
                                           Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    const std::array<double, 3>& aP = theEntity->startPoint;
    const std::array<double, 3>& aQ = theEntity->endPoint;
    if (!IGESGGeom_Helper::IsFinite (aP) || !IGESGGeom_Helper::IsFinite (aQ)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    if (!IGESGGeom_Helper::ArePointsWithinModel<3> (*theEntity, "start point", std::array<std::array<double, 3>, 1> { aP }, aGen)
        || !IGESGGeom_Helper::ArePointsWithinModel<3> (*theEntity, "end point", std::array<std::array<double, 3>, 1> { aQ }, aGen)) {
        return;
    }
    const gp_Pnt aStart = IGESGGeom_Helper::ConvertPoint (aP);
    const gp_Pnt anEnd = IGESGGeom_Helper::ConvertPoint (aQ);
    IGESGGeom_CurveDrivers_Store (
        theEntity, theResult, theContext,
        [&]() -> opencascade::handle<Geom_Curve> {
            const double aLength = aStart.Distance (anEnd);
            // gp_Dir raises an exception on a zero vector, so a degenerate line has to leave
            // before the direction is constructed.
            if (aLength < 1e-12) {
                aGen.AddFail (theEntity, "Line has zero length");
                return nullptr;
            }
            return new Geom_TrimmedCurve (new Geom_Line (aStart, gp_Dir (gp_Vec (aStart, anEnd))), 0., aLength);
        },
        [&]() -> opencascade::handle<Geom2d_Curve> {
            // Z is dropped and the length measured again without it. A line from (0, 0, 0) to (0,
            // 0, 5) has length 5 as a 3D curve but none here, and is refused.
            const gp_Pnt2d aStart2d (aP[0], aP[1]);
            const gp_Pnt2d anEnd2d (aQ[0], aQ[1]);
            const double   aLength = aStart2d.Distance (anEnd2d);
            if (aLength < 1e-12) {
                aGen.AddFail (theEntity, "Line has zero length");
                return nullptr;
            }
            return new Geom2d_TrimmedCurve (new Geom2d_Line (aStart2d, gp_Dir2d (gp_Vec2d (aStart2d, anEnd2d))), 0., aLength);
        });
}

// Builds an arc that runs counterclockwise from the start point to the end point in the plane Z =
// zDisplacement. The radius comes from the start point alone. The end point gives only an angle,
// so one slightly off the circle is in effect moved onto it along its radius.
template <>
void IGESG_Driver<IGESSchema_CircularArc>::Paste (const boost::intrusive_ptr<IGESSchema_CircularArc>& theEntity,
                                                  IGESGGeom_CurveResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    const std::array<double, 2>& aC = theEntity->center;
    const std::array<double, 2>& aS = theEntity->startPoint;
    const std::array<double, 2>& aE = theEntity->endPoint;
    if (!IGESGGeom_CurveDrivers_IsFinite ({ aC[0], aC[1], aS[0], aS[1], aE[0], aE[1], theEntity->zDisplacement })) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // zDisplacement is tested once, with the centre, because the other two points lie in the same
    // plane.
    if (!IGESGGeom_Helper::IsWithinModel (*theEntity, "centre", { aC[0], aC[1], theEntity->zDisplacement }, aGen)
        || !IGESGGeom_Helper::IsWithinModel (*theEntity, "start point", { aS[0], aS[1] }, aGen)
        || !IGESGGeom_Helper::IsWithinModel (*theEntity, "end point", { aE[0], aE[1] }, aGen)) {
        return;
    }
    const double aRadius = std::hypot (aS[0] - aC[0], aS[1] - aC[1]);
    if (aRadius < 1e-12) {
        aGen.AddFail (theEntity, "Circle has zero radius");
        return;
    }
    // atan2 gives angles from -pi to pi. The start is moved into one positive turn, and the end is
    // then raised by full turns until it is past the start, since the arc has to run towards
    // growing parameters. For a start at 270 degrees and an end at 90, the raw values -90 and 90
    // become 270 and 450, a half turn.
    double aFirst = std::atan2 (aS[1] - aC[1], aS[0] - aC[0]);
    double aLast = std::atan2 (aE[1] - aC[1], aE[0] - aC[0]);
    if (aFirst < 0.) {
        aFirst += 2. * M_PI;
    }
    while (aLast <= aFirst + 1e-12) {
        aLast += 2. * M_PI;
    }
    // Start and end on one point: the full circle.
    if (std::hypot (aS[0] - aE[0], aS[1] - aE[1]) < 1e-9 * std::max (1., aRadius)) {
        aLast = aFirst + 2. * M_PI;
    }
    IGESGGeom_CurveDrivers_Store (
        theEntity, theResult, theContext,
        [&]() -> opencascade::handle<Geom_Curve> {
            // The X direction is fixed to (1, 0, 0) so that parameter 0 of the circle lies where
            // atan2 counts from. Another direction would turn the arc about its centre.
            const gp_Ax2 anAxis (gp_Pnt (aC[0], aC[1], theEntity->zDisplacement), gp_Dir (0., 0., 1.), gp_Dir (1., 0., 0.));
            return new Geom_TrimmedCurve (new Geom_Circle (anAxis, aRadius), aFirst, aLast);
        },
        [&]() -> opencascade::handle<Geom2d_Curve> {
            // The second direction (0, 1) makes the parameter grow counterclockwise, as it does in
            // the 3D frame, so both builders can share aFirst and aLast.
            const gp_Ax22d anAxis (gp_Pnt2d (aC[0], aC[1]), gp_Dir2d (1., 0.), gp_Dir2d (0., 1.));
            return new Geom2d_TrimmedCurve (new Geom2d_Circle (anAxis, aRadius), aFirst, aLast);
        });
}

// Checks the whole definition first, then builds the curve and cuts it to the parameter range.
// Weights count only if there is one per control point and they are not all equal; otherwise a
// polynomial curve is built, which for equal weights is the same curve.
template <>
void IGESG_Driver<IGESSchema_BSplineCurve>::Paste (const boost::intrusive_ptr<IGESSchema_BSplineCurve>& theEntity,
                                                   IGESGGeom_CurveResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&      aGen = *theContext.Generator();
    const IGESSchema_BSplineCurve& aSpline = *theEntity;
    const size_t           aPoleCount = aSpline.controlPoints.size();
    const int              aDegree = aSpline.degree;
    // The flat knot vector has to hold poles + degree + 1 values: a degree 2 curve with 3 control
    // points needs 6.
    if (aDegree < 1 || aPoleCount < 2 || aSpline.knots.size() != aPoleCount + static_cast<size_t> (aDegree) + 1) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    bool isRational = false;
    if (aSpline.weights.size() == aPoleCount) {
        for (double aWeight : aSpline.weights) {
            // Written as a negated comparison so that NaN, which compares false with everything,
            // is refused along with zero and negative weights.
            if (!(aWeight > 0.) || !std::isfinite (aWeight)) {
                aGen.AddFail (theEntity, "Invalid data");
                return;
            }
            // Each weight is compared with the first, relative to its size, so 2, 2, 2 counts as
            // not rational.
            isRational = isRational || std::fabs (aWeight - aSpline.weights.front()) > 1e-15 * std::fabs (aSpline.weights.front());
        }
    }
    for (const std::array<double, 3>& aPole : aSpline.controlPoints) {
        if (!IGESGGeom_Helper::IsFinite (aPole)) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
    }
    if (!IGESGGeom_Helper::ArePointsWithinModel<3> (*theEntity, "control point", aSpline.controlPoints, aGen)) {
        return;
    }
    // Copies in the vector type that Algo_MakeBSplineHelper works with; the arrays of the entity
    // stay as read.
    Algo_MakeBSplineHelper::RealVector aFlat (aSpline.knots.begin(), aSpline.knots.end());
    Algo_MakeBSplineHelper::RealVector aWeights (aSpline.weights.begin(), aSpline.weights.end());
    for (double aKnot : aFlat) {
        if (!std::isfinite (aKnot)) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
    }
    // Weights of the wrong count skip the range check because they are not used for the curve
    // either.
    if (!IGESGGeom_Helper::AreParametersWithinModel (*theEntity, "knot", aFlat, aGen) || !IGESGGeom_Helper::AreKnotsInOrder (*theEntity, aFlat, aGen)
        || (aWeights.size() == aPoleCount && !IGESGGeom_Helper::AreParametersWithinModel (*theEntity, "weight", aWeights, aGen))) {
        return;
    }
    const double aStart = aSpline.parameterRange[0];
    const double anEnd = aSpline.parameterRange[1];
    // The parameter range only ever trims inside the knot range.
    auto aTrim = [&] (double theFirst, double theLast, double& theFrom, double& theTo) {
        theFrom = theFirst;
        theTo = theLast;
        if (std::isfinite (aStart) && std::isfinite (anEnd) && anEnd > aStart) {
            theFrom = std::max (theFirst, aStart);
            theTo = std::min (theLast, anEnd);
        }
        return theTo - theFrom > 1e-12 * std::max (1., std::fabs (theLast - theFirst));
    };
    IGESGGeom_CurveDrivers_Store (
        theEntity, theResult, theContext,
        [&]() -> opencascade::handle<Geom_Curve> {
            Algo_MakeBSplineHelper::PntVector aPoles;
            aPoles.reserve (aPoleCount);
            for (const std::array<double, 3>& aPole : aSpline.controlPoints) {
                aPoles.push_back (IGESGGeom_Helper::ConvertPoint (aPole));
            }
            Algo_MakeBSplineHelper::ErrorType anError;
            // This overload takes the flat knots directly, while the one used by the 2D builder
            // wants distinct knots with multiplicities.
            opencascade::handle<Geom_BSplineCurve> aCurve =
                Algo_MakeBSplineHelper::MakeBSpline (aDegree, aPoles, isRational ? &aWeights : nullptr, aFlat, -1., &anError);
            if (aCurve.IsNull()) {
                // The helper's own text is passed on when it gives one; the general message covers
                // an empty text.
                aGen.AddFail (theEntity, anError.empty() ? "Invalid data" : anError.c_str());
                return nullptr;
            }
            double aFrom, aTo;
            if (!aTrim (aCurve->FirstParameter(), aCurve->LastParameter(), aFrom, aTo)) {
                return aCurve;
            }
            // A range that matches the knot range within 1e-12 cuts nothing, so the curve keeps
            // its poles and knots as built.
            if (aFrom > aCurve->FirstParameter() + 1e-12 || aTo < aCurve->LastParameter() - 1e-12) {
                // Segment rewrites the curve in place. A periodic curve is not rewritten but
                // wrapped, and stays whole as the basis of the trimmed curve.
                if (aCurve->IsPeriodic()) {
                    return new Geom_TrimmedCurve (aCurve, aFrom, aTo);
                }
                aCurve->Segment (aFrom, aTo);
            }
            return aCurve;
        },
        [&]() -> opencascade::handle<Geom2d_Curve> {
            Algo_MakeBSplineHelper::Pnt2dVector aPoles;
            aPoles.reserve (aPoleCount);
            for (const std::array<double, 3>& aPole : aSpline.controlPoints) {
                aPoles.push_back (gp_Pnt2d (aPole[0], aPole[1]));
            }
            Algo_MakeBSplineHelper::RealVector aKnots;
            Algo_MakeBSplineHelper::IntVector  aMults;
            // Splits the flat vector: 0, 0, 0, 1, 1, 1 becomes knots 0, 1 with multiplicities 3,
            // 3.
            Algo_MakeBSplineHelper::FlatArrayToMults (aFlat, aKnots, aMults);
            Algo_MakeBSplineHelper::ErrorType anError;
            opencascade::handle<Geom2d_BSplineCurve> aCurve = Algo_MakeBSplineHelper::MakeBSpline (
                aDegree, aPoles, isRational ? &aWeights : nullptr, aKnots, aMults, -1., &anError);
            if (aCurve.IsNull()) {
                aGen.AddFail (theEntity, anError.empty() ? "Invalid data" : anError.c_str());
                return nullptr;
            }
            double aFrom, aTo;
            // The two tests of the 3D builder in one condition. aTrim has to come first because it
            // sets aFrom and aTo.
            if (aTrim (aCurve->FirstParameter(), aCurve->LastParameter(), aFrom, aTo)
                && (aFrom > aCurve->FirstParameter() + 1e-12 || aTo < aCurve->LastParameter() - 1e-12)) {
                if (aCurve->IsPeriodic()) {
                    return new Geom2d_TrimmedCurve (aCurve, aFrom, aTo);
                }
                aCurve->Segment (aFrom, aTo);
            }
            return aCurve;
        });
}

// Forms 11 to 13 become a polyline, built as a degree 1 B-spline through the points. Other forms
// are taken as loose points and end up as a compound of vertices.
template <>
void IGESG_Driver<IGESSchema_CopiousData>::Paste (const boost::intrusive_ptr<IGESSchema_CopiousData>& theEntity,
                                                  IGESGGeom_CurveResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&              aGen = *theContext.Generator();
    const IGESSchema_CopiousData&  aData = *theEntity;
    const size_t                   aStride = aData.interpretationFlag == 1 ? 2 : 3;
    const double                   aZ = aData.commonZ ? *aData.commonZ : 0.;
    std::vector<gp_Pnt>            aPoints;
    // The condition leaves out an incomplete last group: with a stride of 2, five values give two
    // points.
    for (size_t i = 0; i + aStride <= aData.coordinates.size(); i += aStride) {
        const double x = aData.coordinates[i];
        const double y = aData.coordinates[i + 1];
        // Pairs carry no Z, so they all take commonZ, or 0 when it is absent.
        const double z = aStride == 3 ? aData.coordinates[i + 2] : aZ;
        if (!IGESGGeom_CurveDrivers_IsFinite ({ x, y, z })) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
        if (!IGESGGeom_Helper::IsWithinModel (*theEntity, "point", { x, y, z }, aGen)) {
            return;
        }
        aPoints.emplace_back (x, y, z);
    }
    const bool isPolyline = aData.formNumber >= 11 && aData.formNumber <= 13;
    if (!isPolyline) {
        // A set of points: only a shape.
        if (aPoints.empty() || IGESG_DriverContext::KindOf (theContext) != IGESG_DriverContext::Shape) {
            return;
        }
        gp_Trsf aTrsf;
        // This branch does not go through IGESGGeom_CurveDrivers_Store, so matrix and unit
        // coefficient are combined into one transformation and applied point by point. aTrsf is
        // used only when ConvertTrsf returns true.
        const bool isMoved = IGESBase_TransformHelper::ConvertTrsf (*theEntity, aGen.UnitCoef(), aTrsf, true);
        TopoDS_Compound aCompound;
        BRep_Builder    aBuilder;
        aBuilder.MakeCompound (aCompound);
        for (const gp_Pnt& aPoint : aPoints) {
            TopoDS_Vertex aVertex;
            aBuilder.MakeVertex (aVertex, isMoved ? aPoint.Transformed (aTrsf) : aPoint, 1e-7);
            aBuilder.Add (aCompound, aVertex);
        }
        theResult = new TopoDS_HShape (aCompound);
        return;
    }
    // Repeated points make no segment.
    std::vector<gp_Pnt> aPolyline;
    for (const gp_Pnt& aPoint : aPoints) {
        // Compares with the last point kept, so a run of equal points shrinks to one. Only
        // neighbours are compared: a closed polyline keeps its last point although it equals the
        // first.
        if (aPolyline.empty() || aPolyline.back().Distance (aPoint) > 1e-12) {
            aPolyline.push_back (aPoint);
        }
    }
    if (aPolyline.size() < 2) {
        aGen.AddFail (theEntity, "Not enough points to build a polyline");
        return;
    }
    const size_t aCount = aPolyline.size();
    Algo_MakeBSplineHelper::RealVector aKnots (aCount);
    // Each knot is the index of its point, so vertex i lies at parameter i. Multiplicity 2 at the
    // ends clamps the degree 1 curve to its end points. Three points give knots 0, 1, 2 with
    // multiplicities 2, 1, 2, whose sum 5 is poles + degree + 1.
    Algo_MakeBSplineHelper::IntVector  aMults (aCount, 1);
    for (size_t i = 0; i < aCount; ++i) {
        aKnots[i] = static_cast<double> (i);
    }
    aMults.front() = aMults.back() = 2;
    IGESGGeom_CurveDrivers_Store (
        theEntity, theResult, theContext,
        [&]() -> opencascade::handle<Geom_Curve> {
            Algo_MakeBSplineHelper::PntVector aPoles (aPolyline.begin(), aPolyline.end());
            return Algo_MakeBSplineHelper::MakeBSpline (1, aPoles, nullptr, aKnots, aMults, -1., nullptr);
        },
        [&]() -> opencascade::handle<Geom2d_Curve> {
            Algo_MakeBSplineHelper::Pnt2dVector aPoles;
            for (const gp_Pnt& aPoint : aPolyline) {
                aPoles.emplace_back (aPoint.X(), aPoint.Y());
            }
            return Algo_MakeBSplineHelper::MakeBSpline (1, aPoles, nullptr, aKnots, aMults, -1., nullptr);
        });
}

// Converts the segments one by one and returns them in order, as an array of curves for either
// geometry kind or as one shape made from that array. A segment that fails costs only a warning;
// the composite fails when no segment is left.
template <>
void IGESG_Driver<IGESSchema_CompositeCurve>::Paste (const boost::intrusive_ptr<IGESSchema_CompositeCurve>& theEntity,
                                                     IGESGGeom_CurveResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    const int         aKind = IGESG_DriverContext::KindOf (theContext);
    // For a shape the segments are still converted as 3D curves, not as edges, so that the
    // composite's own transformation can act on the curves before WrapWithShape builds the
    // topology.
    const int         aSegmentKind = aKind == IGESG_DriverContext::Geometry2d ? IGESG_DriverContext::Geometry2d : IGESG_DriverContext::Geometry3d;
    std::vector<opencascade::handle<Standard_Transient>> aCurves;
    for (size_t i = 0; i < theEntity->curves.size(); ++i) {
        const IGESSchema_EntityPtr& aSegment = theEntity->curves[i];
        // Null references, types not allowed in a composite curve and points are passed over
        // without a message.
        if (!aSegment || !IGESBase_EntityHelper::IsValidCompositeCurveSegment (aSegment->EntityTypeNumber())
            || IGESBase_EntityHelper::IsPoint (aSegment->EntityTypeNumber())) {
            continue;
        }
        IGESGGeom_CurveResult             aResult;
        boost::intrusive_ptr<Base_Binder> aBinder;
        if (IGESGTopo_TopoEntityDriverHelper::Convert (aSegment, aGen, aSegmentKind, aResult, aBinder, true)) {
            aCurves.push_back (aResult);
        } else {
            // The index counts from 0 over the entity's whole list, including entries that were
            // passed over.
            const std::string aText = "Failed to convert segment " + std::to_string (i);
            aGen.AddWarning (theEntity, aText.c_str());
        }
    }
    if (aCurves.empty()) {
        aGen.AddFail (theEntity, "Composite curve has no convertible segments");
        return;
    }
    // The OCCT array counts from 1, aCurves from 0. Segments that were passed over or failed take
    // no slot: if the second of three fails, the third goes to slot 2.
    opencascade::handle<TColStd_HArray1OfTransient> anArray = new TColStd_HArray1OfTransient (1, static_cast<int> (aCurves.size()));
    for (size_t i = 0; i < aCurves.size(); ++i) {
        anArray->SetValue (static_cast<int> (i) + 1, aCurves[i]);
    }
    if (aKind == IGESG_DriverContext::Geometry2d) {
        for (int i = anArray->Lower(); i <= anArray->Upper(); ++i) {
            if (const BaseGGeom_PCurve* aPCurve = dynamic_cast<const BaseGGeom_PCurve*> (anArray->Value (i).get())) {
                // The curve belongs to the segment's own result, and Transform works in place. The
                // copy keeps the composite's matrix from changing that result.
                opencascade::handle<Geom2d_Curve> aCopy = opencascade::handle<Geom2d_Curve>::DownCast (aPCurve->Curve()->Copy());
                IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom2d_Geometry> (aCopy));
                anArray->SetValue (i, new BaseGGeom_PCurve (aCopy));
            }
        }
        theResult = anArray;
        return;
    }
    // Runs after the segments were converted, so the composite's matrix acts on top of whatever
    // each segment's own driver applied.
    IGESBase_TransformHelper::Transform (*theEntity, anArray, aGen.UnitCoef());
    if (aKind == IGESG_DriverContext::Geometry3d) {
        theResult = anArray;
        return;
    }
    const TopoDS_Shape aWire = IGESGTopo_TopoEntityDriverHelper::WrapWithShape (anArray);
    if (!aWire.IsNull()) {
        theResult = new TopoDS_HShape (aWire);
    }
}

namespace {

//! The parent conic of a conic arc: its class (0 ellipse, 1 hyperbola,
//! 2 parabola, -1 none), centre or vertex, X direction and radii (minor
//! and major; for a parabola twice the focal length, twice).
struct IGESGGeom_Conic
{
    // Stays -1 unless the coefficients pass one of the class tests; the caller refuses a negative
    // class.
    int    Class = -1;
    // For a hyperbola R2 is the half axis through the vertices and R1 the other one, whichever of
    // them is larger.
    double X = 0., Y = 0., DX = 1., DY = 0., R1 = 0., R2 = 0.;
};

// Reduces A x^2 + B x y + C y^2 + D x + E y + F = 0 to its principal axes. Two determinants and
// the trace pick the class, then a rotation by aTheta removes the x y term. A parabola has no
// centre, so it is worked out apart and returns early.
IGESGGeom_Conic IGESGGeom_CurveDrivers_Conic (const IGESSchema_ConicArc& theArc)
{
    const double A = theArc.coefficients[0], B = theArc.coefficients[1], C = theArc.coefficients[2];
    const double D = theArc.coefficients[3], E = theArc.coefficients[4], F = theArc.coefficients[5];
    const double anEps = 1e-7;
    IGESGGeom_Conic aConic;
    // aQ2 is the determinant of the quadratic part, aQ1 that of the full symmetric 3x3 matrix, in
    // which B, D and E stand halved. aQ1 is zero when the conic degenerates, for example into two
    // lines.
    const double aQ2 = A * C - B * B / 4.;
    const double aQ1 = A * C * F + B * D * E / 4. - A * E * E / 4. - C * D * D / 4. - F * B * B / 4.;
    // An ellipse has real points only if aQ1 and the trace A + C differ in sign. For x^2 + y^2 - 4
    // = 0, aQ2 is 1, aQ1 is -4 and the trace 2, so it is accepted. With + 4 instead, no point
    // satisfies the equation and the class stays -1.
    if (aQ2 > 0. && (A + C) * aQ1 < 0.) {
        aConic.Class = 0;
    } else if (aQ2 < 0.) {
        aConic.Class = std::fabs (aQ1) > anEps ? 1 : -1;
    } else if (std::fabs (aQ2) <= anEps) {
        aConic.Class = std::fabs (aQ1) > anEps ? 2 : -1;
    }
    if (aConic.Class == 2) {
        // Changing the sign of the whole equation leaves the curve as it is but makes aLambda, the
        // one non-zero eigenvalue, positive. aTheta points along the larger eigenvalue, so only
        // then does it pick the right axis.
        const double aSign = A + C < 0. ? -1. : 1.;
        const double a = A * aSign, b = B * aSign, c = C * aSign, d = D * aSign / 2., e = E * aSign / 2., f = F * aSign;
        const double aTheta = (b == 0. && a == c) ? 0. : 0.5 * std::atan2 (b, a - c);
        const double cs = std::cos (aTheta), sn = std::sin (aTheta);
        const double aLambda = a + c;
        // In the rotated frame the equation is aLambda x^2 + 2 d1 x + 2 e1 y + f = 0, as d and e
        // were halved above.
        const double d1 = d * cs + e * sn;
        const double e1 = -d * sn + e * cs;
        // With e1 at zero no y term is left, and the equation describes parallel lines at best.
        // The test also keeps zero out of the divisions below.
        if (std::fabs (aLambda) < 1e-300 || std::fabs (e1) < 1e-300) {
            aConic.Class = -1;
            return aConic;
        }
        // Completing the square in x gives the vertex in the rotated frame; the two lines after
        // that turn it back into file coordinates.
        const double x1 = -d1 / aLambda;
        const double y1 = (d1 * d1 / aLambda - f) / (2. * e1);
        aConic.X = x1 * cs - y1 * sn;
        aConic.Y = x1 * sn + y1 * cs;
        // Seen from the vertex the parabola is x^2 = k y, so its focal length is |k| / 4, and the
        // sign of k tells which way it opens along the rotated Y axis. For y = x^2, that is A = 1
        // and E = -1, e1 is -0.5 and k is 1: it opens along (0, 1) with R1 = R2 = 0.5, twice the
        // focal length 0.25.
        const double k = -2. * e1 / aLambda;
        aConic.DX = k > 0. ? -sn : sn;
        aConic.DY = k > 0. ? cs : -cs;
        aConic.R1 = aConic.R2 = std::fabs (k) / 2.;
        return aConic;
    }
    const double b = B / 2., d = D / 2., e = E / 2.;
    const double aTheta = (B == 0. && A == C) ? 0. : 0.5 * std::atan2 (B, A - C);
    const double cs = std::cos (aTheta), sn = std::sin (aTheta);
    // R is the difference of the two eigenvalues. aLambda1, the larger, belongs to the direction
    // (cs, sn) and aLambda2 to (-sn, cs).
    const double R = std::sqrt ((A - C) * (A - C) + B * B);
    const double aLambda1 = (A + C + R) / 2., aLambda2 = (A + C - R) / 2.;
    // The centre and the squared half axes divide by these three values.
    if (std::fabs (aQ2) < 1e-300 || std::fabs (aLambda1) < 1e-300 || std::fabs (aLambda2) < 1e-300) {
        aConic.Class = -1;
        return aConic;
    }
    // The centre is where both partial derivatives vanish: A x + b y + d = 0 and b x + C y + e =
    // 0, solved here by determinants.
    aConic.X = (b * e - C * d) / aQ2;
    aConic.Y = (b * d - A * e) / aQ2;
    // About the centre and along the rotated axes the curve is u^2 / G + v^2 / H = 1. G and H are
    // therefore squared half axes, and a negative one marks the axis on which a hyperbola has no
    // vertices.
    const double G = -aQ1 / (aLambda1 * aQ2);
    const double H = -aQ1 / (aLambda2 * aQ2);
    if (aConic.Class == 0) {
        // The X direction has to follow the longer axis. For x^2 + 4 y^2 - 4 = 0, aTheta is 90
        // degrees, the eigenvalues are 4 and 1, aQ2 is 4 and aQ1 is -16, so G = 1 and H = 4. The
        // second branch gives a major radius of 2 along (-1, 0), flipped to (1, 0) at the end, and
        // a minor radius of 1.
        if (G >= H) {
            aConic.DX = cs, aConic.DY = sn, aConic.R2 = std::sqrt (G), aConic.R1 = std::sqrt (H);
        } else {
            aConic.DX = -sn, aConic.DY = cs, aConic.R2 = std::sqrt (H), aConic.R1 = std::sqrt (G);
        }
    } else if (G > 0.) {
        // G and H differ in sign for a hyperbola, and the X direction goes with the positive one.
        // For x y - 1 = 0 the angle is 45 degrees, G = 2 and H = -2, so both radii are the square
        // root of 2, the distance from the centre to the vertex (1, 1).
        aConic.DX = cs, aConic.DY = sn, aConic.R2 = std::sqrt (G), aConic.R1 = std::sqrt (-H);
    } else {
        aConic.DX = -sn, aConic.DY = cs, aConic.R2 = std::sqrt (H), aConic.R1 = std::sqrt (-G);
    }
    // Both directions of an axis describe the same ellipse, and this choice fixes where its
    // parameter 0 lies. The parabola has returned before this step, since its direction tells
    // which way it opens.
    if (aConic.DX < 0. || (aConic.DX == 0. && aConic.DY < 0.)) {
        aConic.DX = -aConic.DX;
        aConic.DY = -aConic.DY;
    }
    return aConic;
}

} // namespace

// Finds the parent conic from the coefficients, then the parameters of the start and end points on
// it, and trims the conic between them. On a parabola or hyperbola the end must have the larger
// parameter, while on an ellipse a full turn can be added to bring the two into order.
template <>
void IGESG_Driver<IGESSchema_ConicArc>::Paste (const boost::intrusive_ptr<IGESSchema_ConicArc>& theEntity, IGESGGeom_CurveResult& theResult,
                                               Base_GDriverContext& theContext)
{
    Base_GeneratorV2&           aGen = *theContext.Generator();
    const IGESSchema_ConicArc&  anArc = *theEntity;
    const std::array<double, 6>& aK = anArc.coefficients;
    if (!IGESGGeom_CurveDrivers_IsFinite ({ aK[0], aK[1], aK[2], aK[3], aK[4], aK[5], anArc.zDisplacement, anArc.startPoint[0],
                                            anArc.startPoint[1], anArc.endPoint[0], anArc.endPoint[1] })) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    if (!IGESGGeom_Helper::IsWithinModel (*theEntity, "start point", { anArc.startPoint[0], anArc.startPoint[1], anArc.zDisplacement }, aGen)
        || !IGESGGeom_Helper::IsWithinModel (*theEntity, "end point", { anArc.endPoint[0], anArc.endPoint[1] }, aGen)) {
        return;
    }
    const IGESGGeom_Conic aConic = IGESGGeom_CurveDrivers_Conic (anArc);
    // The numbers are tested besides the class because a square root of a negative value gives NaN
    // and an overflow gives infinity. Radii of 1e-12 or less are refused too.
    const bool            isUsable = aConic.Class >= 0 && std::isfinite (aConic.X) && std::isfinite (aConic.Y) && std::isfinite (aConic.R1)
                          && std::isfinite (aConic.R2) && aConic.R2 > 1e-12 && aConic.R1 > 1e-12
                          && std::hypot (aConic.DX, aConic.DY) > 1e-12;
    if (!isUsable) {
        aGen.AddFail (theEntity, "Conic coefficients define no ellipse, hyperbola or parabola");
        return;
    }
    const double aNorm = std::hypot (aConic.DX, aConic.DY);
    const gp_Dir2d aXDir2d (aConic.DX / aNorm, aConic.DY / aNorm);
    const gp_Pnt2d aStart (anArc.startPoint[0], anArc.startPoint[1]);
    const gp_Pnt2d anEnd (anArc.endPoint[0], anArc.endPoint[1]);
    // The Y direction is X turned by 90 degrees counterclockwise. The 3D frame below has the same
    // X direction and the normal (0, 0, 1), so parameters found in this 2D frame hold for both
    // builders.
    const gp_Ax22d aFrame2d (gp_Pnt2d (aConic.X, aConic.Y), aXDir2d, gp_Dir2d (-aXDir2d.Y(), aXDir2d.X()));
    // The parameters of the two points on the conic, in order; false when
    // the end comes before the start on an open conic.
    auto aRange = [&] (double& theFirst, double& theLast, bool& theIsWhole) {
        theIsWhole = false;
        if (aConic.Class == 1) {
            // OCCT takes the major radius first, so R2 goes before R1 here and in the constructors
            // below.
            const gp_Hypr2d aHyperbola (aFrame2d, aConic.R2, aConic.R1);
            theFirst = ElCLib::Parameter (aHyperbola, aStart);
            theLast = ElCLib::Parameter (aHyperbola, anEnd);
        } else if (aConic.Class == 2) {
            // R2 holds twice the focal length, while OCCT wants the focal length itself.
            const gp_Parab2d aParabola (aFrame2d, aConic.R2 / 2.);
            theFirst = ElCLib::Parameter (aParabola, aStart);
            theLast = ElCLib::Parameter (aParabola, anEnd);
        } else {
            const gp_Elips2d anEllipse (aFrame2d, aConic.R2, aConic.R1);
            theFirst = ElCLib::Parameter (anEllipse, aStart);
            theLast = ElCLib::Parameter (anEllipse, anEnd);
            // Brings the start into one turn and the end after it. On an ellipse with radii 2 and
            // 1 along X and Y, start (0, 1) and end (2, 0) have the parameters 90 and 0 degrees,
            // which become 90 and 360.
            ElCLib::AdjustPeriodic (0., 2. * M_PI, 1e-9, theFirst, theLast);
            const double aSweep = std::fabs (theLast - theFirst);
            // Only a full turn that starts at parameter 0 may use the untrimmed ellipse, whose own
            // range starts there. A full turn from elsewhere stays a trimmed curve and so keeps
            // its start point.
            theIsWhole = std::fabs (theFirst) < 1e-9 && (aSweep < 1e-9 || std::fabs (aSweep - 2. * M_PI) < 1e-9);
            return true;
        }
        if (theLast <= theFirst) {
            aGen.AddFail (theEntity, "Cannot select the branch of the parent conic curve");
            return false;
        }
        return true;
    };
    IGESGGeom_CurveDrivers_Store (
        theEntity, theResult, theContext,
        [&]() -> opencascade::handle<Geom_Curve> {
            double aFirst = 0., aLast = 0.;
            bool   isWhole = false;
            // aRange has already reported the failure; the null curve makes the store step end
            // without a result.
            if (!aRange (aFirst, aLast, isWhole)) {
                return nullptr;
            }
            const gp_Ax2 aFrame (gp_Pnt (aConic.X, aConic.Y, anArc.zDisplacement), gp_Dir (0., 0., 1.), gp_Dir (aXDir2d.X(), aXDir2d.Y(), 0.));
            opencascade::handle<Geom_Curve> aCurve;
            if (aConic.Class == 1) {
                aCurve = new Geom_Hyperbola (aFrame, aConic.R2, aConic.R1);
            } else if (aConic.Class == 2) {
                aCurve = new Geom_Parabola (aFrame, aConic.R2 / 2.);
            } else {
                aCurve = new Geom_Ellipse (aFrame, aConic.R2, aConic.R1);
            }
            return isWhole ? aCurve : opencascade::handle<Geom_Curve> (new Geom_TrimmedCurve (aCurve, aFirst, aLast));
        },
        [&]() -> opencascade::handle<Geom2d_Curve> {
            double aFirst = 0., aLast = 0.;
            bool   isWhole = false;
            if (!aRange (aFirst, aLast, isWhole)) {
                return nullptr;
            }
            opencascade::handle<Geom2d_Curve> aCurve;
            if (aConic.Class == 1) {
                aCurve = new Geom2d_Hyperbola (aFrame2d, aConic.R2, aConic.R1);
            } else if (aConic.Class == 2) {
                aCurve = new Geom2d_Parabola (aFrame2d, aConic.R2 / 2.);
            } else {
                aCurve = new Geom2d_Ellipse (aFrame2d, aConic.R2, aConic.R1);
            }
            return isWhole ? aCurve : opencascade::handle<Geom2d_Curve> (new Geom2d_TrimmedCurve (aCurve, aFirst, aLast));
        });
}

// Turns a piecewise polynomial curve into one B-spline: the coefficients of each segment become
// Bezier poles, and the segments are chained through shared joint poles. A defect found on the way
// leaves aBSpline null and is reported by the one message below.
template <>
void IGESG_Driver<IGESSchema_SplineCurve>::Paste (const boost::intrusive_ptr<IGESSchema_SplineCurve>& theEntity,
                                                  IGESGGeom_CurveResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&             aGen = *theContext.Generator();
    const IGESSchema_SplineCurve& aSpline = *theEntity;
    // n break points bound n - 1 segments. The size is unsigned, so an empty list must not reach
    // the subtraction.
    const size_t                  aSegments = aSpline.breakPoints.size() > 0 ? aSpline.breakPoints.size() - 1 : 0;
    // Types below 4 serve as the degree themselves, and higher types are cubic. Coefficients above
    // the degree are not read.
    const int                     aDegree = aSpline.splineType < 4 ? aSpline.splineType : 3;
    opencascade::handle<Geom_BSplineCurve> aBSpline;
    if (aSegments >= 1 && aSpline.splineType >= 1 && aSpline.xCoefficients.size() >= aSegments && aSpline.yCoefficients.size() >= aSegments
        && aSpline.zCoefficients.size() >= aSegments) {
        Algo_MakeBSplineHelper::PntVector  aPoles;
        Algo_MakeBSplineHelper::RealVector aKnots (aSpline.breakPoints.begin(), aSpline.breakPoints.end());
        // Interior multiplicity equal to the degree lets neighbouring segments share one pole, and
        // degree + 1 at the ends clamps the curve. Two cubic segments give multiplicities 4, 3, 4
        // and 7 poles, and 11 = 7 + 3 + 1.
        Algo_MakeBSplineHelper::IntVector  aMults (aKnots.size(), aDegree);
        aMults.front() = aMults.back() = aDegree + 1;
        bool isFinite = true;
        for (double aKnot : aKnots) {
            isFinite = isFinite && std::isfinite (aKnot);
        }
        for (size_t i = 0; i < aSegments && isFinite; ++i) {
            const double h = aKnots[i + 1] - aKnots[i];
            TColgp_Array1OfPnt   aCoefficients (1, aDegree + 1);
            TColgp_Array1OfPnt   aBezier (1, aDegree + 1);
            const std::array<double, 4>& aX = aSpline.xCoefficients[i];
            const std::array<double, 4>& aY = aSpline.yCoefficients[i];
            const std::array<double, 4>& aZ = aSpline.zCoefficients[i];
            // The coefficients are taken as powers of the distance from the start of the segment,
            // which runs over [0, h]. Multiplying the j-th one by h^j moves the polynomial to [0,
            // 1] for the Bezier conversion. With h = 2, 1 + 3 t becomes 1 + 6 u, and both end at
            // 7.
            double aPower = 1.;
            for (int j = 0; j <= aDegree; ++j) {
                // A planar spline keeps only its constant Z coefficient; the higher ones count as
                // 0.
                const bool isPlanarZ = aSpline.dimension == 2 && j > 0;
                const gp_Pnt aCoefficient (aX[j] * aPower, aY[j] * aPower, isPlanarZ ? 0. : aZ[j] * aPower);
                isFinite = isFinite && std::isfinite (aCoefficient.X()) && std::isfinite (aCoefficient.Y()) && std::isfinite (aCoefficient.Z());
                aCoefficients.SetValue (j + 1, aCoefficient);
                aPower *= h;
            }
            if (!isFinite) {
                break;
            }
            PLib::CoefficientsPoles (aCoefficients, PLib::NoWeights(), aBezier, PLib::NoWeights());
            // The first pole of each later segment stands for the same joint as the last pole of
            // the one before, so it is not added again.
            for (int j = (i == 0 ? 1 : 2); j <= aDegree + 1; ++j) {
                aPoles.push_back (aBezier (j));
            }
            if (i > 0) {
                // The joint sits just before the aDegree poles added last: after two cubic
                // segments its index is 7 - 3 - 1 = 3. If the two ends are more than 1e-7 apart,
                // it moves to their midpoint, so the curve stays connected. A smaller gap keeps
                // the earlier pole.
                gp_Pnt& aJoint = aPoles[aPoles.size() - aDegree - 1];
                if (aJoint.Distance (aBezier (1)) > 1e-7) {
                    aJoint = gp_Pnt ((aJoint.XYZ() + aBezier (1).XYZ()) / 2.);
                }
            }
        }
        if (isFinite) {
            aBSpline = Algo_MakeBSplineHelper::MakeBSpline (aDegree, aPoles, nullptr, aKnots, aMults, -1., nullptr);
        }
    }
    if (aBSpline.IsNull()) {
        aGen.AddFail (theEntity, "Failed to approximate a parametric spline curve with B-Spline");
        return;
    }
    // Handled here because the matrix has to act on the 3D curve before Z is dropped. The
    // coefficient 1 keeps file units, as for the other 2D curves.
    if (IGESG_DriverContext::KindOf (theContext) == IGESG_DriverContext::Geometry2d) {
        IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aBSpline), 1., true);
        theResult = new BaseGGeom_PCurve (GeomAPI::To2d (aBSpline, gp_Pln (gp::XOY())));
        return;
    }
    // Only 3D curve and shape requests get this far, so the 2D builder is not run and can return
    // null.
    IGESGGeom_CurveDrivers_Store (
        theEntity, theResult, theContext, [&]() -> opencascade::handle<Geom_Curve> { return aBSpline; },
        []() -> opencascade::handle<Geom2d_Curve> { return nullptr; });
}

// Converts the basis curve first and then offsets the result. Only a constant distance is
// accepted, and only a basis that comes out as a single curve.
template <>
void IGESG_Driver<IGESSchema_OffsetCurve>::Paste (const boost::intrusive_ptr<IGESSchema_OffsetCurve>& theEntity,
                                                  IGESGGeom_CurveResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&             aGen = *theContext.Generator();
    const IGESSchema_OffsetCurve& anOffset = *theEntity;
    if (anOffset.distanceFlag != 1) {
        const std::string aText = "Unsupported offset distance flag (" + std::to_string (anOffset.distanceFlag)
                                + ") encountered. Only value of 1 is supported.";
        aGen.AddFail (theEntity, aText.c_str());
        return;
    }
    const bool   is2d = IGESG_DriverContext::KindOf (theContext) == IGESG_DriverContext::Geometry2d;
    const double aDistance = anOffset.distances[0];
    if (!std::isfinite (aDistance)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    IGESGGeom_CurveResult             aBasis;
    boost::intrusive_ptr<Base_Binder> aBinder;
    // A shape request also asks for the basis as a 3D curve, since the offset is built on geometry
    // and the edge is made from it at the end.
    if (!IGESGTopo_TopoEntityDriverHelper::Convert (anOffset.baseCurve, aGen, is2d ? IGESG_DriverContext::Geometry2d : IGESG_DriverContext::Geometry3d,
                                                    aBasis, aBinder, false)) {
        aGen.AddFail (theEntity, "Failed to convert basis curve");
        return;
    }
    if (is2d) {
        const BaseGGeom_PCurve* aCurve = dynamic_cast<const BaseGGeom_PCurve*> (aBasis.get());
        // A composite curve yields an array instead of a curve wrapper, so the cast gives null and
        // the basis is refused.
        if (!aCurve || aCurve->Curve().IsNull()) {
            aGen.AddFail (theEntity, "Failed to convert basis curve to a simple resulting curve");
            return;
        }
        // A C0 curve may have corners, where no single offset direction exists, and the OCCT
        // constructor can raise an exception for it. Testing first turns that into a message.
        if (aCurve->Curve()->Continuity() == GeomAbs_C0) {
            aGen.AddFail (theEntity, "Basis curve is C0-continous");
            return;
        }
        // The distance stays in file units, like the 2D basis. The OCCT offset curve holds a copy
        // of its basis, so the transformation below does not reach the basis result.
        opencascade::handle<Geom2d_Curve> anOffsetCurve = new Geom2d_OffsetCurve (aCurve->Curve(), aDistance, false);
        IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom2d_Geometry> (anOffsetCurve));
        theResult = new BaseGGeom_PCurve (anOffsetCurve);
        return;
    }
    const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (aBasis.get());
    if (!aCurve || aCurve->Curve().IsNull()) {
        aGen.AddFail (theEntity, "Failed to convert basis curve to a simple resulting curve");
        return;
    }
    if (aCurve->Curve()->Continuity() == GeomAbs_C0) {
        aGen.AddFail (theEntity, "Basis curve is C0-continous");
        return;
    }
    const gp_XYZ aNormal (anOffset.planeNormal[0], anOffset.planeNormal[1], anOffset.planeNormal[2]);
    // gp_Dir raises an exception on a zero vector. The limit is on the squared length, so it
    // stands for a length of 1e-7. The 2D branch has returned by now and needs no normal.
    if (!IGESGGeom_Helper::IsFinite (anOffset.planeNormal) || aNormal.SquareModulus() < 1e-14) {
        aGen.AddFail (theEntity, "Null normal vector specified");
        return;
    }
    // The 3D basis comes out in model units, so the distance has to be scaled to match it.
    opencascade::handle<Geom_Curve> anOffsetCurve =
        new Geom_OffsetCurve (aCurve->Curve(), aDistance * aGen.UnitCoef(), gp_Dir (aNormal), false);
    // The curve is in model units already, hence false here, where the drivers that start from
    // file units pass true.
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (anOffsetCurve), aGen.UnitCoef(), false);
    if (IGESG_DriverContext::KindOf (theContext) == IGESG_DriverContext::Geometry3d) {
        theResult = new BaseGGeom_Curve (anOffsetCurve);
        return;
    }
    // The last steps of IGESGGeom_CurveDrivers_Store are repeated here because that function
    // expects a curve in file units.
    const TopoDS_Edge anEdge = IGESGTopo_TopoEntityDriverHelper::CreateEdge (anOffsetCurve, false);
    if (!anEdge.IsNull()) {
        theResult = new TopoDS_HShape (anEdge);
    }
}

} // namespace internal
} // namespace velto
