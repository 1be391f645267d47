#ifndef _ACISGTopo_LoopDriver_HeaderFile
#define _ACISGTopo_LoopDriver_HeaderFile

#include <ACISGTopo_TopoEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts a loop into a kernel wire of its coedges in chain order.
class VELTO_EXPORT ACISGTopo_LoopDriver : public ACISGTopo_TopoEntityDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGTopo_TopoEntityDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
