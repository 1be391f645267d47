#ifndef _IGESGTopo_Helper_HeaderFile
#define _IGESGTopo_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! Edge repairs of the topology drivers.
class VELTO_EXPORT IGESGTopo_Helper
{
public:
    //! Makes the edge's curves agree (same parameter, tolerance) once it has
    //! its curve on the surface; kernel failures leave the edge as it was.
    static void FixEdge (const TopoDS_Edge& theEdge, Base_GeneratorV2& theGenerator, const opencascade::handle<Geom_Surface>& theSurface);
};

} // namespace internal
} // namespace velto

#endif
