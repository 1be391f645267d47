/*
 * Declares the ellipse driver, which takes part in conversion through the source type it names and
 * the Paste it overrides.
 */
#ifndef _ParaWGGeom_EllipseDriver_HeaderFile
#define _ParaWGGeom_EllipseDriver_HeaderFile

#include <ParaWGGeom_CurveDriver.hxx>

namespace velto {
namespace internal {

//! Kernel ellipses into ELLIPSE nodes, parametrised by the same angle.
class VELTO_EXPORT ParaWGGeom_EllipseDriver : public ParaWGGeom_CurveDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();
    // Virtual form of GetSourceType, for callers that hold the driver only through its base.
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using ParaWGGeom_CurveDriver::Paste;

    // theSource must be a Geom_Ellipse. theResult is set only when its location and radii are
    // finite.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
