#ifndef _ACISWGTopo_VertexDriver_HeaderFile
#define _ACISWGTopo_VertexDriver_HeaderFile

#include <ACISWGTopo_ShapeDriver.hxx>

namespace velto {
namespace internal {

//! Kernel vertices into ACIS vertices with their points.
class VELTO_EXPORT ACISWGTopo_VertexDriver : public ACISWGTopo_TShapeDriver<ACISWGTopo_VertexDriver, TopAbs_VERTEX>
{
public:
    using ACISWGTopo_ShapeDriver::Paste;

    void Paste (const TopoDS_Shape&                      theShape,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*                        theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
