#ifndef _ACISGGeom_ConeDefDriver_HeaderFile
#define _ACISGGeom_ConeDefDriver_HeaderFile

#include <ACISGGeom_SurfaceDefDriver.hxx>

namespace velto {
namespace internal {

//! Converts a cone into a cylinder, a cone or a linear extrusion.
class VELTO_EXPORT ACISGGeom_ConeDefDriver : public ACISGGeom_SurfaceDefDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_SurfaceDefDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
