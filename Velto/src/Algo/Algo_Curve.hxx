#ifndef _Algo_Curve_HeaderFile
#define _Algo_Curve_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>
#include <ModelData_CurveTraits.hxx>
#include <ModelData_gpTraits.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

class gp_Ax2;

namespace velto {
namespace internal {

//! Stateless curve operations of the readers, writers and builders: ranges,
//! trimming, closure and periodicity, iso-line tests, a cheap length, and
//! the construction of edge curves, pcurves and approximations.
class VELTO_EXPORT Algo_Curve
{
public:
    //! On a periodic curve moves theFirst into the curve's period and
    //! theLast into the following one; true when theLast > theFirst.
    static bool ValidateRange (const Adaptor3d_Curve& theCurve, double& theFirst, double& theLast);

    //! Snaps the range of a non-periodic B-spline adaptor onto knots closer
    //! than 1e-9 and reloads the adaptor; true when the range changed.
    static bool AdjustRange (const opencascade::handle<GeomAdaptor_Curve>& theAdaptor);

    //! The curve over [theFirst, theLast]: the curve itself for its own
    //! range, a segmented copy of a B-spline or Bezier curve when theSegment
    //! is set, a trimmed curve otherwise. A periodic range is limited to
    //! one period.
    static opencascade::handle<Geom_Curve> Trim (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                 double theFirst, double theLast, bool theSegment);
    static opencascade::handle<Geom2d_Curve> Trim (const boost::intrusive_ptr<Geom2d_Curve>& theCurve,
                                                   double theFirst, double theLast, bool theSegment);

    //! Whether theCurve is periodic and [theFirst, theLast] spans at most
    //! one period, within the parametric confusion a range stored as text
    //! (begun off the curve's start) is off by.
    static bool IsWithinPeriod (const Geom2d_Curve& theCurve, double theFirst, double theLast);

    static bool IsClosed (const boost::intrusive_ptr<Geom_Curve>& theCurve, double thePrecision);
    //! A 2D curve is measured on the XY plane when it does not say it is closed.
    static bool IsClosed (const boost::intrusive_ptr<Geom2d_Curve>& theCurve, double thePrecision);

    //! The periodic B-spline of a closed curve, null when it cannot be made.
    static opencascade::handle<Geom_BSplineCurve> ConvertToPeriodic (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                                     double thePrecision);
    static opencascade::handle<Geom2d_BSplineCurve> ConvertToPeriodic (const boost::intrusive_ptr<Geom2d_Curve>& theCurve,
                                                                       double thePrecision);

    //! A 2D line within 1e-6 rad of the U or the V axis.
    static bool IsIso (const opencascade::handle<Geom2d_Curve>& theCurve);

    //! Also B-spline and Bezier pcurves whose poles all agree with the first
    //! one in U or in V within 1e-9, through trims and offsets; lines within
    //! 1e-12 rad.
    static bool IsIsoLike (const Geom2d_Curve& theCurve);
    static bool IsIsoLike (const opencascade::handle<Geom2d_Curve>& theCurve);

    //! The length of 20 chords over the first 20/21 of the range: only for
    //! comparing two curves measured alike.
    static double ApproximateLength (const opencascade::handle<Geom_Curve>& theCurve);

    //! A B-spline through samples of the curve that split [theFirst, theLast]
    //! within theTolerance and 15 degrees, with their tangents; a closed
    //! result of a non-periodic curve is made periodic. Each sample is
    //! evaluated once.
    static boost::intrusive_ptr<Geom_BSplineCurve> ComputeApproximation (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                                         double theFirst, double theLast, double theTolerance);
    static boost::intrusive_ptr<Geom_BSplineCurve> ComputeApproximation (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                                         double theTolerance);

    //! The geometry an edge carries for a source curve over the range: the
    //! basis of a trimmed curve, the approximation of a procedural curve, any
    //! other curve itself.
    static opencascade::handle<Geom_Curve> CurveForEdge (const opencascade::handle<Geom_Curve>& theCurve,
                                                         double theFirst, double theLast);

    //! Prepares a curve for a writer, in place: simplified (trims, offsets),
    //! then Bezier, offset, parabola and hyperbola curves converted to
    //! B-splines. True when the curve was replaced.
    static bool PreprocessCurve (opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast);

    static opencascade::handle<Geom_Curve> CurveForSurface (const opencascade::handle<Geom_Curve>& theCurve);
};

//! True for a periodic curve and for a trimmed curve closed over its range.
VELTO_EXPORT bool IsPeriodic (const opencascade::handle<Geom_Curve>& theCurve);
VELTO_EXPORT bool IsPeriodic (const opencascade::handle<Geom2d_Curve>& theCurve);

//! Whether two curves describing the same geometry run the same way.
VELTO_EXPORT bool AreAligned (const opencascade::handle<Geom_Curve>& theC1, double theF1, double theL1,
                              const opencascade::handle<Geom_Curve>& theC2, double theF2, double theL2);
VELTO_EXPORT bool AreAligned (const opencascade::handle<Geom_Curve>& theC1, const opencascade::handle<Geom_Curve>& theC2);

//! Moves theFrame onto the curve at theT with its main direction along the
//! tangent (the second derivative at a cusp); the X direction follows the
//! frame's former one. False when both derivatives vanish; the location is
//! moved all the same.
VELTO_EXPORT bool Section (const boost::intrusive_ptr<Geom_Curve>& theCurve, double theT, gp_Ax2& theFrame);
VELTO_EXPORT bool Section (const opencascade::handle<Adaptor3d_Curve>& theCurve, double theT, gp_Ax2& theFrame);

//! Degree-1 B-splines: a segment from theP1 to theP2 over [theA, theB], or
//! parametrised by arc length over [0, distance]; a curve of zero length at
//! theP over [theA, theB]; a polyline with knots 0, 1, ..., null for fewer
//! than two points. Coincident points are not checked.
VELTO_EXPORT opencascade::handle<Geom_BSplineCurve> MakeCurve (const gp_Pnt& theP, double theA, double theB);
VELTO_EXPORT opencascade::handle<Geom_BSplineCurve> MakeCurve (const gp_Pnt& theP1, const gp_Pnt& theP2);
VELTO_EXPORT opencascade::handle<Geom_BSplineCurve> MakeCurve (const gp_Pnt& theP1, const gp_Pnt& theP2, double theA, double theB);
VELTO_EXPORT opencascade::handle<Geom2d_BSplineCurve> MakeCurve (const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);
VELTO_EXPORT opencascade::handle<Geom2d_BSplineCurve> MakeCurve (const gp_Pnt2d& theP1, const gp_Pnt2d& theP2, double theA, double theB);
VELTO_EXPORT opencascade::handle<Geom_BSplineCurve> MakeCurve (const NCollection_Array1<gp_Pnt>& thePoints);
VELTO_EXPORT opencascade::handle<Geom2d_BSplineCurve> MakeCurve (const NCollection_Array1<gp_Pnt2d>& thePoints);

//! The pcurve of theCurve over [theFirst, theLast] on theSurface within
//! theTolerance, trimmed or re-parametrised onto that range; null when the
//! projection fails (nothing is raised).
VELTO_EXPORT opencascade::handle<Geom2d_Curve> MakeCurve2d (const opencascade::handle<Geom_Curve>&   theCurve,
                                                            double                                   theFirst,
                                                            double                                   theLast,
                                                            const opencascade::handle<Geom_Surface>& theSurface,
                                                            double                                   theTolerance);

//! The 3D curve of a pcurve on a surface. With the procedural-geometry
//! setting (the default) the own curve on surface is approximated within
//! 0.01 (a rolling-ball surface through its approximation); otherwise the
//! kernel builds it within theTolerance. Null when no curve results.
VELTO_EXPORT opencascade::handle<Geom_Curve> MakeCurve (const opencascade::handle<Geom2d_Curve>& thePCurve,
                                                        const opencascade::handle<Geom_Surface>& theSurface,
                                                        double                                   theTolerance);

//! A 3D curve rebuilt through its pcurve on the surface; null without one.
VELTO_EXPORT opencascade::handle<Geom_Curve> MakeCurve (const opencascade::handle<Geom_Curve>&   theCurve,
                                                        double                                   theFirst,
                                                        double                                   theLast,
                                                        const opencascade::handle<Geom_Surface>& theSurface,
                                                        double                                   theTolerance);

class BaseGGeom_Surface;

//! The pcurve re-parametrised like the wrapped surface, on its kernel surface.
VELTO_EXPORT opencascade::handle<Geom_Curve> MakeCurve (const opencascade::handle<Geom2d_Curve>&      thePCurve,
                                                        const opencascade::handle<BaseGGeom_Surface>& theSurface,
                                                        double                                        theTolerance);

//! A followed by b, joined C0 at a's last parameter, where b must start (its
//! first knot and first pole). The curve of lower degree is raised in place.
//! Weights are kept: b's are scaled so that the joint keeps a's weight.
template <int N>
VELTO_EXPORT typename ModelData_CurveTraits<N>::HBSplineType Append (const typename ModelData_CurveTraits<N>::HBSplineType& theA,
                                                                     const typename ModelData_CurveTraits<N>::HBSplineType& theB);

//! The curve lengthened by straight segments to reach theP1 at theT1 and
//! theP2 at theT2 where those lie outside its range (theT1 < theT2); a point
//! whose parameter lies inside the range is not used. The input curve itself
//! when neither lies outside. The input is never modified.
template <int N>
VELTO_EXPORT typename ModelData_CurveTraits<N>::HBSplineType ExtendBSplineCurve (
    const typename ModelData_CurveTraits<N>::HBSplineType& theCurve,
    const typename ModelData_gpTraits<N>::PointType&       theP1,
    const typename ModelData_gpTraits<N>::PointType&       theP2,
    double                                                 theT1,
    double                                                 theT2);

VELTO_EXPORT opencascade::handle<Geom_BSplineCurve> ExtendBSplineCurve (const opencascade::handle<Geom_BSplineCurve>& theCurve,
                                                                        const gp_Pnt& theP1, const gp_Pnt& theP2,
                                                                        double theT1, double theT2);
VELTO_EXPORT opencascade::handle<Geom2d_BSplineCurve> ExtendBSplineCurve (const opencascade::handle<Geom2d_BSplineCurve>& theCurve,
                                                                          const gp_Pnt2d& theP1, const gp_Pnt2d& theP2,
                                                                          double theT1, double theT2);

} // namespace internal
} // namespace velto

#endif
