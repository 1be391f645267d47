#ifndef _ACISGGeom_OffsetIntCurDriver_HeaderFile
#define _ACISGGeom_OffsetIntCurDriver_HeaderFile

#include <ACISGGeom_IntCurDriver.hxx>

namespace velto {
namespace internal {

//! Converts an offset curve from its stored data only, whatever setting 5087 says.
class VELTO_EXPORT ACISGGeom_OffsetIntCurDriver : public ACISGGeom_IntCurDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_IntCurDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
