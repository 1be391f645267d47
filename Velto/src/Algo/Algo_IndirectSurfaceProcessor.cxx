/*
 * Makes an elementary surface right-handed and a cone's semi-angle positive by reversing U, V or
 * both, and reports the matching change of parameters as a mirror.
 */
#include <Algo_IndirectSurfaceProcessor.hxx>

#include <Geom_ConicalSurface.hxx>
#include <Geom_ElementarySurface.hxx>
#include <gp.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Algo_IndirectSurfaceProcessor, velto::internal::Algo_SurfaceProcessor)

namespace velto {
namespace internal {

bool Algo_IndirectSurfaceProcessor::Process (const opencascade::handle<Geom_Surface>& theSurface, double, double, double,
                                             double, opencascade::handle<Geom_Surface>& theResult, bool& theReversed,
                                             gp_Trsf2d& theTrsf) const
{
    const opencascade::handle<Geom_Surface> aSurface = theSurface;
    theReversed = false;
    theTrsf     = gp_Trsf2d();
    theResult   = aSurface;
    const opencascade::handle<Geom_ElementarySurface> anElementary = opencascade::handle<Geom_ElementarySurface>::DownCast (aSurface);
    if (anElementary.IsNull()) {
        return false;
    }
    const bool aDirect = anElementary->Position().Direct();
    const opencascade::handle<Geom_ConicalSurface> aCone = opencascade::handle<Geom_ConicalSurface>::DownCast (aSurface);
    const bool aNegative = !aCone.IsNull() && aCone->SemiAngle() < 0.;
    if (aDirect && !aNegative) {
        return false;
    }
    if (aDirect) {
        // Reversing both directions keeps the normal and flips the angle.
        opencascade::handle<Geom_Surface> aReversed = aSurface->UReversed();
        // UReversed has already made a new surface, so reversing it in place leaves the caller's
        // surface as it was.
        aReversed->VReverse();
        theResult = aReversed;
        theTrsf.SetMirror (gp::Origin2d());
        return true;
    }
    theReversed = true;
    if (aNegative) {
        // One V reversal turns the Z axis, which mends the handedness, and negates the semi-angle
        // as well; (u, v) becomes (u, -v).
        theResult = aSurface->VReversed();
        theTrsf.SetMirror (gp::OX2d());
    } else {
        // Only the handedness is wrong here, so U alone is reversed: (2, 5) becomes (-2, 5).
        theResult = aSurface->UReversed();
        theTrsf.SetMirror (gp::OY2d());
    }
    return true;
}

} // namespace internal
} // namespace velto
