#ifndef _AlgoTolerance_EdgeEnds_HeaderFile
#define _AlgoTolerance_EdgeEnds_HeaderFile

#include <Base_Macro.hxx>

#include <functional>
#include <vector>

class TopoDS_Edge;
class TopoDS_Face;

namespace velto {
namespace internal {

class AlgoTolerance_ToleranceProvider;

//! What a face becomes in a file whose readers end each edge where its
//! vertices project onto its curve, as soon as a vertex lies farther than
//! the confusion distance from the curve's end: a vertex placed by a
//! neighbouring edge shortens or lengthens the edge, and the face's loop of
//! parameter-space curves no longer closes.
class VELTO_EXPORT AlgoTolerance_EdgeEnds
{
public:
    //! The largest distance between a vertex of the face's edges and the
    //! end of the edge's curve it bounds.
    static double Gap (const TopoDS_Face& theFace);

    //! The face's area with its edges ended at their vertices where the
    //! readers' own range routine puts them, less its own, relative to its
    //! own; 0 when every vertex lies on its curve's end to the confusion
    //! distance or comes no closer along the curve than that end, for
    //! a face without area, and, unmeasured, when the pieces of curve the
    //! projections cut off or add are too short to change the area by 1e-7.
    static double AreaChange (const TopoDS_Face& theFace);

    //! Which edges a file bounds its faces by: true for an edge whose curve
    //! readers take and end at its vertices, false for one they keep as
    //! written (an edge given by its face-side curves alone, or whose
    //! written range reaches its vertices).
    typedef std::function<bool (const TopoDS_Edge&)> EndedEdges;

    //! The same, with only theIsEnded's edges ended at their vertices.
    static double AreaChange (const TopoDS_Face& theFace, const EndedEdges& theIsEnded);

    //! The edges of theFace a reader ends at their vertices when the file
    //! bounds theIsKept's edges by curves it keeps as written: every other
    //! edge, and a kept one off a vertex where the face-side curves meeting
    //! there end farther apart than a thousandth of the face's size. Their
    //! loop is then open, and readers close it where the vertices are (a
    //! plane between two arcs ending 3 apart came back 4 % smaller through
    //! XT, with no area through IGES); where the curves meet, a vertex off
    //! them leaves the face as they bound it.
    static EndedEdges OpenEnded (const TopoDS_Face& theFace, const EndedEdges& theIsKept);

    //! The largest distance, sampled along the face's edges, between an
    //! edge's curve and the point of the face's surface its parameter-space
    //! curve gives at the same parameter, where that exceeds both the edge's
    //! tolerance and a thousandth of the face's size; 0 when every edge lies
    //! on the surface so closely.
    static double OffSurface (const TopoDS_Face& theFace);

    //! The same over theIsEnded's edges only: an edge a file gives by its
    //! face-side curves bounds the face by them, wherever its curve lies.
    static double OffSurface (const TopoDS_Face& theFace, const EndedEdges& theIsEnded);

    //! True when an edge's curve lies farther from the points of the surface
    //! its face-side curve gives than its stated tolerance and the kernel's
    //! confusion distance, measured at the kernel's count of points along
    //! it: the tolerance is a claim (edges stating 1e-7 have lain 14 um
    //! off), and a reader that rebuilds the boundary from the curves trusts
    //! it. Writers give such a face its own parameter-space curves.
    static bool IsCurveOffFaceCurve (const TopoDS_Face& theFace);

    //! The area the face's boundary sweeps moving within its edges'
    //! tolerances: each edge's length times its tolerance. A relative area
    //! change of theChange whose area lies within it changes the face no
    //! more than its tolerances allow: a writer tells it, but loses nothing.
    static double ToleranceStrip (const TopoDS_Face& theFace);
    static bool   IsWithinTolerance (const TopoDS_Face& theFace, double theChange);

    //! theMeasure of every face, the faces measured in parallel (each is
    //! measured on its own copy); the results in the faces' order.
    static std::vector<double> Measure (const std::vector<TopoDS_Face>&                 theFaces,
                                        const std::function<double (const TopoDS_Face&)>& theMeasure);

    //! True when a reader bounding the face by its model-space edges could
    //! change its area by more than 1e-6: its edges off it by more than the
    //! confusion distance, each moved within its tolerance (theTolerances',
    //! or the edge's own without one), and its vertices off their edges'
    //! ends, however close, where the reader ends the edges: on a tiny face
    //! a few nanometres along an edge move its area by more than that.
    //! Writers give such a face its own parameter-space curves.
    static bool IsBoundaryLoose (const TopoDS_Face& theFace, AlgoTolerance_ToleranceProvider* theTolerances);
};

} // namespace internal
} // namespace velto

#endif
