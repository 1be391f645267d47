/*
 * Turns an ACIS sphere into a kernel sphere held in a BaseGGeom_Surface. The stored data is
 * checked before any kernel object is built, and a failed check leaves theResult untouched. The
 * wrapper then records what the bare sphere cannot express: swapped parameters, the side its
 * normal faces, and whether parameter curves can be used.
 */
#include <ACISGGeom_SphereDefDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGeom_SphereDef.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_SphericalSurface.hxx>
#include <gp_Ax2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_SphereDefDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_SphereDef);
}

void ACISGGeom_SphereDefDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_SphereDef& aDef = static_cast<const ACISGeom_SphereDef&> (*theSource);
    const double              k    = theGenerator->UnitCoef();
    // The negated comparison refuses a zero radius as well as a product that underflows to zero. A
    // negative radius passes, as its sign only decides the normal.
    if (!ACISGGeom_DataCheck::IsFinite (aDef.centre) || !ACISGGeom_DataCheck::IsDirection (aDef.poleDirection)
        || !ACISGGeom_DataCheck::IsFinite (aDef.uOriginDirection) || !ACISGGeom_DataCheck::IsFinite (aDef.radius)
        || !(std::fabs (aDef.radius) * k > 0.0)) {
        theGenerator->AddFail (theSource, "Invalid sphere data");
        return;
    }
    const bool hasParams = aDef.uOriginDirection.Modulus() > 1e-7;
    const opencascade::handle<Geom_SphericalSurface> aSphere = new Geom_SphericalSurface (
        Frame (gp_Pnt (aDef.centre * k), aDef.poleDirection, aDef.uOriginDirection, hasParams), k * std::fabs (aDef.radius));
    if (aDef.reverseV) {
        aSphere->UReverse();
    }
    const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSphere, 1.0, 1.0);
    // ACIS u and v are the kernel's v and u.
    aWrapper->myTrsf.SetMirror (gp_Ax2d (gp_Pnt2d (0.0, 0.0), gp_Dir2d (1.0, 1.0)));
    // The natural normal faces outwards, or inwards after UReverse, and a negative radius asks for
    // inwards. Radius 5 with reverseV gives true == true, so the inward normal is flipped; radius
    // -5 with reverseV gives false == true and it stays.
    aWrapper->SetNormalReversed ((aDef.radius > 0.0) == aDef.reverseV);
    // Without a u origin direction the kernel chooses the X axis, so the zero of longitude need
    // not be the file's.
    aWrapper->SetPCurvesUnusable (!hasParams);
    theResult = aWrapper;
}

} // namespace internal
} // namespace velto
