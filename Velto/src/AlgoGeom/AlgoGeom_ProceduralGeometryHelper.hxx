#ifndef _AlgoGeom_ProceduralGeometryHelper_HeaderFile
#define _AlgoGeom_ProceduralGeometryHelper_HeaderFile

#include <AlgoBlend_PointData.hxx>
#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom_BSplineCurve.hxx>
#include <gp_Pnt2d.hxx>

#include <array>
#include <functional>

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

    //! The 3D curve through the records' positions; missing (zero)
    //! derivatives are filled with difference quotients first. Null for
    //! fewer than two records.
    static boost::intrusive_ptr<Geom_BSplineCurve> ComputeCurve3d (AlgoBlend_PointDataVec& thePoints);
};

} // namespace internal
} // namespace velto

#endif
