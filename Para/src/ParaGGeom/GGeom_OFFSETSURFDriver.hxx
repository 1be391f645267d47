#ifndef _GGeom_OFFSETSURFDriver_HeaderFile
#define _GGeom_OFFSETSURFDriver_HeaderFile

#include <GGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Converts an OFFSET_SURF into an offset of its basis surface, simplified or made a B-spline when the parameters ask for it.
class VELTO_EXPORT GGeom_OFFSETSURFDriver : public GGeom_SurfaceDriver
{
public:
    //! The XT node type OFFSET_SURF.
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
