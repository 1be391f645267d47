#ifndef _ParaWGGeom_LineDriver_HeaderFile
#define _ParaWGGeom_LineDriver_HeaderFile

#include <ParaWGGeom_CurveDriver.hxx>

namespace velto {
namespace internal {

//! Kernel lines into LINE nodes; the XT parameter is the kernel one divided by the length coefficient.
class VELTO_EXPORT ParaWGGeom_LineDriver : public ParaWGGeom_CurveDriver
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
