#ifndef _Algo_Edge_HeaderFile
#define _Algo_Edge_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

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

//! Static edge functions with which the B-rep readers build their edges.
class VELTO_EXPORT Algo_Edge
{
public:
    //! A degenerated edge at the vertex (used forward and reversed),
    //! tolerance 1e-7, without 3D curve.
    static TopoDS_Edge MakeDegenerated (const TopoDS_Vertex& theVertex);

    //! On an edge flagged same-range whose ranged representations differ by
    //! less than 1e-9 at each end (but not exactly), puts all of them on
    //! [largest first, smallest last]. Anything else is left alone.
    static void EnsureSameRange (const TopoDS_Edge& theEdge);
};

} // namespace internal
} // namespace velto

#endif
