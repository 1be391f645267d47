#ifndef _GGeom_CurveDriver_HeaderFile
#define _GGeom_CurveDriver_HeaderFile

#include <GGeom_GeomEntityDriver.hxx>

namespace velto {
namespace internal {

//! The base of the drivers of XT curves; its Paste applies the curve node's sense: a '-' reverses the kernel curve (and an intersection's 2D curve on its blend), or the 2D curve of a pcurve.
class VELTO_EXPORT GGeom_CurveDriver : public GGeom_GeomEntityDriver
{
public:
    using GGeom_GeomEntityDriver::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
