/*
 * Converts an ACIS transform into an ACISGTopo_Trsf that holds the kernel transformation. The
 * computation is left to ACISGTopo_TransformDriverHelper, and this driver reports its failure or
 * wraps its outcome.
 */
#include <ACISGTopo_TransformDriver.hxx>

#include <ACISGTopo_TransformDriverHelper.hxx>
#include <ACISGTopo_Trsf.hxx>
#include <ACISTopo_Transform.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGTopo_TransformDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Transform);
}

void ACISGTopo_TransformDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    gp_Trsf aTrsf;
    if (!ACISGTopo_TransformDriverHelper::Paste (static_cast<const ACISTopo_Transform&> (*theSource), theGenerator->UnitCoef(), aTrsf)) {
        theGenerator->AddFail (theSource, "Invalid transformation");
        // theResult is not assigned on this path, so it keeps the value the caller passed in.
        return;
    }
    theResult = new ACISGTopo_Trsf (aTrsf);
}

} // namespace internal
} // namespace velto
