/*
 * Declares the driver for shapes of type wire, the type its base template answers.
 */
#ifndef _ACISWGTopo_WireDriver_HeaderFile
#define _ACISWGTopo_WireDriver_HeaderFile

#include <ACISWGTopo_ShapeDriver.hxx>

namespace velto {
namespace internal {

//! Kernel wires of faces into ACIS loops.
class VELTO_EXPORT ACISWGTopo_WireDriver : public ACISWGTopo_TShapeDriver<ACISWGTopo_WireDriver, TopAbs_WIRE>
{
public:
    using ACISWGTopo_ShapeDriver::Paste;

    // theResult is set only when the wire's conversion succeeds; otherwise it keeps the value it
    // came in with.
    void Paste (const TopoDS_Shape&                      theShape,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*                        theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
