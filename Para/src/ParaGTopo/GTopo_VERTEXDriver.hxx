#ifndef _GTopo_VERTEXDriver_HeaderFile
#define _GTopo_VERTEXDriver_HeaderFile

#include <GTopo_TopoEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts a VERTEX into a kernel vertex of tolerance 1e-7.
class VELTO_EXPORT GTopo_VERTEXDriver : public GTopo_TopoEntityDriver
{
public:
    //! The XT node type VERTEX.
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
