#ifndef _ParaWGGeom_BSplineCurveDriver_HeaderFile
#define _ParaWGGeom_BSplineCurveDriver_HeaderFile

#include <ParaWGGeom_CurveDriver.hxx>

namespace velto {
namespace internal {

//! Kernel 3D B-splines into B_CURVE nodes over NURBS_CURVE, control point and knot nodes.
class VELTO_EXPORT ParaWGGeom_BSplineCurveDriver : public ParaWGGeom_CurveDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using ParaWGGeom_CurveDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
