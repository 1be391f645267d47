#ifndef _ACISGTopo_ShellDriver_HeaderFile
#define _ACISGTopo_ShellDriver_HeaderFile

#include <ACISGTopo_TopoEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts a shell into a kernel shell of its faces, with its free wires and vertices.
class VELTO_EXPORT ACISGTopo_ShellDriver : public ACISGTopo_TopoEntityDriver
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
