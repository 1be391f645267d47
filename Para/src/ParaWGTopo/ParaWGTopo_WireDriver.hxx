#ifndef _ParaWGTopo_WireDriver_HeaderFile
#define _ParaWGTopo_WireDriver_HeaderFile

#include <ParaWGTopo_ShapeDriver.hxx>

namespace velto {
namespace internal {

//! Kernel wires into LOOP nodes: the halfedges of the wire's edges in a ring.
class VELTO_EXPORT ParaWGTopo_WireDriver : public ParaWGTopo_TShapeDriver<TopAbs_WIRE>
{
public:
    using ParaWGTopo_ShapeDriver::Paste;

    void Paste (const TopoDS_Shape&                      theShape,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*                        theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
