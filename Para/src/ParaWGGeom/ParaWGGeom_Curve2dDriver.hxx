#ifndef _ParaWGGeom_Curve2dDriver_HeaderFile
#define _ParaWGGeom_Curve2dDriver_HeaderFile

#include <ParaWGGeom_CurveDriver.hxx>

namespace velto {
namespace internal {

//! A pcurve with its surface into an SP_CURVE over the pcurve's B_CURVE and the surface's node.
class VELTO_EXPORT ParaWGGeom_Curve2dDriver : public ParaWGGeom_CurveDriver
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
