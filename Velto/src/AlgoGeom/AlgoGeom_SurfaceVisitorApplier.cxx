#include <AlgoGeom_SurfaceVisitorApplier.hxx>

#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_SurfaceVisitor.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>

namespace velto {
namespace internal {

namespace {

template <typename Wrapper, typename Basis>
void AlgoGeom_SurfaceVisitorApplier_Wrapped (const Wrapper& theWrapper, const Basis& theBasis, AlgoGeom_SurfaceVisitor& theVisitor)
{
    if (theVisitor.VisitEnter (theWrapper)) {
        const Basis aHeld = theBasis;
        AlgoGeom_SurfaceVisitorApplier::Apply (*aHeld, theVisitor);
    }
    theVisitor.VisitLeave (theWrapper);
}

} // namespace

void AlgoGeom_SurfaceVisitorApplier::Apply (const Geom_Surface& theSurface, AlgoGeom_SurfaceVisitor& theVisitor)
{
    if (theSurface.IsKind (STANDARD_TYPE (Geom_BSplineSurface))) {
        theVisitor (static_cast<const Geom_BSplineSurface&> (theSurface));
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_Plane))) {
        theVisitor (static_cast<const Geom_Plane&> (theSurface));
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_ToroidalSurface))) {
        theVisitor (static_cast<const Geom_ToroidalSurface&> (theSurface));
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_ConicalSurface))) {
        theVisitor (static_cast<const Geom_ConicalSurface&> (theSurface));
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_CylindricalSurface))) {
        theVisitor (static_cast<const Geom_CylindricalSurface&> (theSurface));
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_SphericalSurface))) {
        theVisitor (static_cast<const Geom_SphericalSurface&> (theSurface));
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_BezierSurface))) {
        theVisitor (static_cast<const Geom_BezierSurface&> (theSurface));
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion))) {
        theVisitor (static_cast<const Geom_SurfaceOfLinearExtrusion&> (theSurface));
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_SurfaceOfRevolution))) {
        theVisitor (static_cast<const Geom_SurfaceOfRevolution&> (theSurface));
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_RectangularTrimmedSurface))) {
        const Geom_RectangularTrimmedSurface& aTrimmed = static_cast<const Geom_RectangularTrimmedSurface&> (theSurface);
        AlgoGeom_SurfaceVisitorApplier_Wrapped (aTrimmed, aTrimmed.BasisSurface(), theVisitor);
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_OffsetSurface))) {
        const Geom_OffsetSurface& anOffset = static_cast<const Geom_OffsetSurface&> (theSurface);
        AlgoGeom_SurfaceVisitorApplier_Wrapped (anOffset, anOffset.BasisSurface(), theVisitor);
    } else if (theSurface.IsKind (STANDARD_TYPE (AlgoGeom_OffsetSurface))) {
        const AlgoGeom_OffsetSurface& anOffset = static_cast<const AlgoGeom_OffsetSurface&> (theSurface);
        AlgoGeom_SurfaceVisitorApplier_Wrapped (anOffset, anOffset.OffsetSurface(), theVisitor);
    } else if (theSurface.IsKind (STANDARD_TYPE (AlgoGeom_ExtendedSurface))) {
        const AlgoGeom_ExtendedSurface& anExtended = static_cast<const AlgoGeom_ExtendedSurface&> (theSurface);
        AlgoGeom_SurfaceVisitorApplier_Wrapped (anExtended, anExtended.BasisSurface(), theVisitor);
    } else if (theSurface.IsKind (STANDARD_TYPE (AlgoGeom_RollingBallSurface))) {
        theVisitor (static_cast<const AlgoGeom_RollingBallSurface&> (theSurface));
    }
}

} // namespace internal
} // namespace velto
