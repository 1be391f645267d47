#ifndef _ACISGGeom_BdyGeomDegDriver_HeaderFile
#define _ACISGGeom_BdyGeomDegDriver_HeaderFile

#include <ACISGGeom_BdyGeomDriver.hxx>

namespace velto {
namespace internal {

//! Converts a degenerate boundary into a curve that stays at its point.
class VELTO_EXPORT ACISGGeom_BdyGeomDegDriver : public ACISGGeom_BdyGeomDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_BdyGeomDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
