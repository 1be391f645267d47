#ifndef _GGeom_SWEPTSURFDriver_HeaderFile
#define _GGeom_SWEPTSURFDriver_HeaderFile

#include <GGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Converts a SWEPT_SURF into the surface of linear extrusion of its section.
class VELTO_EXPORT GGeom_SWEPTSURFDriver : public GGeom_SurfaceDriver
{
public:
    //! The XT node type SWEPT_SURF.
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
