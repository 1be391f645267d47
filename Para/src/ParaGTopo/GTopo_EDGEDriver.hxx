#ifndef _GTopo_EDGEDriver_HeaderFile
#define _GTopo_EDGEDriver_HeaderFile

#include <GTopo_TopoEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts an EDGE into a kernel edge on its curve between its vertices.
class VELTO_EXPORT GTopo_EDGEDriver : public GTopo_TopoEntityDriver
{
public:
    //! The XT node type EDGE.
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
