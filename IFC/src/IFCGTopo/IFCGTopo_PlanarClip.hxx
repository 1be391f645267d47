#ifndef _IFCGTopo_PlanarClip_HeaderFile
#define _IFCGTopo_PlanarClip_HeaderFile

#include <Base_Macro.hxx>

#include <Precision.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_XY.hxx>

#include <vector>
#include <gp_Pln.hxx>

namespace velto {
namespace internal {

//! A solid of planar faces with straight edges cut by a plane without the
//! kernel's boolean: each face's polygons split by the plane, the side
//! kept, the cut closed by cap faces on the plane, built from the points
//! and edges the faces share. It answers only the plain case, and declines
//! (the caller then runs the boolean) wherever its result could differ
//! from the boolean's, whose fuzzy value joins what lies near the plane.
class VELTO_EXPORT IFCGTopo_PlanarClip
{
public:
    //! Distance from the plane within which a corner of the body makes the
    //! clip decline: the boolean would take it for lying on the plane.
    static double NearGap() { return 0.02; }

    //! theBody (a solid of one closed shell of planar faces bounded by
    //! straight edges) less the points on the side of thePlane its normal
    //! points to when theRemovesFront, on the other side else. theResult is
    //! a solid, or a compound of solids where the cut leaves pieces apart,
    //! and theBody itself when the plane misses it. False, theResult
    //! untouched, when the body is not such a solid, a corner lies within
    //! NearGap of the plane, nothing is left, or the result is not sound.
    //! theReach bounds the removed side: the clip declines as well where a
    //! corner lies farther than that from the plane on that side, less
    //! NearGap (a tool of that depth would leave it).
    static bool Clip (const TopoDS_Shape& theBody,
                      const gp_Pln&       thePlane,
                      bool                theRemovesFront,
                      TopoDS_Shape&       theResult,
                      double              theReach = Precision::Infinite());

    //! Whether theBody, seen along the Z direction of theFrame, lies inside
    //! thePolygon (corners in theFrame's XY plane, simple, closed by its
    //! last side), its edges farther than NearGap from the polygon's sides:
    //! inside a prism over the polygon, the body meets only its base.
    static bool IsInsidePrism (const TopoDS_Shape& theBody, const gp_Ax2& theFrame, const std::vector<gp_XY>& thePolygon);
};

} // namespace internal
} // namespace velto

#endif
