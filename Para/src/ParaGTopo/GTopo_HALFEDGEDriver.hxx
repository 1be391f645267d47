#ifndef _GTopo_HALFEDGEDriver_HeaderFile
#define _GTopo_HALFEDGEDriver_HeaderFile

#include <Base_GDriverV3.hxx>
#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! Converts a HALFEDGE into its edge oriented by its sense, with the halfedge's pcurve on its face's surface.
class VELTO_EXPORT GTopo_HALFEDGEDriver : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    //! The XT node type HALFEDGE.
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
