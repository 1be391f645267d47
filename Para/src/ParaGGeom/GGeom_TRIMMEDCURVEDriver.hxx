#ifndef _GGeom_TRIMMEDCURVEDriver_HeaderFile
#define _GGeom_TRIMMEDCURVEDriver_HeaderFile

#include <GGeom_CurveDriver.hxx>

namespace velto {
namespace internal {

//! Converts a TRIMMED_CURVE into its basis curve limited to the stretch between its two points.
class VELTO_EXPORT GGeom_TRIMMEDCURVEDriver : public GGeom_CurveDriver
{
public:
    //! The XT node type TRIMMED_CURVE.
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
