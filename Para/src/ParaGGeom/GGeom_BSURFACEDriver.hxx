#ifndef _GGeom_BSURFACEDriver_HeaderFile
#define _GGeom_BSURFACEDriver_HeaderFile

#include <GGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Converts a B_SURFACE into a B-spline surface with the file's poles, weights and knots.
class VELTO_EXPORT GGeom_BSURFACEDriver : public GGeom_SurfaceDriver
{
public:
    //! The XT node type B_SURFACE.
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
