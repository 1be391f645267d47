/*
 * Rebuilds a kernel B-spline surface as an ACIS spline definition without approximation and hands
 * it over wrapped. Periodic directions are first unrolled on a copy, and poles, weights and knots
 * are then read from that copy. Parameter bounds and periodicity still come from the source. Only
 * the poles are multiplied by the length factor, since knots, weights and ranges do not depend on
 * the unit of length. ConvertKnots of the curve driver serves both directions, and MakeSpline
 * wraps the finished surface.
 */
#include <ACISWGGeom_BSplineSurfaceDriver.hxx>

#include <ACISAlgo_Surface.hxx>
#include <ACISGeom_Bs3SurfaceDef.hxx>
#include <ACISGeom_ExactSplSur.hxx>
#include <ACISWGGeom_BSplineCurveDriver.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>
#include <ACISWGGeom_Surface.hxx>

#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray2OfPnt.hxx>

namespace velto {
namespace internal {

void ACISWGGeom_BSplineSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                             opencascade::handle<Standard_Transient>&       theResult,
                                             Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_BSplineSurface> aSource = opencascade::handle<Geom_BSplineSurface>::DownCast (theSource);
    double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
    aSource->Bounds (aUMin, aUMax, aVMin, aVMax);
    opencascade::handle<Geom_BSplineSurface> aSurface = aSource;
    // SetUNotPeriodic and SetVNotPeriodic change the surface in place, so they run on a copy and
    // the kernel model keeps its periodic surface.
    if (aSource->IsUPeriodic() || aSource->IsVPeriodic()) {
        aSurface = opencascade::handle<Geom_BSplineSurface>::DownCast (aSource->Copy());
        if (aSurface->IsUPeriodic()) {
            aSurface->SetUNotPeriodic();
        }
        if (aSurface->IsVPeriodic()) {
            aSurface->SetVNotPeriodic();
        }
    }
    const double aFactor    = ACISWGGeom_GeometryDriverHelper::LengthFactor (theGenerator);
    const bool   isRational = aSurface->IsURational() || aSurface->IsVRational();

    opencascade::handle<ACISGeom_Bs3SurfaceDef> aDef = new ACISGeom_Bs3SurfaceDef();
    // Rational in one direction is enough for the whole surface to be written with weights.
    aDef->kind         = isRational ? ACISGeom::Spline_Nurbs : ACISGeom::Spline_Nubs;
    aDef->uDegree      = aSurface->UDegree();
    aDef->vDegree      = aSurface->VDegree();
    aDef->rationalType = aSurface->IsURational() && aSurface->IsVRational() ? ACISGeom::SplineRationalType_Both
                       : aSurface->IsURational()                            ? ACISGeom::SplineRationalType_U
                                                                            : ACISGeom::SplineRationalType_V;
    // Periodicity is asked of the source because the unrolled copy no longer reports it: read from
    // aSurface, a periodic direction would come out as merely closed.
    aDef->uClosure = aSource->IsUPeriodic() ? ACISGeom::Closure_Periodic
                   : aSurface->IsUClosed()  ? ACISGeom::Closure_Closed
                                            : ACISGeom::Closure_Open;
    aDef->vClosure = aSource->IsVPeriodic() ? ACISGeom::Closure_Periodic
                   : aSurface->IsVClosed()  ? ACISGeom::Closure_Closed
                                            : ACISGeom::Closure_Open;
    ACISGeom::Singularity aUSingularity = ACISGeom::Singularity_None, aVSingularity = ACISGeom::Singularity_None;
    // Singularities are computed on the kernel surface in kernel lengths, before the poles are
    // scaled, so the precision is a kernel length too.
    ACISAlgo_Surface::ComputeSingularities (aSurface, ACISWGGeom_GeometryDriverHelper::DefaultPrecision (theGenerator), aUSingularity,
                                            aVSingularity);
    aDef->uSingularity = aUSingularity;
    aDef->vSingularity = aVSingularity;

    const int aNbU = aSurface->NbUPoles(), aNbV = aSurface->NbVPoles();
    aDef->controlPoints = new TColgp_HArray2OfPnt (1, aNbU, 1, aNbV);
    if (isRational) {
        aDef->weights = new TColStd_HArray2OfReal (1, aNbU, 1, aNbV);
    }
    for (int i = 1; i <= aNbU; ++i) {
        for (int j = 1; j <= aNbV; ++j) {
            // Poles are lengths and follow the file's unit: with a factor of 0.001 a pole at (20,
            // 0, 5) is stored as (0.02, 0, 0.005). The weight beside it is a ratio and stays
            // unchanged.
            aDef->controlPoints->SetValue (i, j, gp_Pnt (aSurface->Pole (i, j).XYZ() * aFactor));
            if (isRational) {
                aDef->weights->SetValue (i, j, aSurface->Weight (i, j));
            }
        }
    }
    // A clamped cubic direction with multiplicities 4, 1, 4 becomes 3, 1, 3. The knots must come
    // from the same unrolled surface as the poles, or their counts would not match.
    ACISWGGeom_BSplineCurveDriver::ConvertKnots (aSurface->UKnots(), aSurface->UMultiplicities(), aDef->uKnots, aDef->uMultiplicities);
    ACISWGGeom_BSplineCurveDriver::ConvertKnots (aSurface->VKnots(), aSurface->VMultiplicities(), aDef->vKnots, aDef->vMultiplicities);

    opencascade::handle<ACISGeom_ExactSplSur> aSplSur = new ACISGeom_ExactSplSur();
    aSplSur->approxLevel   = ACISGeom::ApproxLevel_Full;
    aSplSur->approxSurface = aDef;
    aSplSur->uRangeStart   = aUMin;
    aSplSur->uRangeEnd     = aUMax;
    aSplSur->vRangeStart   = aVMin;
    aSplSur->vRangeEnd     = aVMax;
    // The closures and singularities repeat those of the definition, so both levels must be kept
    // in step when either is changed.
    aSplSur->uClosure      = aDef->uClosure;
    aSplSur->vClosure      = aDef->vClosure;
    aSplSur->uSingularity  = aDef->uSingularity;
    aSplSur->vSingularity  = aDef->vSingularity;
    aSplSur->exactUStart   = aUMin;
    aSplSur->exactUEnd     = aUMax;
    aSplSur->exactVStart   = aVMin;
    aSplSur->exactVEnd     = aVMax;

    theResult = ACISWGGeom_GeometryDriverHelper::MakeSpline (aSplSur, false);
}

} // namespace internal
} // namespace velto
