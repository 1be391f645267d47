#ifndef _ParaWGTopo_VertexDriver_HeaderFile
#define _ParaWGTopo_VertexDriver_HeaderFile

#include <ParaWGTopo_ShapeDriver.hxx>

namespace velto {
namespace internal {

//! Kernel vertices into VERTEX nodes with their POINT; a vertex too tolerant for the XT resolution gets its tolerance.
class VELTO_EXPORT ParaWGTopo_VertexDriver : public ParaWGTopo_TShapeDriver<TopAbs_VERTEX>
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
