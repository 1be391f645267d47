#ifndef _AlgoProject_PointOnCurve_HeaderFile
#define _AlgoProject_PointOnCurve_HeaderFile

#include <Base_Macro.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>

namespace velto {
namespace internal {

//! The parameter range of a curve between two points, typically the two
//! vertices of an edge: both are projected and the parameters turned into an
//! increasing range, across the seam of a periodic or closed curve. The
//! outputs are written also when no range exists (the result is then false).
class VELTO_EXPORT AlgoProject_PointOnCurve
{
public:
    static bool Perform (const Adaptor3d_Curve& theCurve, const gp_Pnt& theP1, const gp_Pnt& theP2,
                         double thePrecision, double& theT1, double& theT2);

    //! False for a null curve; otherwise over the curve's own range.
    static bool Perform (const opencascade::handle<Geom_Curve>& theCurve, const gp_Pnt& theP1, const gp_Pnt& theP2,
                         double thePrecision, double& theT1, double& theT2);

    //! On success also the squared distances between the points and the
    //! curve's points at the found parameters.
    static bool Perform (const Adaptor3d_Curve& theCurve, const gp_Pnt (&thePoints)[2], double thePrecision,
                         double (&theParams)[2], double (&theSquaredDistances)[2]);

    //! On the 3D curve of a pcurve; false when either handle is null.
    static bool Perform (const opencascade::handle<Geom2d_Curve>& thePCurve, const opencascade::handle<Geom_Surface>& theSurface,
                         const gp_Pnt& theP1, const gp_Pnt& theP2, double thePrecision, double& theT1, double& theT2);
};

} // namespace internal
} // namespace velto

#endif
