/*
 * Declares the generator driver that answers for loop entities and pastes each one as a wire.
 */
#ifndef _JTBRepGTopo_LoopDriver_HeaderFile
#define _JTBRepGTopo_LoopDriver_HeaderFile

#include <JTBRepGTopo_TopoEntityDriverHelper.hxx>

namespace velto {
namespace internal {

//! A JT B-rep loop as a wire of its coedges.
class VELTO_EXPORT JTBRepGTopo_LoopDriver : public JTBRepGTopo_Driver
{
public:
    // Static, so that the type can be asked for without a driver; SourceType gives the same answer
    // through the virtual call.
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using JTBRepGTopo_Driver::Paste;
    // theSource must be a non-null topological entity, as it is cast without a check.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
