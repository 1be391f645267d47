#ifndef _ACISGGeom_ProjIntCurDriver_HeaderFile
#define _ACISGGeom_ProjIntCurDriver_HeaderFile

#include <ACISGGeom_IntCurDriver.hxx>

namespace velto {
namespace internal {

//! Converts a curve projected onto a surface, from its stored data or by projecting again.
class VELTO_EXPORT ACISGGeom_ProjIntCurDriver : public ACISGGeom_IntCurDriver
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
