#ifndef _JTBRepGGeom_MCSCurvesDriver_HeaderFile
#define _JTBRepGGeom_MCSCurvesDriver_HeaderFile

#include <JTBRepGTopo_TopoEntityDriverHelper.hxx>

namespace velto {
namespace internal {

//! Converts a JT B-rep element's model-space curves (or a wireframe element's curves) into a table of kernel
//! B-splines, one slot per entry; an entry the kernel would refuse leaves
//! its slot empty with a Fail message.
class VELTO_EXPORT JTBRepGGeom_MCSCurvesDriver : public JTBRepGTopo_Driver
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
