#ifndef _ACISGTopo_CoEdgeDriver_HeaderFile
#define _ACISGTopo_CoEdgeDriver_HeaderFile

#include <ACISBase_ACISObjectGDriver.hxx>

namespace velto {
namespace internal {

//! Converts a coedge into the oriented kernel edge of its loop or wire.
class VELTO_EXPORT ACISGTopo_CoEdgeDriver : public ACISBase_ACISObjectGDriver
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
