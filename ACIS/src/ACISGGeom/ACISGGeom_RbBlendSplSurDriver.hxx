#ifndef _ACISGGeom_RbBlendSplSurDriver_HeaderFile
#define _ACISGGeom_RbBlendSplSurDriver_HeaderFile

#include <ACISGGeom_BlendSplSurDriver.hxx>

namespace velto {
namespace internal {

//! Converts a rolling-ball blend of constant radius, falling back to a full tube around its spine.
class VELTO_EXPORT ACISGGeom_RbBlendSplSurDriver : public ACISGGeom_BlendSplSurDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_BlendSplSurDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
