#ifndef _GGeom_ELLIPSEDriver_HeaderFile
#define _GGeom_ELLIPSEDriver_HeaderFile

#include <GGeom_CurveDriver.hxx>

namespace velto {
namespace internal {

//! Converts an ELLIPSE into a kernel ellipse (the radii as given).
class VELTO_EXPORT GGeom_ELLIPSEDriver : public GGeom_CurveDriver
{
public:
    //! The XT node type ELLIPSE.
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
