#ifndef _IGESWGTopo_WireContext_HeaderFile
#define _IGESWGTopo_WireContext_HeaderFile

#include <Base_GDriverContext.hxx>
#include <IGESWGGeom_Surface.hxx>

#include <TopoDS_Face.hxx>
#include <gp_Trsf2d.hxx>

namespace velto {
namespace internal {

//! What the wire driver needs of the face a wire bounds: the face (in the
//! orientation its loops are written for), its written surface with the
//! map onto the entity's parameters, the map from the face's parameters to
//! the prepared surface's, applied first, and whether its loops carry
//! parameter-space curves: the face's driver decides that once for all its
//! loops, as the check of loose boundaries integrates the face's area.
class VELTO_EXPORT IGESWGTopo_WireContext : public Base_GDriverContext
{
public:
    IGESWGTopo_WireContext (Base_GeneratorV2*                              theGenerator,
                            const opencascade::handle<IGESWGGeom_Surface>& theSurface,
                            const TopoDS_Face&                             theFace,
                            const gp_Trsf2d&                               theTrsf,
                            bool                                           theHasPCurves)
        : Base_GDriverContext (theGenerator), Surface (theSurface), Face (theFace), Trsf (theTrsf), HasPCurves (theHasPCurves) {}

    opencascade::handle<IGESWGGeom_Surface> Surface;
    TopoDS_Face                             Face;
    gp_Trsf2d                               Trsf;
    bool                                    HasPCurves;
};

} // namespace internal
} // namespace velto

#endif
