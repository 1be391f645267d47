/*
 * Turns surfaces into B-splines, either whole or by replacing just the geometry they are built on.
 * A surface whose type or ancestor type is in the set is converted outright; otherwise a
 * revolution or extrusion gets a new basis curve through a curve processor with the same set, and
 * an offset surface gets a new basis by recursion. When Process returns false, theResult is the
 * input surface.
 */
#include <Algo_BSplineSurfaceProcessor.hxx>

#include <Algo_BSplineCurveProcessor.hxx>

#include <Geom_BezierSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <ShapeCustom_BSplineRestriction.hxx>
#include <ShapeCustom_RestrictionParameters.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Algo_BSplineSurfaceProcessor, velto::internal::Algo_SurfaceProcessor)

namespace velto {
namespace internal {

namespace {

bool Algo_BSplineSurfaceProcessor_Convert (const opencascade::handle<Geom_Surface>& theSurface, double theU1, double theU2,
                                           double theV1, double theV2, opencascade::handle<Geom_Surface>& theResult)
{
    // Bezier surfaces may have a degree of up to 25 in this kernel, so they get that limit instead
    // of 15.
    const int aMaxDegree = theSurface->IsKind (STANDARD_TYPE (Geom_BezierSurface)) ? 25 : 15;
    const GeomAbs_Shape aContinuity = std::min (theSurface->Continuity(), GeomAbs_C2);
    // A conversion that needs more segments than the first limit gets a
    // second chance with a generous one.
    for (const int aSegments : { 100, 10000 }) {
        // Parameters and converter are made anew in each pass, so nothing carries over from the
        // failed attempt with 100 segments.
        opencascade::handle<ShapeCustom_RestrictionParameters> aParameters = new ShapeCustom_RestrictionParameters();
        aParameters->GMaxDegree()             = 15;
        aParameters->GMaxSeg()                = 10000;
        aParameters->ConvertCylindricalSurf() = true;
        aParameters->ConvertConicalSurf()     = true;
        aParameters->ConvertToroidalSurf()    = true;
        aParameters->ConvertSphericalSurf()   = true;
        // This kernel's default leaves Bezier surfaces out of the conversion.
        aParameters->ConvertBezierSurf()      = true;
        // The 3D tolerance is 1e-4, coarser than the 1e-7 used for curves. The surface's own
        // continuity, capped at C2, governs 3D, while 2D asks for C2 whatever the surface is.
        const opencascade::handle<ShapeCustom_BSplineRestriction> aConverter = new ShapeCustom_BSplineRestriction (
            true, true, true, 1e-4, 1e-7 / 100., aContinuity, GeomAbs_C2, aMaxDegree, aSegments, false, false, aParameters);
        opencascade::handle<Geom_Surface> aConverted;
        if (aConverter->ConvertSurface (theSurface, aConverted, theU1, theU2, theV1, theV2, false)) {
            // The result is written on success alone, so a failure leaves the input surface that
            // Process stored there.
            theResult = aConverted;
            return true;
        }
    }
    return false;
}

} // namespace

bool Algo_BSplineSurfaceProcessor::Process (const opencascade::handle<Geom_Surface>& theSurface, double theU1, double theU2,
                                            double theV1, double theV2, opencascade::handle<Geom_Surface>& theResult,
                                            bool& theReversed, gp_Trsf2d& theTrsf) const
{
    const opencascade::handle<Geom_Surface> aSurface = theSurface;
    // The outputs are set before the first return, so every path leaves them defined: not
    // reversed, identity transformation.
    theReversed = false;
    theTrsf     = gp_Trsf2d();
    theResult   = aSurface;
    if (aSurface.IsNull()) {
        return false;
    }
    // This test comes first, so a swept or offset surface whose own type is in the set is
    // converted whole and its basis is not looked at separately.
    if (Algo_BSplineCurveProcessor::Contains (myTypes, aSurface->DynamicType())) {
        return Algo_BSplineSurfaceProcessor_Convert (aSurface, theU1, theU2, theV1, theV2, theResult);
    }
    if (const opencascade::handle<Geom_SurfaceOfRevolution> aRevolution = opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (aSurface)) {
        // The one set holds curve and surface types together. With Geom_Ellipse in it, a revolved
        // ellipse stays a surface of revolution, but over a B-spline curve.
        Algo_BSplineCurveProcessor aCurves;
        aCurves.Types() = myTypes;
        opencascade::handle<Geom_Curve> aCurve;
        // The basis curve of a revolution runs along V and U is the angle, so the V range bounds
        // the conversion.
        if (!aCurves.Process (aRevolution->BasisCurve(), theV1, theV2, aCurve)) {
            return false;
        }
        theResult = new Geom_SurfaceOfRevolution (aCurve, gp_Ax1 (aRevolution->Location(), aRevolution->Direction()));
        return true;
    }
    if (const opencascade::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion = opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (aSurface)) {
        // The basis curve of an extrusion runs along U.
        Algo_BSplineCurveProcessor aCurves;
        aCurves.Types() = myTypes;
        opencascade::handle<Geom_Curve> aCurve;
        if (!aCurves.Process (anExtrusion->BasisCurve(), theU1, theU2, aCurve)) {
            return false;
        }
        theResult = new Geom_SurfaceOfLinearExtrusion (aCurve, anExtrusion->Direction());
        return true;
    }
    if (const opencascade::handle<Geom_OffsetSurface> anOffset = opencascade::handle<Geom_OffsetSurface>::DownCast (aSurface)) {
        // An offset surface shares its parameters with its basis, so the same ranges are passed
        // on, and a swept basis goes through the branches above.
        Algo_BSplineSurfaceProcessor aBases;
        aBases.Types() = myTypes;
        opencascade::handle<Geom_Surface> aBasis;
        // The kernel's constructor throws on a C0 basis when its last argument is false, so a
        // converted basis below C1 is dropped and the original surface kept.
        if (aBases.Process (anOffset->BasisSurface(), theU1, theU2, theV1, theV2, aBasis, theReversed, theTrsf)
            && aBasis->Continuity() >= GeomAbs_C1) {
            theResult = new Geom_OffsetSurface (aBasis, anOffset->Offset(), false);
            return true;
        }
        theResult = aSurface;
        return false;
    }
    return false;
}

} // namespace internal
} // namespace velto
