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
    const gp_Ax2&                           aFrame    = anEllipse->Position();
    if (!Helper::IsFinite (aFrame.Location().XYZ()) || !Helper::AreFinite ({anEllipse->MajorRadius(), anEllipse->MinorRadius()})) {
        Helper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    const double                       r     = 1.0 / theGenerator->UnitCoef();
    const opencascade::handle<ELLIPSE> aNode = new ELLIPSE();
    aNode->centre       = Helper::ToVector (aFrame.Location().XYZ(), r);
    aNode->normal       = Helper::ToVector (aFrame.Direction().XYZ());
    aNode->x_axis       = Helper::ToVector (aFrame.XDirection().XYZ());
    aNode->major_radius = anEllipse->MajorRadius() * r;
    aNode->minor_radius = anEllipse->MinorRadius() * r;
    aNode->tolerance    = ParaBase::THE_NULL_REAL;
    theResult           = aNode;
    ParaWGGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
