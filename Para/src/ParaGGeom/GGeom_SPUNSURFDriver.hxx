#ifndef _GGeom_SPUNSURFDriver_HeaderFile
#define _GGeom_SPUNSURFDriver_HeaderFile

#include <GGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Converts a SPUN_SURF into the surface of revolution of its profile.
class VELTO_EXPORT GGeom_SPUNSURFDriver : public GGeom_SurfaceDriver
{
public:
    //! The XT node type SPUN_SURF.
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using GGeom_SurfaceDriver::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
