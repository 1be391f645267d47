#include <ACISMGeom_FieldHooks.hxx>

#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_TorusDef.hxx>
#include <Base_Logger.hxx>

#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <cmath>

namespace velto {
namespace internal {

gp_XYZ ACISMGeom_FieldHooks::DefaultUDirection (const gp_XYZ& thePoint, const gp_XYZ& theNormal,
                                                const char* theRecord)
{
    const double aLength = theNormal.Modulus();
    if (!std::isfinite (aLength) || aLength <= gp::Resolution()) {
        VELTO_LOG_WARNING ("An ACIS " << theRecord
                                      << " record before version 103 has a normal of no length; its u direction "
                                         "is taken along X");
        return gp_XYZ (1.0, 0.0, 0.0);
    }
    const gp_Ax3 anAxes (gp_Pnt (thePoint), gp_Dir (theNormal / aLength));
    return anAxes.XDirection().XYZ();
}

void ACISMGeom_FieldHooks::ReadPlaneUDirection (ACISGeom_PlaneDef& thePlane, std::istream&, ACISBase_DataParser&,
                                                ACISBase_Parser&)
{
    thePlane.uDirection = DefaultUDirection (thePlane.rootPoint, thePlane.normal, "plane");
}

void ACISMGeom_FieldHooks::ReadTorusUDirection (ACISGeom_TorusDef& theTorus, std::istream&, ACISBase_DataParser&,
                                                ACISBase_Parser&)
{
    theTorus.uOriginDirection = DefaultUDirection (theTorus.centre, theTorus.normal, "torus");
}

} // namespace internal
} // namespace velto
