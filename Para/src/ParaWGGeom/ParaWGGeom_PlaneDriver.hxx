/*
 * Declares the driver that the generator can match to planes by source type and then run through
 * Paste.
 */
#ifndef _ParaWGGeom_PlaneDriver_HeaderFile
#define _ParaWGGeom_PlaneDriver_HeaderFile

#include <ParaWGGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Kernel planes into PLANE nodes; a left-handed placement writes sense "-".
class VELTO_EXPORT ParaWGGeom_PlaneDriver : public ParaWGGeom_SurfaceDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using ParaWGGeom_SurfaceDriver::Paste;

    // theResult receives a ParaWGGeom_Surface and not the bare PLANE node; it is left untouched
    // when the location is not finite.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
