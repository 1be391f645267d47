/*
 * Declares the surface driver for spheres, with its source type available both with and without an
 * instance.
 */
#ifndef _ParaWGGeom_SphericalSurfaceDriver_HeaderFile
#define _ParaWGGeom_SphericalSurfaceDriver_HeaderFile

#include <ParaWGGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Kernel spheres into SPHERE nodes.
class VELTO_EXPORT ParaWGGeom_SphericalSurfaceDriver : public ParaWGGeom_SurfaceDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();
    // Forwards to the static method, so that the type seen through the base class cannot differ
    // from the one seen through the class itself.
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using ParaWGGeom_SurfaceDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
