#ifndef _GTopo_BODYDriver_HeaderFile
#define _GTopo_BODYDriver_HeaderFile

#include <GTopo_TopoEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts a BODY into a solid, a shell, a compound of them or of its free edges and vertices.
class VELTO_EXPORT GTopo_BODYDriver : public GTopo_TopoEntityDriver
{
public:
    //! The XT node type BODY.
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
