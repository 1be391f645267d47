#ifndef _AlgoGeom_CurveSplitHelper_HeaderFile
#define _AlgoGeom_CurveSplitHelper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom_Curve.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <boost/container/small_vector.hpp>

#include <array>
#include <functional>
#include <tuple>
#include <unordered_map>

class Adaptor3d_Curve;

namespace velto {
namespace internal {

//! Splitting of a curve's parameter range into an increasing list of
//! parameters between which the curve keeps within a chordal deflection
//! (arc to chord) and an angular deflection (turn of the tangent).
class VELTO_EXPORT AlgoGeom_CurveSplitHelper
{
public:
    //! A parameter list: 128 values in place before it allocates.
    typedef boost::container::small_vector<double, 128, Base_Allocator<double>> ParameterList;

    //! Point, first and second derivative per exact parameter, filled by one
    //! D2 evaluation at the first check there; it serves one curve.
    typedef std::tuple<gp_Pnt, gp_Vec, gp_Vec> CacheEntry;
    typedef std::unordered_map<double, CacheEntry, std::hash<double>, std::equal_to<double>,
                               Base_Allocator<std::pair<const double, CacheEntry>>> Cache;

    //! An empty cache with the maximum load factor 1.
    static Cache MakeCache();

    //! The parameters splitting [theFirst, theLast] of theCurve, kind by kind
    //! (AlgoGeom_DeflectionCurveSplitter), ending with theLast; empty for a
    //! curve kind the visitors do not know.
    static ParameterList Discretize (const boost::intrusive_ptr<Geom_Curve>& theCurve, double theFirst, double theLast,
                                     double theChordal, double theAngular, Cache& theCache);
    static ParameterList Discretize (const boost::intrusive_ptr<Geom_Curve>& theCurve, double theFirst, double theLast,
                                     double theChordal, double theAngular);

    //! Halves [theFirst, theLast] until each piece passes the curvature check
    //! (AlgoGeom_CurveSplitVisitor); the start of every piece, then theLast.
    static ParameterList SplitByDichotomy (const Geom_Curve& theCurve, double theFirst, double theLast, double theChordal,
                                           double theAngular, Cache& theCache);

    //! Appends theValue when it rises more than 9.999999999999999e-10 above
    //! the last value and does not pass the domain's end; values beyond
    //! +-1e100 count as +-1e10.
    static void DoPushBack (ParameterList& theList, double theValue, const std::array<double, 2>& theDomain);

    //! Whether a step theStep at speed theSpeed on a radius of curvature
    //! theRadius turns by more than theAngular or deviates from its chord by
    //! more than theChordal.
    static bool CheckSplitByParametricStep (double theSpeed, double theRadius, double theStep, double theChordal, double theAngular);

    //! The same with speed and radius of the curve at theT (cached).
    static bool CheckSplitByParametricStep (const Geom_Curve& theCurve, double theT, double theStep, double theChordal,
                                            double theAngular, Cache& theCache);
    static bool CheckSplitByParametricStep (const Adaptor3d_Curve& theCurve, double theT, double theStep, double theChordal,
                                            double theAngular, Cache& theCache);

    //! The sagitta of a circular arc: theRadius (1 - cos (theAngle / 2)).
    static double CircularSegmentHeight (double theRadius, double theAngle);

    //! Whether an arc of theAngle on theRadius needs splitting.
    static bool ToSplitCircularArc (double theRadius, double theAngle, double theChordal, double theAngular);
};

} // namespace internal
} // namespace velto

#endif
