#ifndef _RhinoModelG_MitredSweep_HeaderFile
#define _RhinoModelG_MitredSweep_HeaderFile

#include <Base_Macro.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Sweeps profile loops lying in a plane along the plane's normal and ends
//! them on two planes that need not be square to the sweep (mitred ends):
//! the start plane through the frame's origin, the end plane through the
//! origin moved by the length along the normal. Each side is ruled between
//! the profile edge's images on the two planes, which a projection along
//! the sweep maps exactly (a plane for a straight edge, a B-spline of
//! degree 1 along the sweep otherwise); caps lie on the end planes, the
//! first loop outer and the others holes. Not healed here.
class VELTO_EXPORT RhinoModelG_MitredSweep
{
public:
    //! theNormals are the end planes' normals in world coordinates. Null
    //! when a plane runs along the sweep or the two planes meet over the
    //! profile (a side of no length).
    static TopoDS_Shape Build (const std::vector<TopoDS_Wire>& theLoops, const gp_Ax3& theFrame, double theLength,
                               const gp_Dir theNormals[2], bool theCapped);

    //! The surface ruled between two curves of the same knots and weights
    //! (one moved along the sweep): u the curves' parameter, v from theV0
    //! on the first to theV1 on the second. Exact where the poles' pairs
    //! join straight lines of one direction.
    static opencascade::handle<Geom_BSplineSurface> Ruled (const opencascade::handle<Geom_BSplineCurve>& theStart,
                                                           const opencascade::handle<Geom_BSplineCurve>& theEnd,
                                                           double theV0, double theV1);
};

} // namespace internal
} // namespace velto

#endif
