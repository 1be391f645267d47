#ifndef _ACISGGeom_RotSplSurDriver_HeaderFile
#define _ACISGGeom_RotSplSurDriver_HeaderFile

#include <ACISGGeom_SplSurDriver.hxx>

namespace velto {
namespace internal {

//! Converts a profile revolved about an axis into a surface of revolution.
//! The approximation stored in the file is chosen as setting 5087 says.
class VELTO_EXPORT ACISGGeom_RotSplSurDriver : public ACISGGeom_SplSurDriver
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
