#ifndef _AlgoContinuity_GeomUpgrader_HeaderFile
#define _AlgoContinuity_GeomUpgrader_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_CurveTraits.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! Makes C0 B-spline curves and surfaces tangent-continuous at their
//! multiple knots. Where the one-sided tangents at a knot of multiplicity at
//! least the degree are not parallel within the angular tolerance (a
//! negative one repairs every such knot), the knot is removed down to
//! degree - 1 within the distance tolerance, or else split into nearby
//! simple knots (about the knot shift apart, at least 9.999999999999999e-9)
//! so the poles stay and the corner is smoothed. Degree-1 geometry is raised
//! to degree 2 first. The input is never changed: the result is the input
//! itself when nothing needed changing, else a new object.
class VELTO_EXPORT AlgoContinuity_GeomUpgrader
{
public:
    //! False for a null curve, true otherwise.
    static bool UpgradeToG1 (const opencascade::handle<Geom2d_BSplineCurve>& theCurve, double theTolerance,
                             double theAngularTolerance, double theKnotShift,
                             opencascade::handle<Geom2d_BSplineCurve>& theResult);

    static bool UpgradeToG1 (const opencascade::handle<Geom_BSplineCurve>& theCurve, double theTolerance,
                             double theAngularTolerance, double theKnotShift,
                             opencascade::handle<Geom_BSplineCurve>& theResult);

    //! False for a null surface and for a C0 surface that is not a B-spline
    //! (the result is then the input).
    static bool UpgradeToG1 (const opencascade::handle<Geom_Surface>& theSurface, double theTolerance,
                             double theAngularTolerance, double theKnotShift,
                             opencascade::handle<Geom_Surface>& theResult);
};

template <int N>
bool DoUpgradeToG1 (const typename ModelData_CurveTraits<N>::HBSplineType& theCurve, double theTolerance,
                    double theAngularTolerance, double theKnotShift,
                    typename ModelData_CurveTraits<N>::HBSplineType& theResult);

} // namespace internal
} // namespace velto

#endif
