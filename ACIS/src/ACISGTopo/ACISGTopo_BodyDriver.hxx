#ifndef _ACISGTopo_BodyDriver_HeaderFile
#define _ACISGTopo_BodyDriver_HeaderFile

#include <ACISGTopo_TopoEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts an ACIS body into one kernel shape of its lumps and wires; a mirroring transform is applied to the geometry.
class VELTO_EXPORT ACISGTopo_BodyDriver : public ACISGTopo_TopoEntityDriver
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
