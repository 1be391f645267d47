#ifndef _Algo_Edge_HeaderFile
#define _Algo_Edge_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <boost/intrusive_ptr.hpp>
#include <tbb/spin_mutex.h>

#include <array>
#include <cstdint>

namespace velto {
namespace internal {

//! True when the edge has a 3D curve; theCurve receives it with the edge's
//! location applied.
VELTO_EXPORT bool HasCurve (const TopoDS_Edge& theEdge, opencascade::handle<Geom_Curve>& theCurve);
VELTO_EXPORT bool HasCurve (const TopoDS_Edge& theEdge);

//! True when the edge has any pcurve; the range is that of the first one
//! found.
VELTO_EXPORT bool HasPCurve (const TopoDS_Edge& theEdge, double& theFirst, double& theLast);
VELTO_EXPORT bool HasPCurve (const TopoDS_Edge& theEdge);

//! The stored pcurve of the edge on the surface and location (the second
//! pcurve of a seam when the edge is reversed). Unlike the kernel's lookup,
//! nothing is projected on a plane: only stored pcurves count.
VELTO_EXPORT bool HasPCurve (const TopoDS_Edge&                       theEdge,
                             const opencascade::handle<Geom_Surface>& theSurface,
                             const TopLoc_Location&                   theLocation,
                             opencascade::handle<Geom2d_Curve>&       thePCurve,
                             double&                                  theFirst,
                             double&                                  theLast);

//! The same on the face's surface and location, the edge taken reversed on
//! a reversed face.
VELTO_EXPORT bool HasPCurve (const TopoDS_Edge&                 theEdge,
                             const TopoDS_Face&                 theFace,
                             opencascade::handle<Geom2d_Curve>& thePCurve,
                             double&                            theFirst,
                             double&                            theLast);
VELTO_EXPORT bool HasPCurve (const TopoDS_Edge&                 theEdge,
                             const TopoDS_Face&                 theFace,
                             opencascade::handle<Geom2d_Curve>& thePCurve);

//! The same restricted to the kit's own tagged representations carrying
//! theKey: several source faces may share one surface.
VELTO_EXPORT bool HasPCurve (const TopoDS_Edge&                       theEdge,
                             const opencascade::handle<Geom_Surface>& theSurface,
                             const TopLoc_Location&                   theLocation,
                             int64_t                                  theKey,
                             opencascade::handle<Geom2d_Curve>&       thePCurve,
                             double&                                  theFirst,
                             double&                                  theLast);

//! Attaches the pcurve of the edge on the surface (identity location) with a
//! range matched to the edge's ends, tagged with theKey; a second pcurve
//! with the same key and surface makes the edge a seam of that face. The
//! caller holds theMutex (the lock of the edge's source entity) around the
//! call; it is neither taken nor released here. theFlag plays no part.
//! False, with the edge unchanged, when no range was found, when a seam's
//! second pcurve cannot be brought onto the first one's range, or when the
//! forward one of the two cannot be told.
VELTO_EXPORT bool AddPCurve (const TopoDS_Edge&                       theEdge,
                             const opencascade::handle<Geom2d_Curve>& thePCurve,
                             const opencascade::handle<Geom_Surface>& theSurface,
                             tbb::spin_mutex&                         theMutex,
                             int64_t                                  theKey,
                             bool                                     theFlag,
                             bool                                     theKeepSameParameter);

//! Static edge functions with which the B-rep readers build their edges.
class VELTO_EXPORT Algo_Edge
{
public:
    typedef std::array<gp_Pnt, 2> EndPoints;
    typedef std::array<double, 2> Range;

    //! The range of the curve between the end points (a range is unbounded
    //! when an end is at least 1e100 in absolute value; 2e100 marks an
    //! unknown value). The proposed range is tried first (the curve's own
    //! when unbounded): when both ends lie within theTolerance of the points,
    //! it is taken; otherwise each end is projected and a projected end is
    //! taken when it comes at least 10 percent closer. theSquaredDeviations
    //! give, per end, the squared distance of the point from the curve at the
    //! range's end (they are kept for an unbounded range that cannot be
    //! evaluated); theBasis receives the curve without its trimming. False
    //! only when the points had to be projected and the projection failed.
    static bool ComputeCurveRange (const EndPoints&                       thePoints,
                                   const opencascade::handle<Geom_Curve>& theCurve,
                                   const Range&                           theProposed,
                                   double                                 theTolerance,
                                   Range&                                 theRange,
                                   Range&                                 theSquaredDeviations,
                                   opencascade::handle<Geom_Curve>&       theBasis);
    static bool ComputeCurveRange (const EndPoints&                       thePoints,
                                   const opencascade::handle<Geom_Curve>& theCurve,
                                   const Range&                           theProposed,
                                   double                                 theTolerance,
                                   Range&                                 theRange);
    static bool ComputeCurveRange (const EndPoints&                       thePoints,
                                   const opencascade::handle<Geom_Curve>& theCurve,
                                   double                                 theTolerance,
                                   Range&                                 theRange,
                                   Range&                                 theSquaredDeviations,
                                   opencascade::handle<Geom_Curve>&       theBasis);
    static bool ComputeCurveRange (const EndPoints&                       thePoints,
                                   const opencascade::handle<Geom_Curve>& theCurve,
                                   double                                 theTolerance,
                                   Range&                                 theRange);

    //! The same for a pcurve on a surface. A pcurve that closes across the
    //! seam of a periodic surface and whose range runs past its end is
    //! continued by a translated copy: theResult is then a straight segment
    //! (an iso pcurve) or a joined B-spline curve.
    static bool ComputeCurveRange (const EndPoints&                         thePoints,
                                   const opencascade::handle<Geom2d_Curve>& thePCurve,
                                   const opencascade::handle<Geom_Surface>& theSurface,
                                   const Range&                             theProposed,
                                   double                                   theTolerance,
                                   Range&                                   theRange,
                                   Range&                                   theSquaredDeviations,
                                   opencascade::handle<Geom2d_Curve>&       theResult);
    static bool ComputeCurveRange (const EndPoints&                         thePoints,
                                   const opencascade::handle<Geom2d_Curve>& thePCurve,
                                   const opencascade::handle<Geom_Surface>& theSurface,
                                   double                                   theTolerance,
                                   Range&                                   theRange,
                                   Range&                                   theSquaredDeviations,
                                   opencascade::handle<Geom2d_Curve>&       theResult);

    //! The free AddPCurve with a fresh mutex, the key given as the source's
    //! address.
    static bool AddPCurve (const TopoDS_Edge&                        theEdge,
                           const boost::intrusive_ptr<Geom2d_Curve>& thePCurve,
                           const boost::intrusive_ptr<Geom_Surface>& theSurface,
                           const void*                               theKey,
                           bool                                      theKeepSameParameter);

    //! An edge on the curve between the two vertices, its range found from
    //! the vertex points (also when they come in the curve's opposite order:
    //! the edge is then reversed and still runs from theFirst to theLast).
    //! Null when no range is found.
    static TopoDS_Edge MakeEdge (const opencascade::handle<Geom_Curve>& theCurve,
                                 const TopoDS_Vertex&                   theFirst,
                                 const TopoDS_Vertex&                   theLast);

    //! An edge on the curve through the vertices, given in the order of
    //! travel (theReversed: against the curve). A proposed range that is not
    //! increasing counts as unknown. Without vertices one vertex is made at
    //! the middle of the curve's ends; a single missing vertex is made at
    //! its curve end. When no range is found the edge has its vertices but
    //! no 3D curve; without a curve and vertices it is empty.
    static TopoDS_Edge MakeEdge (const opencascade::handle<Geom_Curve>& theCurve,
                                 const std::array<TopoDS_Vertex, 2>&    theVertices,
                                 const Range&                           theProposed,
                                 bool                                   theReversed);

    //! A degenerated edge at the vertex (used forward and reversed),
    //! tolerance 1e-7, without 3D curve.
    static TopoDS_Edge MakeDegenerated (const TopoDS_Vertex& theVertex);

    //! On an edge flagged same-range whose ranged representations differ by
    //! less than 1e-9 at each end (but not exactly), puts all of them on
    //! [largest first, smallest last]. Anything else is left alone.
    static void EnsureSameRange (const TopoDS_Edge& theEdge);

    //! Raises the tolerance of every vertex of theShape's edges to reach the
    //! end of the edge's 3D curve it bounds, where that end lies beyond the
    //! vertex's tolerance and within theMaxTolerance: a vertex a file gives
    //! off its curves' ends is then one the kernel's repairs can see joining
    //! them (what they decide about an edge's ends, at a pole say, they
    //! decide from its vertices). Farther gaps are left to those repairs.
    //! The shape's vertices must be its own, shared with no shape being
    //! worked on elsewhere.
    static void CoverCurveEnds (const TopoDS_Shape& theShape, double theMaxTolerance);
};

} // namespace internal
} // namespace velto

#endif
