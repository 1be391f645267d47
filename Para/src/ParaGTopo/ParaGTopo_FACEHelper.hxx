#ifndef _ParaGTopo_FACEHelper_HeaderFile
#define _ParaGTopo_FACEHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Face.hxx>

#include <cstdint>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class FACE;
class ParaBase_Entity;

//! What the face driver decides and repairs beyond building the face.
class VELTO_EXPORT ParaGTopo_FACEHelper
{
public:
    //! A face without loops, or a torus face whose two loops are the two
    //! sides of one edge, each a single halfedge: it covers its whole surface.
    static bool IsNaturallyBounded (const FACE& theFace);

    //! Adds the pole edges a spherical face misses when its wires do not
    //! bound the region around a pole (the face is then replaced).
    static void FixSpherePoles (const opencascade::handle<Geom_Surface>& theSurface,
                                bool                                     theIsReversed,
                                double                                   theTolerance,
                                TopoDS_Face&                             theFace);

    //! Moves the pcurves the halfedges of the face's loops stored on the old
    //! surface under theKey to the new surface; a halfedge whose edge gives
    //! no edge gets "Failed to update coedge %d of loop %d. Translation
    //! continued" on theMessageNode. Each ring is walked until it comes back
    //! to a node met before. True when a pcurve moved.
    static bool CopySurface (const opencascade::handle<Geom_Surface>&       theOldSurface,
                             const TopLoc_Location&                         theOldLocation,
                             const opencascade::handle<Geom_Surface>&       theNewSurface,
                             const TopLoc_Location&                         theNewLocation,
                             const opencascade::handle<Standard_Transient>& theMessageNode,
                             int64_t                                        theKey,
                             const ParaBase_Entity*                         theFirstLoop,
                             Base_GeneratorV2*                              theGenerator);
};

//! Whether the face has a degenerated edge or uses an edge twice in
//! opposite orientations (a seam).
VELTO_EXPORT bool HasSeamOrDFegeneratedEdge (const TopoDS_Face& theFace);

} // namespace internal
} // namespace velto

#endif
