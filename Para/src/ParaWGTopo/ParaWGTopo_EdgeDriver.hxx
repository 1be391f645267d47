#ifndef _ParaWGTopo_EdgeDriver_HeaderFile
#define _ParaWGTopo_EdgeDriver_HeaderFile

#include <ParaWGTopo_ShapeDriver.hxx>

namespace velto {
namespace internal {

//! Kernel edges into EDGE nodes with their two HALFEDGEs and curve; an edge at an inaccurate vertex gets a trimmed curve.
class VELTO_EXPORT ParaWGTopo_EdgeDriver : public ParaWGTopo_TShapeDriver<TopAbs_EDGE>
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
