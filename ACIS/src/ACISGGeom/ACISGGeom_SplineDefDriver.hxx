#ifndef _ACISGGeom_SplineDefDriver_HeaderFile
#define _ACISGGeom_SplineDefDriver_HeaderFile

#include <ACISGGeom_SurfaceDefDriver.hxx>

namespace velto {
namespace internal {

//! Converts a spline surface definition: its spl_sur, with the sense applied to a wrapper of its own.
class VELTO_EXPORT ACISGGeom_SplineDefDriver : public ACISGGeom_SurfaceDefDriver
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
