#ifndef _ACISGGeom_VblSurfDriver_HeaderFile
#define _ACISGGeom_VblSurfDriver_HeaderFile

#include <ACISGGeom_SplSurDriver.hxx>

namespace velto {
namespace internal {

//! Converts a vertex blend into a plate surface through its boundaries.
class VELTO_EXPORT ACISGGeom_VblSurfDriver : public ACISGGeom_SplSurDriver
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
