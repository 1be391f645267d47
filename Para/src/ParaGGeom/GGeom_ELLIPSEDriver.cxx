/*
 * Checks the axes of an ellipse node, builds the kernel ellipse in model units and hands it to the
 * common curve step, which applies the node's sense.
 */
#include <GGeom_ELLIPSEDriver.hxx>

#include <ParaSchema_ELLIPSE.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>

#include <Geom_Ellipse.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_ELLIPSEDriver::GetSourceType()
{
    return STANDARD_TYPE (ELLIPSE);
}

void GGeom_ELLIPSEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const ELLIPSE& anEllipse = static_cast<const ELLIPSE&> (*theSource);
    const double   aCoef     = theGenerator->UnitCoef();
    // Only reports: the call returns nothing, and the ellipse is built from the same axes
    // afterwards.
    CheckAxes (theSource, "ELLIPSE", "normal", anEllipse.normal, &anEllipse.x_axis, theGenerator);
    // The kernel takes the major radius first, along the X direction of the frame, and throws a
    // construction error if it is smaller than the minor one.
    theResult                = new BaseGGeom_Curve (new Geom_Ellipse (CurveFrame (anEllipse.centre, anEllipse.normal, anEllipse.x_axis, aCoef),
                                                                     Length (anEllipse.major_radius, aCoef),
                                                                     Length (anEllipse.minor_radius, aCoef)));
    GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
