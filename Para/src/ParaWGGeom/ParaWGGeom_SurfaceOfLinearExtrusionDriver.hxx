/*
 * Declares the surface driver for linear extrusions, whose conversion also converts the profile
 * curve.
 */
#ifndef _ParaWGGeom_SurfaceOfLinearExtrusionDriver_HeaderFile
#define _ParaWGGeom_SurfaceOfLinearExtrusionDriver_HeaderFile

#include <ParaWGGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Kernel extrusions into SWEPT_SURF nodes over their section curve's node.
class VELTO_EXPORT ParaWGGeom_SurfaceOfLinearExtrusionDriver : public ParaWGGeom_SurfaceDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using ParaWGGeom_SurfaceDriver::Paste;

    // Calls back into theGenerator for the profile, so one call can run another driver. theResult
    // is set only when the profile has given a curve node.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
