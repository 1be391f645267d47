#ifndef _ACISGGeom_VarBlendSplSurDriver_HeaderFile
#define _ACISGGeom_VarBlendSplSurDriver_HeaderFile

#include <ACISGGeom_BlendSplSurDriver.hxx>

namespace velto {
namespace internal {

//! Converts a variable-radius blend through the blend sweep function, unless its stored approximation is taken.
class VELTO_EXPORT ACISGGeom_VarBlendSplSurDriver : public ACISGGeom_BlendSplSurDriver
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
