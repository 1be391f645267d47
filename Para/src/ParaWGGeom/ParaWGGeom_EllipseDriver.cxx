/*
 * Turns a Geom_Ellipse into an ELLIPSE node placed by centre, normal and X axis, with both radii
 * in the written unit. A location or radius that is not finite is reported before a node is made,
 * and theResult then stays untouched.
 */
#include <ParaWGGeom_EllipseDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_ELLIPSE.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>

#include <Geom_Ellipse.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_EllipseDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_Ellipse);
}

void ParaWGGeom_EllipseDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    typedef ParaWGGeom_GeometryDriverHelper Helper;
    const opencascade::handle<Geom_Ellipse> anEllipse = opencascade::handle<Geom_Ellipse>::DownCast (theSource);
    // The frame is right-handed, so normal and X axis fix the Y axis and the direction in which
    // the angle grows.
    const gp_Ax2&                           aFrame    = anEllipse->Position();
    if (!Helper::IsFinite (aFrame.Location().XYZ()) || !Helper::AreFinite ({anEllipse->MajorRadius(), anEllipse->MinorRadius()})) {
        Helper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    const double                       c     = theGenerator->UnitCoef();
    const opencascade::handle<ELLIPSE> aNode = new ELLIPSE();
    aNode->centre       = Helper::ToLength (aFrame.Location().XYZ(), c);
    aNode->normal       = Helper::ToVector (aFrame.Direction().XYZ());
    // The kernel's major radius lies along the X direction, so this axis and major_radius belong
    // together.
    aNode->x_axis       = Helper::ToVector (aFrame.XDirection().XYZ());
    // Both radii are divided by the same coefficient, which keeps their ratio: with c = 1000,
    // radii 40 and 20 become 0.04 and 0.02.
    aNode->major_radius = anEllipse->MajorRadius() / c;
    aNode->minor_radius = anEllipse->MinorRadius() / c;
    aNode->tolerance    = ParaBase::THE_NULL_REAL;
    theResult           = aNode;
    ParaWGGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
