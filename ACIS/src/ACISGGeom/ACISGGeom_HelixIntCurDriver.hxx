#ifndef _ACISGGeom_HelixIntCurDriver_HeaderFile
#define _ACISGGeom_HelixIntCurDriver_HeaderFile

#include <ACISGGeom_IntCurDriver.hxx>

namespace velto {
namespace internal {

//! Converts a helix into a B-spline that follows it within 1e-7.
class VELTO_EXPORT ACISGGeom_HelixIntCurDriver : public ACISGGeom_IntCurDriver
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
