#ifndef _GGeom_BLENDEDEDGEDriver_HeaderFile
#define _GGeom_BLENDEDEDGEDriver_HeaderFile

#include <GGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Converts a BLENDED_EDGE into a procedural rolling-ball surface, or sweeps it at once into a blend between its supports or a tube.
class VELTO_EXPORT GGeom_BLENDEDEDGEDriver : public GGeom_SurfaceDriver
{
public:
    //! The XT node type BLENDED_EDGE.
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
