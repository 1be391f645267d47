#ifndef _AlgoGeom_ProceduralGeometryHelper_HeaderFile
#define _AlgoGeom_ProceduralGeometryHelper_HeaderFile

#include <AlgoBlend_PointData.hxx>
#include <AlgoBlend_SupportV2.hxx>
#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pnt2d.hxx>

#include <array>
#include <functional>
#include <utility>

namespace velto {
namespace internal {

//! Static helpers of the procedural curves and surfaces rebuilt from blend
//! and intersection point records: the shared tolerances, and the curves
//! interpolated through point records.
class VELTO_EXPORT AlgoGeom_ProceduralGeometryHelper
{
public:
    typedef AlgoBlend_PointDataVec::const_iterator                 PointIterator;
    typedef std::function<gp_Pnt (const AlgoBlend_PointData&)>     PointFunction;
    typedef std::function<gp_Vec (const AlgoBlend_PointData&)>     TangentFunction;
    typedef std::array<std::array<double, 2>, 2>                   DomainType;
    typedef AlgoBlend_PointDataVec::base_type                      PointVector;
    typedef std::pair<PointIterator, PointIterator>                RangeType;
    typedef std::array<boost::intrusive_ptr<Geom2d_Curve>, 2>      Curve2dPair;
    typedef std::array<boost::intrusive_ptr<Geom_Surface>, 2>      SurfacePair;
    typedef std::array<boost::intrusive_ptr<AlgoGeom_CurveOnSurface>, 2> CurveOnSurfacePair;
    typedef std::array<AlgoGeom_IntersectionCurve::LimitDataType, 2> LimitPair;

    //! The point confusion distance of procedural geometry.
    static double ParasolidConfusion() { return 1e-5; }

    //! The squared distance below which two records count as one point.
    static double MinSqDist() { return 1e-12; }

    //! The default parameter distance below which two records overlap.
    static double PMinDiff() { return 1e-5; }

    //! True when a coordinate of thePoint lies in the band at either end of
    //! its interval of theDomain: from 1 % of the interval outside to 0.01 %
    //! inside. An interval with a bound of 1e100 or more has no band.
    static bool IsAtBoundary (const gp_Pnt2d& thePoint, const DomainType& theDomain);

    //! The band tests of IsAtBoundary for one interval [theA, theB].
    static bool IsInLowerBand (double theX, double theA, double theB);
    static bool IsInUpperBand (double theX, double theA, double theB);

    //! The kernel's interpolation through the points of the records
    //! [theFirst, theLast) at their parameters, with their tangents imposed
    //! where not zero. Records closer than MinSqDist to the last kept one are
    //! skipped (but the last record is kept when it would be the second); a
    //! zero tangent at the last record is replaced by the end condition. A
    //! closed result of degree 2 or more is made periodic. Null when the
    //! kernel gives no curve; a kernel exception is rethrown as std::exception.
    static boost::intrusive_ptr<Geom_BSplineCurve> Interpolate (const PointFunction&   thePoint,
                                                                const TangentFunction& theTangent,
                                                                PointIterator          theFirst,
                                                                PointIterator          theLast);

    //! The records valid on both supports: from the first to one past the
    //! last; empty at the end of the vector when there is none.
    static RangeType SafeRange (const PointVector& thePoints);

    //! Per present support, its records from the first valid to one past
    //! the last valid (null iterators for an absent support). Throws
    //! std::exception when a present support has no valid record.
    static std::array<RangeType, 2> SafeRanges (const PointVector& thePoints, const AlgoBlend_SupportV2Pair& theSupports);

    //! The range shared by both curves on which each stays inside its
    //! support's basis domain; [-DBL_MAX, DBL_MAX] without curves.
    static std::array<double, 2> ComputeSafeRange (const Curve2dPair& theCurves, const AlgoBlend_SupportV2Pair& theSupports);

    //! Support blocks of every record by projection onto the present
    //! supports, outwards from the middle record so that parameters stay
    //! continuous; theTolerance is raised to the largest deviation met.
    //! Throws std::exception when a projection fails.
    static void PopulatePointVecByProjection (AlgoBlend_PointDataVec&        thePoints,
                                              const AlgoBlend_SupportV2Pair& theSupports,
                                              const std::array<double, 2>&   theOffsets,
                                              const LimitPair&               theLimits,
                                              double&                        theTolerance);

    //! (du, dv) of both supports by differences of the support parameters.
    static void ComputeTangentsForCOS (AlgoBlend_PointDataVec& thePoints);

    //! Curves in the parameter spaces of the supports asked for.
    static Curve2dPair ComputeSupportCOS (const AlgoBlend_PointDataVec& thePoints, const std::array<bool, 2>& theWhich);

    //! Curves on the given surfaces; other entries of theResult stay.
    static void ComputeSupportCOS (const SurfacePair&            theSurfaces,
                                   const AlgoBlend_PointDataVec& thePoints,
                                   CurveOnSurfacePair&           theResult);

    //! The 3D curve through the records' positions; missing (zero)
    //! derivatives are filled with difference quotients first. Null for
    //! fewer than two records.
    static boost::intrusive_ptr<Geom_BSplineCurve> ComputeCurve3d (AlgoBlend_PointDataVec& thePoints);
};

} // namespace internal
} // namespace velto

#endif
