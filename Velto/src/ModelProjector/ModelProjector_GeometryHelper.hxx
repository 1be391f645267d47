#ifndef _ModelProjector_GeometryHelper_HeaderFile
#define _ModelProjector_GeometryHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Bnd_Box2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <gp_XY.hxx>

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

    //! A piece of a curve's hull: a box as (x min, y min, x max, y max); a
    //! piece that is a straight segment keeps its ends too, which hold it
    //! closer than its box when it runs slanted.
    struct Box
    {
        std::array<double, 4> myBounds {{1e300, 1e300, -1e300, -1e300}};
        bool                  myIsSegment = false;
        gp_XY                 myA, myB;

        double operator[] (size_t theIndex) const { return myBounds[theIndex]; }
        void   Add (const gp_XY& thePoint);
    };

    //! Boxes (at most about theMaxBoxes) whose union holds the curve over its
    //! range: lines, conics, Bezier curves and B-splines (each stretch
    //! within the hull of its poles, or of all poles when periodic). Empty
    //! for other curves, whose place is not known without sampling.
    static std::vector<Box> EnclosingBoxes (const opencascade::handle<Geom2d_Curve>& theCurve, size_t theMaxBoxes);

    //! Whether every piece of one hull lies farther than theGap from every
    //! piece of the other (then no point of one curve is within theGap of
    //! the other). False when either hull is empty.
    static bool AreApart (const std::vector<Box>& theFirst, const std::vector<Box>& theSecond, double theGap);

    //! Whether thePoint lies farther than theGap from every piece of the hull
    //! (false for an empty hull).
    static bool IsApart (const gp_Pnt2d& thePoint, const std::vector<Box>& theBoxes, double theGap);

    //! Distance from thePoint to the segment [theA, theB].
    static double SegmentDistance (const gp_XY& thePoint, const gp_XY& theA, const gp_XY& theB);

    static bool SimplifyBSpline (const opencascade::handle<Geom2d_Curve>& theCurve, double theTolerance,
                                 opencascade::handle<Geom2d_Curve>& theResult);
};

//! Whether interior samples of theFirst lie within theTolerance of theSecond.
VELTO_EXPORT bool CurvesIsSame (const opencascade::handle<Geom2d_Curve>& theFirst,
                                const opencascade::handle<Geom2d_Curve>& theSecond, double theTolerance, size_t theSamples);

} // namespace internal
} // namespace velto

#endif
