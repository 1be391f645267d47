#ifndef _GGeom_BCURVEDriver_HeaderFile
#define _GGeom_BCURVEDriver_HeaderFile

#include <GGeom_CurveDriver.hxx>

namespace velto {
namespace internal {

//! Converts a B_CURVE into a 3D B-spline curve, or with 2D vertices into a 2D B-spline curve of a surface's parameter space.
class VELTO_EXPORT GGeom_BCURVEDriver : public GGeom_CurveDriver
{
public:
    //! The XT node type B_CURVE.
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using GGeom_CurveDriver::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
