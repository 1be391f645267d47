#ifndef _ParaWGGeom_CurveDriver_HeaderFile
#define _ParaWGGeom_CurveDriver_HeaderFile

#include <Base_GDriverV3.hxx>

#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! Base of the writer's curve drivers: a kernel curve (or pcurve) in, an XT
//! curve node out. Every driver ends with this Paste, which gives the node
//! the sense "+". Drivers hold no data.
class VELTO_EXPORT ParaWGGeom_CurveDriver
    : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    using Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
