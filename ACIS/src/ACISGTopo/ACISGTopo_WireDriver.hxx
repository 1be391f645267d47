#ifndef _ACISGTopo_WireDriver_HeaderFile
#define _ACISGTopo_WireDriver_HeaderFile

#include <ACISGTopo_TopoEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts a wire of a shell into a kernel wire, or a vertex when it stands for a point.
class VELTO_EXPORT ACISGTopo_WireDriver : public ACISGTopo_TopoEntityDriver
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
