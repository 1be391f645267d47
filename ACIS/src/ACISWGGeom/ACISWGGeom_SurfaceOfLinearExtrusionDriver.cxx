/*
 * Writes a kernel extrusion as an ACIS sum surface of the converted basis curve and a straight
 * line along the extrusion direction. The curve is converted first, because its definition decides
 * how the u range and the u scale are adapted. The v range and scale follow the length unit
 * instead, and the wrapper keeps the two factors apart.
 */
#include <ACISWGGeom_SurfaceOfLinearExtrusionDriver.hxx>

#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISGeom_SumSplSur.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>
#include <ACISWGGeom_Surface.hxx>
#include <Base_GeneratorV2.hxx>

#include <cmath>

namespace velto {
namespace internal {

void ACISWGGeom_SurfaceOfLinearExtrusionDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                       opencascade::handle<Standard_Transient>&       theResult,
                                                       Base_GeneratorV2*                              theGenerator) const
{
    typedef ACISWGGeom_GeometryDriverHelper Helper;
    const opencascade::handle<Geom_SurfaceOfLinearExtrusion> aSource = opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (theSource);
    int                                          aClosure = ACISGeom::Closure_Open;
    const opencascade::handle<ACISGeom_CurveDef> aCurve   = Helper::PasteBasisCurve (aSource, theGenerator, aClosure);
    // Without a curve there is no surface, and theResult stays as it was.
    if (aCurve.IsNull()) {
        return;
    }
    const double aUnitCoef = theGenerator ? theGenerator->UnitCoef() : 1.0;
    double       aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
    aSource->Bounds (aUMin, aUMax, aVMin, aVMax);
    Helper::ToCurveRange (aCurve, aUnitCoef, aUMin, aUMax);
    // The unit direction makes the line's parameter its length, so the
    // extrusion's v follows the unit of the file.
    if (std::abs (aVMin) < 1e100 && std::abs (aVMax) < 1e100) {
        // OCCT marks unbounded parameters with ±2e100; such bounds do not get here and keep that
        // value unscaled.
        aVMin *= Helper::LengthFactor (theGenerator);
        aVMax *= Helper::LengthFactor (theGenerator);
    }

    opencascade::handle<ACISGeom_StraightDef> aLine = new ACISGeom_StraightDef();
    // The curve already holds the position, so the line starts at the origin and the sum point is
    // zero. A curve point (1, 2, 0) with direction (0, 0, 1) and v = 3 gives (1, 2, 3).
    aLine->rootPoint = gp_XYZ (0.0, 0.0, 0.0);
    aLine->direction = aSource->Direction().XYZ();

    opencascade::handle<ACISGeom_SumSplSur> aSum = new ACISGeom_SumSplSur();
    aSum->curve1      = aCurve;
    aSum->curve2      = aLine;
    aSum->sumPoint    = gp_XYZ (0.0, 0.0, 0.0);
    aSum->ownUStart   = aUMin;
    aSum->ownUEnd     = aUMax;
    aSum->ownVStart   = aVMin;
    aSum->ownVEnd     = aVMax;
    aSum->uRangeStart = aUMin;
    aSum->uRangeEnd   = aUMax;
    aSum->vRangeStart = aVMin;
    aSum->vRangeEnd   = aVMax;
    aSum->uClosure    = aClosure;
    // A straight line does not return to its start, so v is open whatever the curve's closure.
    aSum->vClosure    = ACISGeom::Closure_Open;
    // False, because u runs along the curve and v along the line on both sides.
    Helper::SetSingularities (aSource, false, aSum, theGenerator);

    const opencascade::handle<ACISWGGeom_Surface> aWrapper = Helper::MakeSpline (aSum, false);
    aWrapper->myUScale = Helper::ParameterFactor (aCurve, aUnitCoef);
    aWrapper->myVScale = Helper::LengthFactor (theGenerator);
    theResult          = aWrapper;
}

} // namespace internal
} // namespace velto
