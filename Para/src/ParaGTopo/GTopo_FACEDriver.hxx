#ifndef _GTopo_FACEDriver_HeaderFile
#define _GTopo_FACEDriver_HeaderFile

#include <GTopo_TopoEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts a FACE into a face on its surface bounded by its loops (or by the surface's natural bounds).
class VELTO_EXPORT GTopo_FACEDriver : public GTopo_TopoEntityDriver
{
public:
    //! The XT node type FACE.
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
