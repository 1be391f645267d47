/*
 * Replaces wrapped or procedural surfaces by simpler equal ones. Process dispatches on the type: a
 * rectangular trim is dropped and its basis processed again, while swept and offset surfaces go to
 * their own methods. ProcessSwept reduces the basis curve with the curve processor and may end in
 * a cylinder; ProcessOffset first sends its basis back through Process, so nested wrappers are
 * reduced from the inside out. As in the curve processor, false means that the surface should be
 * used as it was.
 */
#include <Algo_SimplifySurfaceProcessor.hxx>

#include <Algo_SimplifyCurveProcessor.hxx>
#include <Algo_Surface.hxx>

#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeCustom_Curve.hxx>
#include <gp_Ax3.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Algo_SimplifySurfaceProcessor, velto::internal::Algo_SurfaceProcessor)

namespace velto {
namespace internal {

bool Algo_SimplifySurfaceProcessor::IsLinearBasisCurve (const opencascade::handle<Geom_Curve>& theCurve)
{
    opencascade::handle<Geom_Curve> aCurve = theCurve;
    // Each pass peels one wrapper, in whatever order they are nested. A null curve fails both
    // casts, ends the loop and gives false.
    for (;;) {
        if (const opencascade::handle<Geom_TrimmedCurve> aTrim = opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve)) {
            aCurve = aTrim->BasisCurve();
        } else if (const opencascade::handle<Geom_OffsetCurve> anOffset = opencascade::handle<Geom_OffsetCurve>::DownCast (aCurve)) {
            aCurve = anOffset->BasisCurve();
        } else {
            break;
        }
    }
    return !aCurve.IsNull() && aCurve->IsInstance (STANDARD_TYPE (Geom_Line));
}

bool Algo_SimplifySurfaceProcessor::Process (const opencascade::handle<Geom_Surface>& theSurface, double theU1, double theU2,
                                             double theV1, double theV2, opencascade::handle<Geom_Surface>& theResult,
                                             bool& theReversed, gp_Trsf2d& theTrsf) const
{
    const opencascade::handle<Geom_Surface> aSurface = theSurface;
    // These stay at their neutral values: the replacements made by this class's own code report no
    // reversal and no change of parameters. That is why the flags of the nested calls can be
    // dropped.
    theReversed = false;
    theTrsf     = gp_Trsf2d();
    theResult   = aSurface;
    if (const opencascade::handle<Geom_RectangularTrimmedSurface> aTrim = opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (aSurface)) {
        // The face bounds still describe the region in use.
        opencascade::handle<Geom_Surface> aBasis;
        bool      aReversed = false;
        gp_Trsf2d aTrsf;
        if (!Process (aTrim->BasisSurface(), theU1, theU2, theV1, theV2, aBasis, aReversed, aTrsf)) {
            aBasis = aTrim->BasisSurface();
        }
        theResult = aBasis;
        return true;
    }
    // Extrusions and revolutions are both swept surfaces; ProcessSwept tells them apart.
    if (aSurface->IsKind (STANDARD_TYPE (Geom_SweptSurface))) {
        return ProcessSwept (aSurface, theResult);
    }
    if (aSurface->IsKind (STANDARD_TYPE (Geom_OffsetSurface))) {
        return ProcessOffset (aSurface, theU1, theU2, theV1, theV2, theResult);
    }
    return false;
}

bool Algo_SimplifySurfaceProcessor::ProcessSwept (const opencascade::handle<Geom_Surface>& theSurface,
                                                  opencascade::handle<Geom_Surface>&       theResult) const
{
    const opencascade::handle<Geom_SweptSurface> aSwept = opencascade::handle<Geom_SweptSurface>::DownCast (theSurface);
    opencascade::handle<Geom_Curve> aCurve = aSwept->BasisCurve();
    // A trimmed conic keeps its range: only lines are unwrapped.
    const bool anUnwrap = IsLinearBasisCurve (aCurve);
    // aCurve is both input and result, which the curve processor allows for. The two parameters
    // are read as plain numbers before the call, so replacing the curve does not affect them. With
    // the flag false an outer trim stays, but an offset curve is still simplified.
    const bool aChanged = Algo_SimplifyCurveProcessor().Process (aCurve, aCurve->FirstParameter(), aCurve->LastParameter(),
                                                                 aCurve, anUnwrap);
    if (const opencascade::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion = opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (aSwept)) {
        // An unchanged basis leaves theResult at the input surface set by Process, so no equal
        // copy is made.
        if (aChanged) {
            theResult = new Geom_SurfaceOfLinearExtrusion (aCurve, anExtrusion->Direction());
        }
        return aChanged;
    }
    const opencascade::handle<Geom_SurfaceOfRevolution> aRevolution = opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (aSwept);
    if (aRevolution.IsNull()) {
        return false;
    }
    const gp_Ax1 anAxis = aRevolution->Axis();
    if (const opencascade::handle<Geom_Line> aLine = opencascade::handle<Geom_Line>::DownCast (aCurve)) {
        // The line must run the same way as the axis, since V grows along the axis on the
        // cylinder. A line running against it has an angle near pi and stays a revolution.
        if (aLine->Position().Direction().Angle (anAxis.Direction()) <= 1e-12) {
            const gp_XYZ  anO = anAxis.Location().XYZ();
            const gp_XYZ  aD  = anAxis.Direction().XYZ();
            const gp_XYZ  aP  = aLine->Position().Location().XYZ();
            // The foot of the line's origin on the axis. With the axis Z through the origin and a
            // line through (3, 4, 7), the foot is (0, 0, 7) and the squared distance 25, giving
            // radius 5. Taking the foot as origin and the direction to the line as X keeps U = 0
            // and V = 0 where the revolution has them.
            const gp_XYZ  aF  = anO + aD * (aD * (aP - anO));
            const double  aR2 = (aP - aF).SquareModulus();
            // A line closer than 1e-4 to the axis makes no usable cylinder, and one on the axis
            // gives no X direction: building it from a zero vector would throw.
            if (aR2 > 1e-8) {
                const gp_Dir aX (aP - aF);
                theResult = new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (aF), anAxis.Direction(), aX), std::sqrt (aR2));
                return true;
            }
        }
    }
    if (aChanged) {
        theResult = new Geom_SurfaceOfRevolution (aCurve, anAxis);
    }
    return aChanged;
}

bool Algo_SimplifySurfaceProcessor::ProcessOffset (const opencascade::handle<Geom_Surface>& theSurface, double theU1,
                                                   double theU2, double theV1, double theV2,
                                                   opencascade::handle<Geom_Surface>& theResult) const
{
    opencascade::handle<Geom_OffsetSurface> anOffset = opencascade::handle<Geom_OffsetSurface>::DownCast (theSurface);
    opencascade::handle<Geom_Surface> aBasis = anOffset->BasisSurface();
    const double anO = anOffset->Offset();
    bool aChanged = false;
    {
        opencascade::handle<Geom_Surface> aProcessed;
        bool      aReversed = false;
        gp_Trsf2d aTrsf;
        if (Process (aBasis, theU1, theU2, theV1, theV2, aProcessed, aReversed, aTrsf)) {
            aBasis    = aProcessed;
            // The offset is rebuilt before the tests below, because Surface, UIso and VIso must
            // work on the reduced basis. It also stands as the result if no later test finds a
            // better one.
            anOffset  = new Geom_OffsetSurface (aBasis, anO, false);
            theResult = anOffset;
            aChanged  = true;
        }
    }
    // The kernel gives the plain surface for an offset of a canonical one, or null if it knows
    // none: a plane at Z = 0 with normal Z and offset 2 becomes the plane at Z = 2.
    if (const opencascade::handle<Geom_Surface> anEquivalent = anOffset->Surface()) {
        theResult = anEquivalent;
        return true;
    }
    // Past this point the result is a sweep of a computed section, which is done only on request.
    if (!mySweptSurfaces) {
        return aChanged;
    }
    const opencascade::handle<Geom_SweptSurface> aSwept = opencascade::handle<Geom_SweptSurface>::DownCast (aBasis);
    if (aSwept.IsNull()) {
        return aChanged;
    }
    const opencascade::handle<Geom_Curve> aB = aSwept->BasisCurve();
    const bool anExtrusion = aSwept->IsKind (STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion));
    if (!anExtrusion && !aSwept->IsKind (STANDARD_TYPE (Geom_SurfaceOfRevolution))) {
        return aChanged;
    }
    if (!Algo_Surface::IsBounded (aB)) {
        return false;
    }
    // The offset section (extrusion) or meridian (revolution) swept again.
    opencascade::handle<Geom_Curve> aSection = anExtrusion ? anOffset->VIso (0.) : anOffset->UIso (0.);
    // An iso curve of an offset need not be periodic even where the basis curve is, and the new
    // sweep would then lose its periodicity. The conversion works within 1e-4; if it gives null,
    // the section stays as it was.
    if (aB->IsPeriodic()) {
        if (const opencascade::handle<Geom_Curve> aPeriodic = ShapeCustom_Curve (aSection).ConvertToPeriodic (false, 1e-4)) {
            aSection = aPeriodic;
        }
    }
    // The normal is constant along each ruling of an extrusion and turns with the meridian of a
    // revolution. The offset is thus the same kind of sweep, and the curve at parameter 0 with the
    // old direction or axis describes all of it.
    if (anExtrusion) {
        theResult = new Geom_SurfaceOfLinearExtrusion (aSection, aSwept->Direction());
    } else {
        theResult = new Geom_SurfaceOfRevolution (aSection, opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (aSwept)->Axis());
    }
    return true;
}

} // namespace internal
} // namespace velto
