#ifndef _GTopo_SHELLDriver_HeaderFile
#define _GTopo_SHELLDriver_HeaderFile

#include <GTopo_TopoEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts a SHELL into a shell of its faces, or a compound of its edges or of its vertices.
class VELTO_EXPORT GTopo_SHELLDriver : public GTopo_TopoEntityDriver
{
public:
    //! The XT node type SHELL.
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
