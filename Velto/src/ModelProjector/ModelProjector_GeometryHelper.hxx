#ifndef _ModelProjector_GeometryHelper_HeaderFile
#define _ModelProjector_GeometryHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Bnd_Box2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Hyperbola.hxx>

namespace velto {
namespace internal {

//! Tidies projected 2D curves before they enter the curve store.
class VELTO_EXPORT ModelProjector_GeometryHelper
{
public:
    //! Null for a null curve or one shorter than 0.001; a thin hyperbola
    //! becomes a B-spline; a B-spline with many knots is simplified.
    static opencascade::handle<Geom2d_Curve> ProjectorPostProccess (const opencascade::handle<Geom2d_Curve>& theCurve);

    //! Cuts theCurve to [theFirst, theLast] in place and returns the box of
    //! its poles, which holds the curve.
    static Bnd_Box2d ComputeBSplineBBox (const opencascade::handle<Geom2d_BSplineCurve>& theCurve, double theFirst, double theLast);

    static opencascade::handle<Geom2d_BSplineCurve> ConvertHyperbolaToBSpline (const opencascade::handle<Geom2d_Hyperbola>& theHyperbola,
                                                                               double theFirst, double theLast);

    static bool SimplifyBSpline (const opencascade::handle<Geom2d_Curve>& theCurve, double theTolerance,
                                 opencascade::handle<Geom2d_Curve>& theResult);
};

//! Whether interior samples of theFirst lie within theTolerance of theSecond.
VELTO_EXPORT bool CurvesIsSame (const opencascade::handle<Geom2d_Curve>& theFirst,
                                const opencascade::handle<Geom2d_Curve>& theSecond, double theTolerance, size_t theSamples);

} // namespace internal
} // namespace velto

#endif
