/*
 * Declares the driver that ParaWGGeom_BSplineCurve2dDriver.cxx implements, keyed by the kernel
 * type it converts.
 */
#ifndef _ParaWGGeom_BSplineCurve2dDriver_HeaderFile
#define _ParaWGGeom_BSplineCurve2dDriver_HeaderFile

#include <ParaWGGeom_CurveDriver.hxx>

namespace velto {
namespace internal {

//! Parameter-space B-splines into B_CURVE nodes with 2D control points, never scaled.
class VELTO_EXPORT ParaWGGeom_BSplineCurve2dDriver : public ParaWGGeom_CurveDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using ParaWGGeom_CurveDriver::Paste;

    // theSource must be a Geom2d_BSplineCurve, the type GetSourceType names. If a value is not
    // finite, a failure is reported and theResult is left untouched.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
