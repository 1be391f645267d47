/*
 * Declares the driver for shapes of type shell, the type its base template answers.
 */
#ifndef _ACISWGTopo_ShellDriver_HeaderFile
#define _ACISWGTopo_ShellDriver_HeaderFile

#include <ACISWGTopo_ShapeDriver.hxx>

namespace velto {
namespace internal {

//! Kernel shells into ACIS shells.
class VELTO_EXPORT ACISWGTopo_ShellDriver : public ACISWGTopo_TShapeDriver<ACISWGTopo_ShellDriver, TopAbs_SHELL>
{
public:
    using ACISWGTopo_ShapeDriver::Paste;

    // A null shell is reported as a fail and leaves theResult as it came in.
    void Paste (const TopoDS_Shape&                      theShape,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*                        theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
