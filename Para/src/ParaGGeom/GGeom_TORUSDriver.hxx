#ifndef _GGeom_TORUSDriver_HeaderFile
#define _GGeom_TORUSDriver_HeaderFile

#include <GGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Converts a TORUS into a kernel torus, or a lemon torus (negative major radius) into a surface of revolution.
class VELTO_EXPORT GGeom_TORUSDriver : public GGeom_SurfaceDriver
{
public:
    //! The XT node type TORUS.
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
