#ifndef _GGeom_BLENDBOUNDDriver_HeaderFile
#define _GGeom_BLENDBOUNDDriver_HeaderFile

#include <GGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Converts a BLEND_BOUND into the procedural boundary surface of its procedural blend.
class VELTO_EXPORT GGeom_BLENDBOUNDDriver : public GGeom_SurfaceDriver
{
public:
    //! The XT node type BLEND_BOUND.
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
