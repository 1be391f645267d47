#ifndef _JTBRepGTopo_CoEdgeDriver_HeaderFile
#define _JTBRepGTopo_CoEdgeDriver_HeaderFile

#include <JTBRepGTopo_TopoEntityDriverHelper.hxx>

namespace velto {
namespace internal {

//! One use of an edge by a loop: the edge in the coedge's orientation, with
//! the coedge's pcurve attached on the owning face's surface.
class VELTO_EXPORT JTBRepGTopo_CoEdgeDriver : public JTBRepGTopo_Driver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using JTBRepGTopo_Driver::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
