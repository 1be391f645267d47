#ifndef _GGeom_CYLINDERDriver_HeaderFile
#define _GGeom_CYLINDERDriver_HeaderFile

#include <GGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Converts a CYLINDER into a kernel cylinder; its V parameter is a length.
class VELTO_EXPORT GGeom_CYLINDERDriver : public GGeom_SurfaceDriver
{
public:
    //! The XT node type CYLINDER.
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
