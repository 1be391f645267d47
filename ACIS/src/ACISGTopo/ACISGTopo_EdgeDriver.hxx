#ifndef _ACISGTopo_EdgeDriver_HeaderFile
#define _ACISGTopo_EdgeDriver_HeaderFile

#include <ACISBase_ACISObjectGDriver.hxx>

namespace velto {
namespace internal {

//! Converts an edge into the shared kernel edge on its curve between its vertices.
class VELTO_EXPORT ACISGTopo_EdgeDriver : public ACISBase_ACISObjectGDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISBase_ACISObjectGDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
