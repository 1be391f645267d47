/*
 * Supplies the radius drivers with a shared way to build a law: a straight 2D B-spline over [0, 1]
 * whose coordinates carry radii, not positions.
 */
#include <ACISGGeom_VarRadiusDriver.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

// Deliberately writes nothing and reports nothing: theResult stays as the caller passed it unless
// a derived driver overrides this.
void ACISGGeom_VarRadiusDriver::Paste (const opencascade::handle<Standard_Transient>&, opencascade::handle<Standard_Transient>&,
                                       Base_GeneratorV2*) const
{}

opencascade::handle<Geom2d_BSplineCurve> ACISGGeom_VarRadiusDriver::LinearLaw (const gp_Pnt2d&                                theStart,
                                                                             const gp_Pnt2d&                                theEnd,
                                                                             const opencascade::handle<Standard_Transient>& theSource,
                                                                             Base_GeneratorV2*                              theGenerator)
{
    // Derived drivers pass raw source values, so this is where NaN and infinity are stopped before
    // they reach the poles.
    if (!std::isfinite (theStart.X()) || !std::isfinite (theStart.Y()) || !std::isfinite (theEnd.X()) || !std::isfinite (theEnd.Y())) {
        theGenerator->AddFail (theSource, "Invalid radius data");
        return nullptr;
    }
    TColgp_Array1OfPnt2d aPoles (1, 2);
    aPoles (1) = theStart;
    aPoles (2) = theEnd;
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = 0.0;
    aKnots (2) = 1.0;
    TColStd_Array1OfInteger aMults (1, 2);
    // Multiplicity 2 at both knots is degree plus one, which makes the curve start and end exactly
    // on its poles. It also fits the pole count: 4 - 1 - 1 = 2.
    aMults.Init (2);
    return new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 1, false);
}

} // namespace internal
} // namespace velto
