#ifndef _ACISGGeom_ImpParCurDriver_HeaderFile
#define _ACISGGeom_ImpParCurDriver_HeaderFile

#include <ACISGGeom_ParCurDriver.hxx>

namespace velto {
namespace internal {

//! Converts a parameter-space curve that refers to a pcurve of an intcurve.
class VELTO_EXPORT ACISGGeom_ImpParCurDriver : public ACISGGeom_ParCurDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_ParCurDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
