#ifndef _ACISGGeom_Bs2CurveDriver_HeaderFile
#define _ACISGGeom_Bs2CurveDriver_HeaderFile

#include <Base_GDriverV3.hxx>
#include <Base_Macro.hxx>

#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! Converts a stored 2D B-spline into a Geom2d_BSplineCurve; its poles are
//! parameter values and are not scaled.
class VELTO_EXPORT ACISGGeom_Bs2CurveDriver
    : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
