#ifndef _GTopo_LOOPDriver_HeaderFile
#define _GTopo_LOOPDriver_HeaderFile

#include <GTopo_TopoEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts a LOOP into a wire of its halfedges' oriented edges.
class VELTO_EXPORT GTopo_LOOPDriver : public GTopo_TopoEntityDriver
{
public:
    //! The XT node type LOOP.
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using GTopo_TopoEntityDriver::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
