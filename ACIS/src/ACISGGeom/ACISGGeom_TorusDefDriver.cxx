/*
 * Turns an ACIS torus into a Geom_Surface held by a BaseGGeom_Surface. Paste checks the data,
 * scales centre and radii by the generator's unit coefficient, picks a torus or a lemon surface by
 * the sign of the major radius, then records on the wrapper how the source's parameters and normal
 * relate to that surface.
 */
#include <ACISGGeom_TorusDefDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGeom_TorusDef.hxx>

#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gp_Ax2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_TorusDefDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_TorusDef);
}

void ACISGGeom_TorusDefDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_TorusDef& aDef = static_cast<const ACISGeom_TorusDef&> (*theSource);
    const double             k    = theGenerator->UnitCoef();
    // The radius test is a negated comparison, so a zero minor radius and a NaN product are both
    // rejected.
    if (!ACISGGeom_DataCheck::IsFinite (aDef.centre) || !ACISGGeom_DataCheck::IsDirection (aDef.normal)
        || !ACISGGeom_DataCheck::IsFinite (aDef.uOriginDirection) || !ACISGGeom_DataCheck::IsFinite (aDef.majorRadius)
        || !ACISGGeom_DataCheck::IsFinite (aDef.minorRadius) || !(std::fabs (aDef.minorRadius) * k > 0.0)) {
        theGenerator->AddFail (theSource, "Invalid torus data");
        return;
    }
    // A direction shorter than about 1e-7 counts as missing: the surface is still built, but its
    // pcurves are marked unusable below.
    const bool   hasParams = aDef.uOriginDirection.SquareModulus() > 1e-14;
    const gp_Ax3 aFrame    = Frame (gp_Pnt (aDef.centre * k), aDef.normal, aDef.uOriginDirection, hasParams);
    const double aMajor    = k * aDef.majorRadius;
    const double aMinor    = k * std::fabs (aDef.minorRadius);
    opencascade::handle<Geom_Surface> aSurface;
    if (aMajor >= 0.0) {
        aSurface = new Geom_ToroidalSurface (aFrame, aMajor, aMinor);
    } else {
        aSurface = MakeLemonToroidalSurface (aFrame, aMajor, aMinor);
    }
    if (aSurface.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to create a surface");
        return;
    }
    // The mirror set below swaps U and V, so the source's V runs along this surface's U.
    if (aDef.reverseV) {
        aSurface->UReverse();
    }
    const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, 1.0, 1.0);
    // Mirroring about the diagonal exchanges the parameters: (2, 5) becomes (5, 2).
    aWrapper->myTrsf.SetMirror (gp_Ax2d (gp_Pnt2d (0.0, 0.0), gp_Dir2d (1.0, 1.0)));
    // A negative minor radius and a reversed V each flip the normal, so together they cancel:
    // minor radius -3 with reverseV set gives false.
    aWrapper->SetNormalReversed ((aDef.minorRadius > 0.0) == aDef.reverseV);
    aWrapper->SetPCurvesUnusable (!hasParams);
    theResult = aWrapper;
}

} // namespace internal
} // namespace velto
