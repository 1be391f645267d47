#ifndef _JTBRepGTopo_FaceDriver_HeaderFile
#define _JTBRepGTopo_FaceDriver_HeaderFile

#include <JTBRepGTopo_TopoEntityDriverHelper.hxx>

namespace velto {
namespace internal {

//! A JT B-rep face on its surface slot (a copy when another face took the
//! slot first) with its loops as wires, reversed by its flag.
class VELTO_EXPORT JTBRepGTopo_FaceDriver : public JTBRepGTopo_Driver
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
