#ifndef _ACISGGeom_BlendSplSurDriver_HeaderFile
#define _ACISGGeom_BlendSplSurDriver_HeaderFile

#include <ACISGGeom_SplSurDriver.hxx>

namespace velto {
namespace internal {

//! Converts a blend surface from its stored approximation only; the base of the blend drivers.
class VELTO_EXPORT ACISGGeom_BlendSplSurDriver : public ACISGGeom_SplSurDriver
{
public:
    using ACISGGeom_SplSurDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
