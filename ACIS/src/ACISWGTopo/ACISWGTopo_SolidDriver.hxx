#ifndef _ACISWGTopo_SolidDriver_HeaderFile
#define _ACISWGTopo_SolidDriver_HeaderFile

#include <ACISWGTopo_ShapeDriver.hxx>

namespace velto {
namespace internal {

//! Kernel solids into ACIS lumps, one ACIS shell per kernel shell.
class VELTO_EXPORT ACISWGTopo_SolidDriver : public ACISWGTopo_TShapeDriver<ACISWGTopo_SolidDriver, TopAbs_SOLID>
{
public:
    using ACISWGTopo_ShapeDriver::Paste;

    void Paste (const TopoDS_Shape&                      theShape,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*                        theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
