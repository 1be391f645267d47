#ifndef _ACISGGeom_TubeSplSurDriver_HeaderFile
#define _ACISGGeom_TubeSplSurDriver_HeaderFile

#include <ACISGGeom_SplSurDriver.hxx>

namespace velto {
namespace internal {

//! Converts a circle of constant radius swept along a spine.
//! The approximation stored in the file is chosen as setting 5087 says.
class VELTO_EXPORT ACISGGeom_TubeSplSurDriver : public ACISGGeom_SplSurDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_SplSurDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
