#ifndef _IFCGTopo_PlanarClip_HeaderFile
#define _IFCGTopo_PlanarClip_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGTopo_ClipBody.hxx>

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

    //! Distance from the plane within which a corner counts as on it.
    static double OnGap() { return Precision::Confusion(); }

    //! Distance from the plane within which a clip takes a corner for lying
    //! on it, the corner's tolerance widened to the gap, as the boolean's
    //! fuzzy value does: the rounding of coordinates in a file (a rafter cut
    //! by the roof's plane through its lower edge), a hundredth of that
    //! value, far from where the boolean's answer could be another.
    static double SnapGap() { return 1e-4; }

    //! A prism that bounds the half space: its polygon (corners in the XY
    //! plane of Frame, simple, closed by its last side) seen along Frame's
    //! Z direction.
    struct Prism
    {
        gp_Ax2             Frame;
        std::vector<gp_XY> Polygon;
    };

    //! theBody (a solid of one closed shell of planar faces bounded by
    //! straight edges) less the points on the side of thePlane its normal
    //! points to when theRemovesFront, on the other side else. theResult is
    //! a solid, or a compound of solids where the cut leaves pieces apart,
    //! and theBody itself when the plane misses it. False, theResult
    //! untouched, when the body is not such a solid, a corner lies within
    //! NearGap of the plane but not within OnGap (on it), a face lies on
    //! the plane, nothing is left, or the result is not sound.
    //! theReach bounds the removed side: the clip declines as well where a
    //! corner lies farther than that from the plane on that side, less
    //! NearGap (a tool of that depth would leave it). With thePrism, the
    //! half space is cut to that prism: the clip answers only where what
    //! it removes lies inside the prism, its edges farther than NearGap
    //! from the prism's sides, which then take nothing more.
    static bool Clip (const TopoDS_Shape& theBody,
                      const gp_Pln&       thePlane,
                      bool                theRemovesFront,
                      TopoDS_Shape&       theResult,
                      double              theReach = Precision::Infinite(),
                      const Prism*        thePrism = nullptr);

    //! A convex polyhedron by its sides: each a plane whose normal points
    //! out of it and a ring of corner indices turning about that normal.
    struct Convex
    {
        struct Side
        {
            gp_Pln           Plane;
            std::vector<int> Ring;
        };
        std::vector<gp_Pnt> Corners;
        std::vector<Side>   Sides;
    };

    //! theSolid (one closed shell of planar faces bounded by straight edges,
    //! each face of one wire) as a convex polyhedron; false when it is not
    //! such a solid or a corner lies outside the plane of a side.
    static bool MakeConvex (const TopoDS_Shape& theSolid, Convex& theResult);

    //! The prism the reader builds for a half space bounded by thePrism:
    //! its polygon carried along the prism's direction onto theBase, the
    //! face there drawn along theDirection by theDepth. False when the
    //! polygon is not convex or the direction lies along the plane.
    static bool MakeConvex (const Prism& thePrism, const gp_Pln& theBase, const gp_Dir& theDirection, double theDepth,
                            Convex& theResult);

    //! thePrism's polygon cut to the part that can reach theBody (a solid of
    //! planar faces bounded by straight edges, as Cut takes; Cut declines
    //! any other): the convex hull of its corners seen along the prism,
    //! widened by ten times NearGap. The prism then takes from the body what
    //! it took before, and its new sides stay clear of it. Where the prism
    //! is not convex but that part of it is, Cut answers what it would
    //! decline. False when the body has no such hull, lies farther than
    //! half the margin out of it, or has tolerances wider than a rounding.
    //! theSeenHull, when given, receives that hull before its widening,
    //! counterclockwise in the prism's frame.
    static bool FitToBody (const TopoDS_Shape& theBody, Prism& thePrism, std::vector<gp_XY>* theSeenHull = nullptr);

    //! thePrism's polygon, as FitToBody leaves it where it is not convex,
    //! as convex polygons that together take from a body what it takes:
    //! parts that the fitting left joined by a side run there and back, or
    //! by a corner, are parted, and a part's dents that lie farther than
    //! NearGap from theSeenHull (the body's hull seen along the prism, as
    //! FitToBody gives it) are filled. The cuts by the parts one after
    //! another then leave what the cut by the prism leaves. False where a
    //! part stays not convex.
    static bool SplitConvex (const Prism& thePrism, const std::vector<gp_XY>& theSeenHull, std::vector<Prism>& theParts);

    //! theBody less the prisms the reader builds for theParts (as
    //! MakeConvex builds them from theBase, theDirection and theDepth), cut
    //! by CutByConvex one after the other. False, theResult untouched, where
    //! a part is not convex or a cut declines.
    static bool CutByParts (const TopoDS_Shape& theBody, const std::vector<Prism>& theParts, const gp_Pln& theBase,
                            const gp_Dir& theDirection, double theDepth, TopoDS_Shape& theResult);

    //! theBody (as for Clip) less theTool, the result built as the kernel's
    //! boolean builds it: each face of the body less the tool, each side
    //! of the tool inside the body, the pieces of one face that touch one
    //! face. False, theResult untouched, wherever the boolean's fuzzy value
    //! could make the results differ: a corner of either within NearGap of
    //! the other's boundary (but for a corner of the body within OnGap of
    //! one side and farther than NearGap from the others, which stays where
    //! it is, on that side), edges of the two within NearGap, a side of the
    //! tool nearly along a face it crosses. A side on a face of the body
    //! facing the same way (an opening flush with a wall's face), or
    //! parallel to it and over it, past it by no more than NearGap (an
    //! opening a little deeper than the wall) or short of it by no more
    //! than the boolean's fuzzy value (a skin the boolean takes for none),
    //! cuts as that side moved out past NearGap, where what the move adds provably
    //! lies outside the body and farther than NearGap from it, the face it
    //! grows from aside; else it declines. It declines too when the tool
    //! takes nothing from the body's faces (wholly inside, a hollow), leaves
    //! nothing, or the result is not sound. theBody itself when the tool
    //! misses it.
    static bool Cut (const TopoDS_Shape& theBody, const Convex& theTool, TopoDS_Shape& theResult);

    //! theBody less theTool where the body is a prism along one direction
    //! (two caps, each other face joining an edge of one cap to the edge
    //! over it) and each side of the tool lies along that direction,
    //! leaves every corner of the body behind it by more than NearGap, or
    //! lies on a cap facing the same way, the body behind it: the body's
    //! cross-section less the tool's, drawn between the body's caps.
    //! Exact where the two meet at corners or along edges, which Cut
    //! declines; built as Cut builds its result. False, theResult
    //! untouched, where a corner or an edge of either comes within NearGap
    //! of the other's without meeting it, a corner of the tool lies on a
    //! face of the body that the tool leaves on both sides of it (the
    //! boolean would part the face there), what is left touches itself
    //! along an edge, nothing is left, the body's tolerances are wider
    //! than a rounding, or the result is not sound. theBody itself when
    //! the tool misses it.
    static bool CutAcross (const TopoDS_Shape& theBody, const Convex& theTool, TopoDS_Shape& theResult);

    //! theBody less theTool where the two meet exactly: a corner of either
    //! on the other's corner, edge or face, edges crossing or along each
    //! other, a side of the tool on a face of the body, which Cut declines.
    //! Built face by face: each face of the body less the tool's section by
    //! its plane (a side of the tool on it, facing the same way, takes its
    //! part of the face; facing the other way, it parts the face along its
    //! boundary, as the boolean does), each side of the tool inside the
    //! body from where the faces' cuts run along it, closed along the
    //! side's edges; each edge split at every point of the result on it.
    //! False, theResult untouched, where a corner or an edge of either
    //! comes within NearGap of the other's without meeting it, an edge or a
    //! corner of the tool lies inside a face of the body (the boolean would
    //! leave an edge there), a side of the tool on a face of the body
    //! facing the same way also crosses the body where no neighbouring
    //! face's edges bound the side's new face, an edge of the body lies
    //! on a side of the tool where no cut face leads the side's face to it,
    //! the tool leaves a hollow,
    //! nothing is left, the body's tolerances are wider than a rounding, or
    //! the result is not sound. theBody itself when the tool takes nothing
    //! from it and lies on none of its faces.
    static bool CutTouching (const TopoDS_Shape& theBody, const Convex& theTool, TopoDS_Shape& theResult);

    //! theBody less theTool by the first of Cut, CutAcross and CutTouching
    //! that answers: each leaves the next what it declines, so that every
    //! result an earlier one gives stays as it was. False where all three
    //! decline (the kernel's boolean decides).
    static bool CutByConvex (const TopoDS_Shape& theBody, const Convex& theTool, TopoDS_Shape& theResult);

    //! theBody less theTools, each cut in turn as CutByConvex cuts it, the
    //! result of one the body of the next; theIsCut tells by tool whether
    //! it was cut here (false: the kernel's boolean decides for it). Where
    //! Cut answers, the body stays in the clip's own form from one cut to
    //! the next, neither built nor tested: a wall of a thousand openings
    //! would otherwise be built and tested whole a thousand times. It is
    //! built and tested as a cut's result once at the end, and before a
    //! cut that needs it built. False, theResult untouched, where that
    //! test finds it not sound (the caller then cuts the tools one by one,
    //! each tested by itself).
    static bool CutEach (const TopoDS_Shape& theBody, const std::vector<Convex>& theTools, TopoDS_Shape& theResult,
                         std::vector<bool>& theIsCut);

private:
    //! Cut of theBody as IFCGTopo_ClipBody reads it (thePoints, theFaces,
    //! theTolerance): one read serves every cut tried on one body, none of
    //! which changes what was read (the cut across and the touching cut take
    //! it so in IFCGTopo_AcrossCut and IFCGTopo_TouchingCut).
    static bool Cut (const TopoDS_Shape&                         theBody,
                     const IFCGTopo_ClipBody::Points&            thePoints,
                     const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                     double                                      theTolerance,
                     const Convex&                               theTool,
                     TopoDS_Shape&                               theResult);
};

} // namespace internal
} // namespace velto

#endif
