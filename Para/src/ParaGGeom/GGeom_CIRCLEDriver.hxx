#ifndef _GGeom_CIRCLEDriver_HeaderFile
#define _GGeom_CIRCLEDriver_HeaderFile

#include <GGeom_CurveDriver.hxx>

namespace velto {
namespace internal {

//! Converts a CIRCLE into a kernel circle.
class VELTO_EXPORT GGeom_CIRCLEDriver : public GGeom_CurveDriver
{
public:
    //! The XT node type CIRCLE.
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
