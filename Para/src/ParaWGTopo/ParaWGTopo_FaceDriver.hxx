#ifndef _ParaWGTopo_FaceDriver_HeaderFile
#define _ParaWGTopo_FaceDriver_HeaderFile

#include <ParaWGTopo_ShapeDriver.hxx>

namespace velto {
namespace internal {

//! Kernel faces into FACE nodes over their surface and loops, with face-side curves by the edge mode.
class VELTO_EXPORT ParaWGTopo_FaceDriver : public ParaWGTopo_TShapeDriver<TopAbs_FACE>
{
public:
    using ParaWGTopo_ShapeDriver::Paste;

    void Paste (const TopoDS_Shape&                      theShape,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*                        theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
