/*
 * Converts shapes of type TopAbs_FACE, the type given to the driver template, and hands the entity
 * back through theResult.
 */
#ifndef _ACISWGTopo_FaceDriver_HeaderFile
#define _ACISWGTopo_FaceDriver_HeaderFile

#include <ACISWGTopo_ShapeDriver.hxx>

namespace velto {
namespace internal {

//! Kernel faces into ACIS faces.
class VELTO_EXPORT ACISWGTopo_FaceDriver : public ACISWGTopo_TShapeDriver<ACISWGTopo_FaceDriver, TopAbs_FACE>
{
public:
    using ACISWGTopo_ShapeDriver::Paste;

    // Would hide the base's Paste overloads but for the using declaration above.
    void Paste (const TopoDS_Shape&                      theShape,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*                        theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
