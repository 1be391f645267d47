#ifndef _ParaWGTopo_WireDriver_HeaderFile
#define _ParaWGTopo_WireDriver_HeaderFile

#include <ParaWGTopo_ShapeDriver.hxx>

namespace velto {
namespace internal {

class EDGE;
class HALFEDGE;

//! Kernel wires into LOOP nodes: the halfedges of the wire's edges in a ring.
class VELTO_EXPORT ParaWGTopo_WireDriver : public ParaWGTopo_TShapeDriver<TopAbs_WIRE>
{
public:
    using ParaWGTopo_ShapeDriver::Paste;

    void Paste (const TopoDS_Shape&                      theShape,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*                        theGenerator) const override;

    //! A free halfedge of that sense on a coincident edge of theEdge, made
    //! when there is none; null in a parallel conversion (which then marks
    //! itself as needing a serial one).
    static opencascade::handle<HALFEDGE> TwinHalfedge (const opencascade::handle<EDGE>& theEdge, char theSense,
                                                       Base_GeneratorV2* theGenerator);
};

} // namespace internal
} // namespace velto

#endif
