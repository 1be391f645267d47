#ifndef _ACISGGeom_BlendSupportDriver_HeaderFile
#define _ACISGGeom_BlendSupportDriver_HeaderFile

#include <ACISBase_ACISObjectGDriver.hxx>

namespace velto {
namespace internal {

//! Converts a blend support into the surface or curve a blend rolls on.
class VELTO_EXPORT ACISGGeom_BlendSupportDriver : public ACISBase_ACISObjectGDriver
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
