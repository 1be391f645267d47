#ifndef _ParaWGGeom_BSplineSurfaceDriver_HeaderFile
#define _ParaWGGeom_BSplineSurfaceDriver_HeaderFile

#include <ParaWGGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Kernel B-spline surfaces into B_SURFACE nodes over NURBS_SURF, control point and knot nodes.
class VELTO_EXPORT ParaWGGeom_BSplineSurfaceDriver : public ParaWGGeom_SurfaceDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using ParaWGGeom_SurfaceDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
