#ifndef _GTopo_REGIONDriver_HeaderFile
#define _GTopo_REGIONDriver_HeaderFile

#include <GTopo_TopoEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts a REGION: a solid region into a solid (with its free edges and vertices beside it), a void region into a compound of its shells.
class VELTO_EXPORT GTopo_REGIONDriver : public GTopo_TopoEntityDriver
{
public:
    //! The XT node type REGION.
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
