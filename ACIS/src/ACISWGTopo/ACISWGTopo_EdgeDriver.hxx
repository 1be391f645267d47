/*
 * Plugs the edge conversion into the shape driver template for TopAbs_EDGE, leaving only Paste to
 * implement.
 */
#ifndef _ACISWGTopo_EdgeDriver_HeaderFile
#define _ACISWGTopo_EdgeDriver_HeaderFile

#include <ACISWGTopo_ShapeDriver.hxx>

namespace velto {
namespace internal {

//! Kernel edges into ACIS edges.
class VELTO_EXPORT ACISWGTopo_EdgeDriver : public ACISWGTopo_TShapeDriver<ACISWGTopo_EdgeDriver, TopAbs_EDGE>
{
public:
    using ACISWGTopo_ShapeDriver::Paste;

    // Leaves theResult untouched for a degenerated edge, silently, and for a missing curve or a
    // backward or infinite range, with a failure reported.
    void Paste (const TopoDS_Shape&                      theShape,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*                        theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
