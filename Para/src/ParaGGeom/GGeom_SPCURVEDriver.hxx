#ifndef _GGeom_SPCURVEDriver_HeaderFile
#define _GGeom_SPCURVEDriver_HeaderFile

#include <GGeom_CurveDriver.hxx>

namespace velto {
namespace internal {

//! Converts an SP_CURVE into a 2D curve in the XT parameter space of its surface.
class VELTO_EXPORT GGeom_SPCURVEDriver : public GGeom_CurveDriver
{
public:
    //! The XT node type SP_CURVE.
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
