#ifndef _IFCGTopo_FaceFit_HeaderFile
#define _IFCGTopo_FaceFit_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The plane of a polygon that leaves every plane by more than the plane
//! finder's gap, but by no more than a rounding of its size: Tekla writes
//! the main face of a wall, 6.7 m long, with corners 0.2 mm apart across
//! it. Such a face is built on the plane that fits its corners, its edges
//! and corners taking their distances from it as tolerances; dropped, it
//! left the wall's shell open.
class VELTO_EXPORT IFCGTopo_FaceFit
{
public:
    //! How far a corner may lie from the fitted plane, as a part of the
    //! polygon's size.
    static double RelativeWarp() { return 1e-4; }

    //! How far a corner may lie from the fitted plane, whatever the size.
    static double MaxWarp() { return 1.; }

    //! The plane through the centroid of theWire's corners (a wire of
    //! straight edges) square to their area vector, where every corner
    //! lies within RelativeWarp of the wire's size, and within MaxWarp, of
    //! it, and some farther than theGap; theWarp receives the farthest
    //! corner's distance. False where an edge is not straight, the wire
    //! bounds no area, a corner lies farther or none does (the plane
    //! finder at theGap answers then).
    static bool FitPlane (const TopoDS_Wire& theWire, double theGap, gp_Pln& thePlane, double& theWarp);

    //! The planar faces of theFaces whose outer wire has a corner farther
    //! than theGap from the face's plane: the fitted faces among them.
    static std::vector<TopoDS_Shape> Warped (const std::vector<TopoDS_Shape>& theFaces, double theGap);
};

} // namespace internal
} // namespace velto

#endif
