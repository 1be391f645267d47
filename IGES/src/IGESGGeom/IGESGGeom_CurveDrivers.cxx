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
    Base_GeneratorV2& aGen = *theContext.Generator();
    const int         aKind = IGESG_DriverContext::KindOf (theContext);
    if (aKind == IGESG_DriverContext::Geometry2d) {
        opencascade::handle<Geom2d_Curve> aCurve = theBuild2d();
        if (aCurve.IsNull()) {
            return;
        }
        IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom2d_Geometry> (aCurve));
        theResult = new BaseGGeom_PCurve (aCurve);
        return;
    }
    opencascade::handle<Geom_Curve> aCurve = theBuild3d();
    if (aCurve.IsNull()) {
        return;
    }
    if (IGESBase_TransformHelper::HasRefusedMatrix (*theEntity)) {
        aGen.AddWarning (theEntity, "Transformation matrix is not a rigid motion with uniform scale; it is ignored");
    }
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aCurve), aGen.UnitCoef(), true);
    if (aKind == IGESG_DriverContext::Geometry3d) {
        theResult = new BaseGGeom_Curve (aCurve);
        return;
    }
    const TopoDS_Edge anEdge = IGESGTopo_TopoEntityDriverHelper::CreateEdge (aCurve, false);
    if (!anEdge.IsNull()) {
        theResult = new TopoDS_HShape (anEdge);
    }
}

} // namespace

template <>
void IGESG_Driver<IGESSchema_Point>::Paste (const boost::intrusive_ptr<IGESSchema_Point>& theEntity, IGESGGeom_CurveResult& theResult,
                                            Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!IGESGGeom_Helper::IsFinite (theEntity->point)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    opencascade::handle<Geom_CartesianPoint> aPoint = new Geom_CartesianPoint (IGESGGeom_Helper::ConvertPoint (theEntity->point));
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aPoint), aGen.UnitCoef(), true);
    if (IGESG_DriverContext::KindOf (theContext) == IGESG_DriverContext::Shape) {
        TopoDS_Vertex aVertex;
        BRep_Builder().MakeVertex (aVertex, aPoint->Pnt(), 1e-7);
        theResult = new TopoDS_HShape (aVertex);
    } else {
        theResult = aPoint;
    }
}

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
    const gp_Pnt aStart = IGESGGeom_Helper::ConvertPoint (aP);
    const gp_Pnt anEnd = IGESGGeom_Helper::ConvertPoint (aQ);
    IGESGGeom_CurveDrivers_Store (
        theEntity, theResult, theContext,
        [&]() -> opencascade::handle<Geom_Curve> {
            const double aLength = aStart.Distance (anEnd);
            if (aLength < 1e-12) {
                aGen.AddFail (theEntity, "Line has zero length");
                return nullptr;
            }
            return new Geom_TrimmedCurve (new Geom_Line (aStart, gp_Dir (gp_Vec (aStart, anEnd))), 0., aLength);
        },
        [&]() -> opencascade::handle<Geom2d_Curve> {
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
    const double aRadius = std::hypot (aS[0] - aC[0], aS[1] - aC[1]);
    if (aRadius < 1e-12) {
        aGen.AddFail (theEntity, "Circle has zero radius");
        return;
    }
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
            const gp_Ax2 anAxis (gp_Pnt (aC[0], aC[1], theEntity->zDisplacement), gp_Dir (0., 0., 1.), gp_Dir (1., 0., 0.));
            return new Geom_TrimmedCurve (new Geom_Circle (anAxis, aRadius), aFirst, aLast);
        },
        [&]() -> opencascade::handle<Geom2d_Curve> {
            const gp_Ax22d anAxis (gp_Pnt2d (aC[0], aC[1]), gp_Dir2d (1., 0.), gp_Dir2d (0., 1.));
            return new Geom2d_TrimmedCurve (new Geom2d_Circle (anAxis, aRadius), aFirst, aLast);
        });
}

template <>
void IGESG_Driver<IGESSchema_BSplineCurve>::Paste (const boost::intrusive_ptr<IGESSchema_BSplineCurve>& theEntity,
                                                   IGESGGeom_CurveResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&      aGen = *theContext.Generator();
    const IGESSchema_BSplineCurve& aSpline = *theEntity;
    const size_t           aPoleCount = aSpline.controlPoints.size();
    const int              aDegree = aSpline.degree;
    if (aDegree < 1 || aPoleCount < 2 || aSpline.knots.size() != aPoleCount + static_cast<size_t> (aDegree) + 1) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    bool isRational = false;
    if (aSpline.weights.size() == aPoleCount) {
        for (double aWeight : aSpline.weights) {
            if (!(aWeight > 0.) || !std::isfinite (aWeight)) {
                aGen.AddFail (theEntity, "Invalid data");
                return;
            }
            isRational = isRational || std::fabs (aWeight - aSpline.weights.front()) > 1e-15 * std::fabs (aSpline.weights.front());
        }
    }
    for (const std::array<double, 3>& aPole : aSpline.controlPoints) {
        if (!IGESGGeom_Helper::IsFinite (aPole)) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
    }
    Algo_MakeBSplineHelper::RealVector aFlat (aSpline.knots.begin(), aSpline.knots.end());
    Algo_MakeBSplineHelper::RealVector aWeights (aSpline.weights.begin(), aSpline.weights.end());
    for (double aKnot : aFlat) {
        if (!std::isfinite (aKnot)) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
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
            opencascade::handle<Geom_BSplineCurve> aCurve =
                Algo_MakeBSplineHelper::MakeBSpline (aDegree, aPoles, isRational ? &aWeights : nullptr, aFlat, -1., &anError);
            if (aCurve.IsNull()) {
                aGen.AddFail (theEntity, anError.empty() ? "Invalid data" : anError.c_str());
                return nullptr;
            }
            double aFrom, aTo;
            if (!aTrim (aCurve->FirstParameter(), aCurve->LastParameter(), aFrom, aTo)) {
                return aCurve;
            }
            if (aFrom > aCurve->FirstParameter() + 1e-12 || aTo < aCurve->LastParameter() - 1e-12) {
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
            Algo_MakeBSplineHelper::FlatArrayToMults (aFlat, aKnots, aMults);
            Algo_MakeBSplineHelper::ErrorType anError;
            opencascade::handle<Geom2d_BSplineCurve> aCurve = Algo_MakeBSplineHelper::MakeBSpline (
                aDegree, aPoles, isRational ? &aWeights : nullptr, aKnots, aMults, -1., &anError);
            if (aCurve.IsNull()) {
                aGen.AddFail (theEntity, anError.empty() ? "Invalid data" : anError.c_str());
                return nullptr;
            }
            double aFrom, aTo;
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

template <>
void IGESG_Driver<IGESSchema_CopiousData>::Paste (const boost::intrusive_ptr<IGESSchema_CopiousData>& theEntity,
                                                  IGESGGeom_CurveResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&              aGen = *theContext.Generator();
    const IGESSchema_CopiousData&  aData = *theEntity;
    const size_t                   aStride = aData.interpretationFlag == 1 ? 2 : 3;
    const double                   aZ = aData.commonZ ? *aData.commonZ : 0.;
    std::vector<gp_Pnt>            aPoints;
    for (size_t i = 0; i + aStride <= aData.coordinates.size(); i += aStride) {
        const double x = aData.coordinates[i];
        const double y = aData.coordinates[i + 1];
        const double z = aStride == 3 ? aData.coordinates[i + 2] : aZ;
        if (!IGESGGeom_CurveDrivers_IsFinite ({ x, y, z })) {
            aGen.AddFail (theEntity, "Invalid data");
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

template <>
void IGESG_Driver<IGESSchema_CompositeCurve>::Paste (const boost::intrusive_ptr<IGESSchema_CompositeCurve>& theEntity,
                                                     IGESGGeom_CurveResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    const int         aKind = IGESG_DriverContext::KindOf (theContext);
    const int         aSegmentKind = aKind == IGESG_DriverContext::Geometry2d ? IGESG_DriverContext::Geometry2d : IGESG_DriverContext::Geometry3d;
    std::vector<opencascade::handle<Standard_Transient>> aCurves;
    for (size_t i = 0; i < theEntity->curves.size(); ++i) {
        const IGESSchema_EntityPtr& aSegment = theEntity->curves[i];
        if (!aSegment || !IGESBase_EntityHelper::IsValidCompositeCurveSegment (aSegment->EntityTypeNumber())
            || IGESBase_EntityHelper::IsPoint (aSegment->EntityTypeNumber())) {
            continue;
        }
        IGESGGeom_CurveResult             aResult;
        boost::intrusive_ptr<Base_Binder> aBinder;
        if (IGESGTopo_TopoEntityDriverHelper::Convert (aSegment, aGen, aSegmentKind, aResult, aBinder, true)) {
            aCurves.push_back (aResult);
        } else {
            const std::string aText = "Failed to convert segment " + std::to_string (i);
            aGen.AddWarning (theEntity, aText.c_str());
        }
    }
    if (aCurves.empty()) {
        aGen.AddFail (theEntity, "Composite curve has no convertible segments");
        return;
    }
    opencascade::handle<TColStd_HArray1OfTransient> anArray = new TColStd_HArray1OfTransient (1, static_cast<int> (aCurves.size()));
    for (size_t i = 0; i < aCurves.size(); ++i) {
        anArray->SetValue (static_cast<int> (i) + 1, aCurves[i]);
    }
    if (aKind == IGESG_DriverContext::Geometry2d) {
        for (int i = anArray->Lower(); i <= anArray->Upper(); ++i) {
            if (const BaseGGeom_PCurve* aPCurve = dynamic_cast<const BaseGGeom_PCurve*> (anArray->Value (i).get())) {
                opencascade::handle<Geom2d_Curve> aCopy = opencascade::handle<Geom2d_Curve>::DownCast (aPCurve->Curve()->Copy());
                IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom2d_Geometry> (aCopy));
                anArray->SetValue (i, new BaseGGeom_PCurve (aCopy));
            }
        }
        theResult = anArray;
        return;
    }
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

// Conic arcs, parametric splines and offset curves are not converted yet.
template <>
void IGESG_Driver<IGESSchema_ConicArc>::Paste (const boost::intrusive_ptr<IGESSchema_ConicArc>& theEntity, IGESGGeom_CurveResult&,
                                               Base_GDriverContext& theContext)
{
    theContext.Generator()->AddFail (theEntity, "Entity type is not supported");
}

template <>
void IGESG_Driver<IGESSchema_SplineCurve>::Paste (const boost::intrusive_ptr<IGESSchema_SplineCurve>& theEntity, IGESGGeom_CurveResult&,
                                                  Base_GDriverContext& theContext)
{
    theContext.Generator()->AddFail (theEntity, "Entity type is not supported");
}

template <>
void IGESG_Driver<IGESSchema_OffsetCurve>::Paste (const boost::intrusive_ptr<IGESSchema_OffsetCurve>& theEntity, IGESGGeom_CurveResult&,
                                                  Base_GDriverContext& theContext)
{
    theContext.Generator()->AddFail (theEntity, "Entity type is not supported");
}

} // namespace internal
} // namespace velto
