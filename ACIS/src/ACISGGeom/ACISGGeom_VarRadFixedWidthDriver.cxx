/*
 * Refuses fixed-width radii: Paste reports a Fail on the source and converts nothing.
 */
#include <ACISGGeom_VarRadFixedWidthDriver.hxx>

#include <ACISGeom_VarRadFixedWidth.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom2d_BSplineCurve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_VarRadFixedWidthDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_VarRadFixedWidth);
}

void ACISGGeom_VarRadFixedWidthDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    (void) theResult;
    // theResult keeps whatever the caller passed in. A variable blend that depends on this radius
    // is left without a law and cannot be swept.
    theGenerator->AddFail (theSource, "Unsupported variable radius type");
}

} // namespace internal
} // namespace velto
