#ifndef _ModelProjector_GeometryHelper_HeaderFile
#define _ModelProjector_GeometryHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Bnd_Box2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Hyperbola.hxx>

#include <array>
#include <vector>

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

    //! A box as (x min, y min, x max, y max).
    typedef std::array<double, 4> Box;

    //! Boxes (at most about theMaxBoxes) whose union holds the curve over its
    //! range: lines, conics, Bezier curves and B-splines (each stretch
    //! within the hull of its poles, or of all poles when periodic). Empty
    //! for other curves, whose place is not known without sampling.
    static std::vector<Box> EnclosingBoxes (const opencascade::handle<Geom2d_Curve>& theCurve, size_t theMaxBoxes);

    //! Whether every box of one list lies farther than theGap from every box
    //! of the other (then no point of one curve is within theGap of the
    //! other). False when either list is empty.
    static bool AreApart (const std::vector<Box>& theFirst, const std::vector<Box>& theSecond, double theGap);

    //! Whether thePoint lies farther than theGap from every box (false for an
    //! empty list).
    static bool IsApart (const gp_Pnt2d& thePoint, const std::vector<Box>& theBoxes, double theGap);

    static bool SimplifyBSpline (const opencascade::handle<Geom2d_Curve>& theCurve, double theTolerance,
                                 opencascade::handle<Geom2d_Curve>& theResult);
};

//! Whether interior samples of theFirst lie within theTolerance of theSecond.
VELTO_EXPORT bool CurvesIsSame (const opencascade::handle<Geom2d_Curve>& theFirst,
                                const opencascade::handle<Geom2d_Curve>& theSecond, double theTolerance, size_t theSamples);

} // namespace internal
} // namespace velto

#endif
