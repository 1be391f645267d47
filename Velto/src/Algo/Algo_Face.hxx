#ifndef _Algo_Face_HeaderFile
#define _Algo_Face_HeaderFile

#include <Base_Binder.hxx>
#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>
#include <ModelData_IndexedTriangleSet.hxx>

#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace velto {
namespace internal {

//! Static face functions of the shape toolkit.
class VELTO_EXPORT Algo_Face
{
public:
    //! Moves the kit's own pcurve representations of the edge that carry
    //! theKey from the old surface and location to the new ones, pcurves and
    //! ranges kept; kernel representations (which carry no key) and those
    //! of other keys stay. The underlying edge changes, so every edge that
    //! shares it sees the move. Takes no lock: the caller holds the edge's.
    //! True when at least one representation moved.
    static bool CopySurface (const TopoDS_Edge&                       theEdge,
                             const opencascade::handle<Geom_Surface>& theOldSurface,
                             const TopLoc_Location&                   theOldLocation,
                             const opencascade::handle<Geom_Surface>& theNewSurface,
                             const TopLoc_Location&                   theNewLocation,
                             int64_t                                  theKey);

    //! The same for every edge of the face, each under the binder's spin
    //! mutex (readers convert neighbouring faces in parallel). True when any
    //! edge had a representation moved.
    static bool CopySurface (const TopoDS_Face&                       theFace,
                             const boost::intrusive_ptr<Base_Binder>& theBinder,
                             const opencascade::handle<Geom_Surface>& theOldSurface,
                             const TopLoc_Location&                   theOldLocation,
                             const opencascade::handle<Geom_Surface>& theNewSurface,
                             const TopLoc_Location&                   theNewLocation,
                             int64_t                                  theKey);

    //! The same with identity locations, the key given as the source's address.
    static bool CopySurface (const TopoDS_Face&                        theFace,
                             const boost::intrusive_ptr<Base_Binder>&  theBinder,
                             const boost::intrusive_ptr<Geom_Surface>& theOldSurface,
                             const boost::intrusive_ptr<Geom_Surface>& theNewSurface,
                             const void*                               theKey);

    //! True when the face has at least one sub-shape.
    static bool HasWires (const TopoDS_Face& theFace);

    //! True when the face is flagged as its surface's natural restriction, or
    //! is bounded by four iso pcurves whose parameter lengths each equal the
    //! surface's U or V span within 1e-7.
    static bool IsNaturalRestriction (const TopoDS_Face& theFace);

    //! The face's triangulation as a triangle set, with nodes shared along
    //! common edges. A face without triangulation is healed and meshed first
    //! (each face of the healed shape with the default mesher parameters).
    static ModelData_IndexedTriangleSet ConvertToTriangleSet (const TopoDS_Face& theFace);

    //! A face on the surface, tolerance 1e-7: bounded by the surface's
    //! natural bounds when asked and the surface has them (a bounded
    //! surface, exactly a sphere or a torus, or an offset of one of these),
    //! otherwise without wires. Null when the kernel cannot bound it.
    static TopoDS_Face MakeFace (const boost::intrusive_ptr<Geom_Surface>& theSurface, bool theNaturalBounds);

    //! Gives the face's stored triangulation per-node normals when it has
    //! none: from the surface at the nodes' UV points where it can, else the
    //! average of the unit normals of the triangles around the node. The
    //! normals are in the triangulation's own frame, oriented like the
    //! surface (neither the face's orientation nor its location is applied).
    //! False when the face has no triangulation.
    static bool ComputeTriNormals (const TopoDS_Face& theFace);
};

} // namespace internal
} // namespace velto

#endif
