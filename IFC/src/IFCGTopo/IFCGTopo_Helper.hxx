#ifndef _IFCGTopo_Helper_HeaderFile
#define _IFCGTopo_Helper_HeaderFile

#include <IFCGGeom_Profile.hxx>
#include <IFCGTopo_Boolean.hxx>
#include <IFCGTopo_Distance.hxx>
#include <IFCGTopo_ShellRepair.hxx>
#include <IFCGTopo_Soundness.hxx>
#include <IFCGTopo_WireBuilder.hxx>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_XY.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Kernel topology operations the IFC geometry drivers share, each kind
//! made by a class of its own: the booleans and their checks by
//! IFCGTopo_Boolean, the test of sound polyhedra by IFCGTopo_Soundness,
//! wires, faces and segments by IFCGTopo_WireBuilder, the distances of
//! segments by IFCGTopo_Distance, the repair of shells by
//! IFCGTopo_ShellRepair, the planar cut by IFCGTopo_PlanarClip. Lengths are
//! in model units; nothing is cached.
class VELTO_EXPORT IFCGTopo_Helper
{
public:
    //! A wire through the curves in list order, consecutive edges sharing a
    //! vertex at the end of the earlier curve; closed when the last end lies
    //! within 1e-7 of the first start. Null for an empty list or when an
    //! edge cannot be made on one of the curves.
    static TopoDS_Wire MakeWireFromCompositeCurve (const IFCGGeom_Profile::Contour& theCurves)
    {
        return IFCGTopo_WireBuilder::MakeWireFromCompositeCurve (theCurves);
    }

    //! The planar face on the XY plane bounded by the outer contour with the
    //! inner contours as holes, wires oriented by the face fixer. Null when a
    //! contour is empty or gives no wire.
    static TopoDS_Face MakeSweepFaceFromProfile (const IFCGGeom_Profile& theProfile)
    {
        return IFCGTopo_WireBuilder::MakeSweepFaceFromProfile (theProfile);
    }

    //! The edges of the wire reordered and connected.
    static TopoDS_Wire ConnectWire (const TopoDS_Wire& theWire, bool theClosed)
    {
        return IFCGTopo_WireBuilder::ConnectWire (theWire, theClosed);
    }

    //! A vertex at thePoint of the kernel's least tolerance, as the kernel's
    //! vertex maker builds it, without that maker's lists of generated
    //! shapes: a body has a vertex per corner, and each list takes the
    //! kernel's one common allocator, shared by every thread.
    static TopoDS_Vertex MakeVertex (const gp_Pnt& thePoint)
    {
        return IFCGTopo_WireBuilder::MakeVertex (thePoint);
    }

    //! The straight edge from theFirst to theLast, as the kernel's edge
    //! maker builds it, without that maker's lists; throws as that maker
    //! does where the vertices are as good as one point.
    static TopoDS_Edge MakeSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
    {
        return IFCGTopo_WireBuilder::MakeSegment (theFirst, theLast);
    }

    //! MakeSegment in three parts, for the edges of a body to be built on
    //! several threads without two of them writing to a shared vertex:
    //! the test that throws as MakeSegment does; the edge on its line and
    //! range without its vertices, of vertices that passed the test (it
    //! writes to no shape but the new edge); the vertices added to it.
    static void CheckSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
    {
        IFCGTopo_WireBuilder::CheckSegment (theFirst, theLast);
    }
    static TopoDS_Edge MakeBareSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
    {
        return IFCGTopo_WireBuilder::MakeBareSegment (theFirst, theLast);
    }
    static void BoundSegment (TopoDS_Edge& theEdge, const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
    {
        IFCGTopo_WireBuilder::BoundSegment (theEdge, theFirst, theLast);
    }

    //! +1 when the edges of theWire, as oriented, taken as the segments
    //! between their vertices, turn counter-clockwise about theNormal, -1
    //! clockwise, 0 when their area is too small to tell (or an edge has
    //! not two vertices). For a wire of straight edges on a plane whose
    //! parameters turn about theNormal, -1 is where the kernel's inside
    //! test of a face finds the point at infinity inside the wire.
    static int TurnAbout (const TopoDS_Wire& theWire, const gp_Dir& theNormal)
    {
        return IFCGTopo_WireBuilder::TurnAbout (theWire, theNormal);
    }

    //! The face of theWire on thePlane, on the side the wire bounds, as the
    //! kernel's face maker with its inside test makes it (the wire reversed
    //! where the face would hold the point at infinity); null where the
    //! maker fails. A wire of straight edges tells its side by its turn,
    //! where the inside test classifies that point against the wire: a
    //! third of a polygonal bounded half space's conversion went there.
    static TopoDS_Face FaceInside (const gp_Pln& thePlane, const TopoDS_Wire& theWire)
    {
        return IFCGTopo_WireBuilder::FaceInside (thePlane, theWire);
    }

    //! theA minus theB, their union and their common part, with a fuzzy
    //! value of 0.01; false, logged and theResult untouched, when the
    //! operation fails or its result is not valid. A cut that fails so,
    //! or warned and left what theB holds of theA (nothing taken, or a
    //! corner of theA well inside theB kept), is made again with a tenth
    //! of that value, and fails where that one fails the same checks.
    //! A cut breaks off, false and nothing logged, once theBreak, where
    //! given, was cancelled: one kernel cut of a slab by its openings runs
    //! for minutes.
    static bool BooleanCut (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult,
                            const Base_ProgressStatus* theBreak = nullptr)
    {
        return IFCGTopo_Boolean::Cut (theA, theB, theResult, theBreak);
    }
    static bool BooleanFuse (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult,
                             const Base_ProgressStatus* theBreak = nullptr)
    {
        return IFCGTopo_Boolean::Fuse (theA, theB, theResult, theBreak);
    }
    static bool BooleanCommon (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult,
                               const Base_ProgressStatus* theBreak = nullptr)
    {
        return IFCGTopo_Boolean::Common (theA, theB, theResult, theBreak);
    }

    //! The fuzzy value of those booleans: what lies within it of another
    //! operand's boundary is joined to it.
    static double FuzzyValue() { return 0.01; }

    //! The widest tolerance of theShape's corners; 0 where it has none.
    static double WidestCorner (const TopoDS_Shape& theShape)
    {
        return IFCGTopo_Boolean::WidestCorner (theShape);
    }

    //! Whether theResult of a boolean with the fuzzy value, of operands
    //! whose corners are theWidest wide at most, widened a corner past three
    //! quarters of that value and twice theWidest: every corner the kernel
    //! makes takes half of it, one that joins a face of one operand to one
    //! of the other a hair from it, the corners where they meet put between
    //! the two, takes the whole.
    static bool IsJoinedByTheFuzzyValue (const TopoDS_Shape& theResult, double theWidest)
    {
        return IFCGTopo_Boolean::IsJoinedByTheFuzzyValue (theResult, theWidest);
    }

    //! theShape's topology anew on the same geometry, for the kernel to
    //! widen tolerances on: the operands of the booleans are shared between
    //! items, places and threads.
    static TopoDS_Shape CopyTopology (const TopoDS_Shape& theShape)
    {
        return IFCGTopo_Boolean::CopyTopology (theShape);
    }

    //! theA less all of theTools in one operation: many openings of one
    //! wall cost one intersection of the wall, not one per opening. False,
    //! with nothing logged, when the operation fails, its result is not
    //! valid, or of several tools it widened a corner to the fuzzy value,
    //! joining a tool's face to the body's a hair from it (the
    //! caller may then cut the tools one by one).
    //! Refused for a corner so widened, theJoinedAt, where given, holds
    //! where that corner lies: the tools there are the ones to cut apart.
    //! With theIsConcurrent, the fuzzy values are tried side by side.
    static bool BooleanCut (const TopoDS_Shape& theA, const TopTools_ListOfShape& theTools, TopoDS_Shape& theResult,
                            const Base_ProgressStatus* theBreak = nullptr, std::optional<gp_Pnt>* theJoinedAt = nullptr,
                            bool theIsConcurrent = false)
    {
        return IFCGTopo_Boolean::Cut (theA, theTools, theResult, theBreak, theJoinedAt, theIsConcurrent);
    }

    //! theA less theTool, a convex polyhedron, by our own planar boolean
    //! (IFCGTopo_PlanarClip::Cut), which gives the kernel's result at a
    //! small part of its cost; false where it declines, theResult untouched.
    static bool PlanarCut (const TopoDS_Shape& theA, const TopoDS_Shape& theTool, TopoDS_Shape& theResult);

    //! theA less each of theTools in turn, as PlanarCut one after another
    //! leaves it (IFCGTopo_PlanarClip::CutEach), the result built and
    //! tested once; theIsCut tells by tool whether it was cut here (false
    //! where the tool is no convex polyhedron or the planar boolean
    //! declines it: the kernel's boolean must take it). False, theResult
    //! untouched, where the result would not be sound: the caller then
    //! cuts the tools one by one.
    static bool PlanarCut (const TopoDS_Shape& theA, const TopTools_ListOfShape& theTools, TopoDS_Shape& theResult,
                           std::vector<bool>& theIsCut);

    //! Whether theShape is a polyhedron built sound, which the shared
    //! healing would leave as it is: every face on a plane with wires of
    //! straight edges, closed, simple, within their edges' tolerance of the
    //! plane, one turning about the face's normal and the others, its
    //! holes, inside it the other way, meeting neither it nor each other;
    //! no edge shorter than thePrecision; every edge used at most once in
    //! each direction, the faces of each shell connected through their
    //! edges, every solid of one closed shell with a positive volume; faces
    //! outside shells each sound by itself.
    //! Edges outside faces, curves and faces whose test would cost more
    //! than the healing answer false: the healing decides for those.
    //! theIsConcurrent lets the faces of a large shell be tested on several
    //! threads; the answer is the same.
    static bool IsSoundPolyhedron (const TopoDS_Shape& theShape, double thePrecision, bool theIsConcurrent = false)
    {
        return IFCGTopo_Soundness::IsSoundPolyhedron (theShape, thePrecision, theIsConcurrent);
    }

    //! Whether theShape, the result of a boolean of planar operands with
    //! straight edges, is valid as the kernel's full check would find it: a
    //! sound polyhedron (above) with edges and corners apart by more than
    //! twice its widest vertex, every sub-shape oriented. False leaves the
    //! question to the full check.
    static bool IsSoundBooleanResult (const TopoDS_Shape& theShape)
    {
        return IFCGTopo_Soundness::IsSoundBooleanResult (theShape);
    }

    //! The distance from thePoint to the segment a b, in a plane.
    static double PointToSegment (const gp_XY& thePoint, const gp_XY& a, const gp_XY& b)
    {
        return IFCGTopo_Distance::PointToSegment (thePoint, a, b);
    }

    //! The distance between the segments a0 a1 and b0 b1, in a plane: none
    //! where they cross or an end of one lies on the other's line between
    //! the other's ends.
    static double SegmentDistance (const gp_XY& a0, const gp_XY& a1, const gp_XY& b0, const gp_XY& b1)
    {
        return IFCGTopo_Distance::SegmentDistance (a0, a1, b0, b1);
    }

    //! The one shell of theShape, a solid of one shell; null for any other
    //! shape. With theIsPlaced, the shell carries the solid's placement.
    static TopoDS_Shape OnlyShell (const TopoDS_Shape& theShape, bool theIsPlaced = false)
    {
        return IFCGTopo_ShellRepair::OnlyShell (theShape, theIsPlaced);
    }

    //! Whether a shell of theShape has a free edge, which one face alone
    //! uses and not as its seam: a face listed twice in a shell leaves none.
    static bool HasFreeEdge (const TopoDS_Shape& theShape)
    {
        return IFCGTopo_ShellRepair::HasFreeEdge (theShape);
    }

    //! theShape with each solid of one closed shell turned where that shell
    //! bounds it inside out (a faceted brep whose every loop turns the wrong
    //! way, its faces facing into the material): its volume counts
    //! negative, a clip of it took nothing or built no body, and an opening
    //! of it added to the wall it voids. Where some of its faces turn
    //! against the others (one loop written the other way round), they are
    //! first turned to agree, the volume meaning nothing before. A solid or
    //! a compound of them; other shapes as they are.
    static TopoDS_Shape Outward (const TopoDS_Shape& theShape)
    {
        return IFCGTopo_ShellRepair::Outward (theShape);
    }

    //! The volume an opening's shape bounds, as Outward turns it: where it
    //! holds no solid but one closed shell (a shell-based surface model),
    //! the solid of that shell, which the cut needs (the kernel cuts no
    //! solid by a shell). Null where a solid of several shells bounds a
    //! negative volume: which of them faces the wrong way is not told.
    static TopoDS_Shape OutwardVolume (const TopoDS_Shape& theShape)
    {
        return IFCGTopo_ShellRepair::OutwardVolume (theShape);
    }

    //! The volume theShape bounds, negative where it bounds it inside out,
    //! as the kernel's volume properties measure it.
    static double SignedVolume (const TopoDS_Shape& theShape) { return IFCGTopo_ShellRepair::SignedVolume (theShape); }

    //! theShell, a shell that is not closed, sewn within theGap where that
    //! closes it with the same faces: a face whose loop has a corner midway
    //! along a neighbour's edge (a hole's bound with a point where none of
    //! the faces lining the hole has one) leaves both sides of that edge
    //! free, and the sewing splits the edge there. theShell itself where it
    //! is closed, or sewing does not close it so.
    static TopoDS_Shape ClosedAtCorners (const TopoDS_Shape& theShell, double theGap)
    {
        return IFCGTopo_ShellRepair::ClosedAtCorners (theShell, theGap);
    }

    //! theShape, a solid of one shell holding pairs of faces bounded by the
    //! same edges (a fin of no thickness, each of its edges used by four
    //! faces), as the healing parts it: a compound of the solid without the
    //! pairs and of one shell per face of a pair, in the order of the
    //! shell. Null when there is no such pair.
    static TopoDS_Shape PeelFacePairs (const TopoDS_Shape& theShape)
    {
        return IFCGTopo_ShellRepair::PeelFacePairs (theShape);
    }

    //! theShape, a solid of one shell, without the faces that cover a
    //! region of the shell twice: a face, and a fan of faces on its plane
    //! whose outline is that face's edges (each of them then used by three
    //! faces), of which the side that turns against the faces around it
    //! goes, the fan when neither does; and turned outwards when its shell,
    //! then sound, bounds a negative volume. Null when nothing was dropped
    //! or turned.
    static TopoDS_Shape DropDoubledFaces (const TopoDS_Shape& theShape, double thePrecision)
    {
        return IFCGTopo_ShellRepair::DropDoubledFaces (theShape, thePrecision);
    }

    //! Raises the tolerance of each straight edge of the planar faces of
    //! theShape, and of its vertices, to the distance of its vertices from
    //! the face's plane when that is at most theGap: a polygon whose corners
    //! leave its plane by a rounding is then valid as it stands, as the
    //! healing would leave it after widening the same tolerances. Writes to
    //! the shapes: for a body no other thread is reading. theIsConcurrent
    //! lets the faces of a large shape be read on several threads, with the
    //! same tolerances as on one.
    static void SettlePlanarTolerances (const TopoDS_Shape& theShape, double theGap, bool theIsConcurrent = false)
    {
        IFCGTopo_ShellRepair::SettlePlanarTolerances (theShape, theGap, theIsConcurrent);
    }

    //! SettlePlanarTolerances of the faces theFaces, in that order: the
    //! faces of a shape as its explorer finds them, which their container
    //! may list without the walk.
    static void SettlePlanarTolerances (const std::vector<TopoDS_Shape>& theFaces, double theGap, bool theIsConcurrent = false)
    {
        IFCGTopo_ShellRepair::SettlePlanarTolerances (theFaces, theGap, theIsConcurrent);
    }

    //! The cell edge of the shared vertex grid, and the distance below which
    //! two converted points share one vertex.
    static double PointGridHashTableDiscretizationStep() { return 1.0e-4; }
};

} // namespace internal
} // namespace velto

#endif
