#ifndef _GGeom_SPHEREDriver_HeaderFile
#define _GGeom_SPHEREDriver_HeaderFile

#include <GGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Converts a SPHERE into a kernel sphere.
class VELTO_EXPORT GGeom_SPHEREDriver : public GGeom_SurfaceDriver
{
public:
    //! The XT node type SPHERE.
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
