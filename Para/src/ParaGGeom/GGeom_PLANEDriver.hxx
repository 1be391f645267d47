#ifndef _GGeom_PLANEDriver_HeaderFile
#define _GGeom_PLANEDriver_HeaderFile

#include <GGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Converts a PLANE into a kernel plane; its parameters are lengths.
class VELTO_EXPORT GGeom_PLANEDriver : public GGeom_SurfaceDriver
{
public:
    //! The XT node type PLANE.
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
