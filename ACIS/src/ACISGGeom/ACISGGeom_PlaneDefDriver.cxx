/*
 * Converts a plane definition into a Geom_Plane inside a BaseGGeom_Surface wrapper. The plane
 * holds the position in scaled units, while the wrapper records what the plane can't: the
 * parameter scale, the reversed normal and whether parameter curves may be used.
 */
#include <ACISGGeom_PlaneDefDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGeom_PlaneDef.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_Plane.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_PlaneDefDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_PlaneDef);
}

void ACISGGeom_PlaneDefDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_PlaneDef& aDef = static_cast<const ACISGeom_PlaneDef&> (*theSource);
    if (!ACISGGeom_DataCheck::IsFinite (aDef.rootPoint) || !ACISGGeom_DataCheck::IsDirection (aDef.normal)
        || !ACISGGeom_DataCheck::IsFinite (aDef.uDirection)) {
        theGenerator->AddFail (theSource, "Invalid plane data");
        return;
    }
    const double k         = theGenerator->UnitCoef();
    const double aLength   = aDef.uDirection.Modulus();
    // A U direction of almost no length gives no parametrization, so the frame is told not to rely
    // on it and parameter curves are marked unusable below.
    const bool   hasParams = aLength > 1e-7;
    const opencascade::handle<Geom_Plane> aPlane =
        new Geom_Plane (Frame (gp_Pnt (aDef.rootPoint * k), aDef.normal, aDef.uDirection, hasParams));
    if (aDef.reverseV) {
        // Reversing V turns dU x dV around, hence the matching SetNormalReversed below.
        aPlane->VReverse();
    }
    // With a unit factor of 25.4 and a U direction of length 2, one file unit of parameter spans
    // 50.8; without a U direction it spans 25.4.
    const double                           aScale   = hasParams ? k * aLength : k;
    const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aPlane, aScale, aScale);
    aWrapper->SetNormalReversed (aDef.reverseV);
    aWrapper->SetPCurvesUnusable (!hasParams);
    theResult = aWrapper;
}

} // namespace internal
} // namespace velto
