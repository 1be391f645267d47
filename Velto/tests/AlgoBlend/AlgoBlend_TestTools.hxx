/*
 * Supplies geometry, support objects and a distance check for tests. Kernel geometry is built as
 * opencascade handles, and Ptr turns a handle into the intrusive pointer that the support classes
 * take. SurfaceSupport and CurveSupport do that conversion and return the result as the common
 * AlgoBlend_SupportV2 base, so a test can treat both kinds alike. ExpectNear reports mismatches
 * without stopping the test.
 */
#ifndef _AlgoBlend_TestTools_HeaderFile
#define _AlgoBlend_TestTools_HeaderFile

#include <AlgoBlend_CurveSupport.hxx>
#include <AlgoBlend_SurfaceSupport.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Geometry and support makers shared by the blend engine's tests.
namespace AlgoBlend_TestTools {

namespace vi = velto::internal;

// Both pointer kinds keep their count in the object itself, so they can own the same object at
// once, and it lives on when the handle goes away.
template <class T>
boost::intrusive_ptr<T> Ptr (const opencascade::handle<T>& theHandle)
{
    return boost::intrusive_ptr<T> (theHandle.get());
}

//! z = 0.2 sin(x) cos(y) over [0, 3] x [0, 3], a B-spline over its own knots.
inline opencascade::handle<Geom_BSplineSurface> Wave (double theScale = 0.2)
{
    TColgp_Array2OfPnt aPoints (1, 7, 1, 7);
    for (int i = 1; i <= 7; ++i) {
        for (int j = 1; j <= 7; ++j) {
            // Seven samples at a step of 0.5 cover the range: index 1 gives 0 and index 7 gives 3.
            const double aX = (i - 1) * 0.5, aY = (j - 1) * 0.5;
            aPoints (i, j) = gp_Pnt (aX, aY, theScale * std::sin (aX) * std::cos (aY));
        }
    }
    // The kernel approximates the points within a tolerance, so compare results with this surface,
    // not with the sine formula.
    return GeomAPI_PointsToBSplineSurface (aPoints).Surface();
}

//! A space B-spline curve through a twisted set of points.
inline opencascade::handle<Geom_BSplineCurve> Helixish()
{
    TColgp_Array1OfPnt aPoints (1, 8);
    for (int i = 1; i <= 8; ++i) {
        // The angle runs from 0 to 3.5 radians, a little over half a turn, while z climbs to 1.05.
        const double t = (i - 1) * 0.5;
        aPoints (i) = gp_Pnt (2. * std::cos (t), 2. * std::sin (t), 0.3 * t);
    }
    return GeomAPI_PointsToBSpline (aPoints).Curve();
}

struct NamedSurface
{
    std::string                       myName;
    opencascade::handle<Geom_Surface> mySurface;
};

//! The surface kinds the numeric tests run on.
inline std::vector<NamedSurface> Surfaces()
{
    return {{"plane", new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, -1), gp_Dir (0.1, 0.2, 1.)))},
            {"cylinder", new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 0.3, 1)), 2.)},
            {"sphere", new Geom_SphericalSurface (gp_Ax3 (gp_Pnt (0.2, 0, 0), gp_Dir (0, 0, 1)), 3.)},
            {"torus", new Geom_ToroidalSurface (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1)), 4., 1.)},
            {"bspline", Wave()}};
}

inline std::shared_ptr<vi::AlgoBlend_SupportV2> SurfaceSupport (const opencascade::handle<Geom_Surface>& theSurface,
                                                                  bool theReversed = false)
{
    return std::make_shared<vi::AlgoBlend_SurfaceSupport> (Ptr (theSurface), theReversed);
}

inline std::shared_ptr<vi::AlgoBlend_SupportV2> CurveSupport (const opencascade::handle<Geom_Curve>& theCurve)
{
    return std::make_shared<vi::AlgoBlend_CurveSupport> (Ptr (theCurve));
}

inline void ExpectNear (const gp_Vec& theA, const gp_Vec& theB, double theTol, const std::string& theWhat)
{
    // A NaN distance fails too, since it compares false with the tolerance.
    EXPECT_LE ((theA - theB).Magnitude(), theTol) << theWhat << ": (" << theA.X() << ", " << theA.Y() << ", "
                                                   << theA.Z() << ") vs (" << theB.X() << ", " << theB.Y() << ", "
                                                   << theB.Z() << ")";
}

inline void ExpectNear (const gp_Pnt& theA, const gp_Pnt& theB, double theTol, const std::string& theWhat)
{
    // Position vectors make the difference the distance between the points, and select the vector
    // overload above.
    ExpectNear (gp_Vec (theA.XYZ()), gp_Vec (theB.XYZ()), theTol, theWhat);
}

} // namespace AlgoBlend_TestTools

#endif
