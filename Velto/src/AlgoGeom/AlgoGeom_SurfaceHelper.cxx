/*
 * Decides whether two surfaces are the same, or at least alike enough for curves in the parameter
 * plane of one to serve on the other, and copies surfaces. IsSame also gives the transformation
 * that takes (u, v) of the first surface to (u, v) of the second, while CanUsePCurves leaves it
 * the identity. CanUsePCurves is recursive: through IsOffset it goes on to the basis of an offset
 * surface, and for rolling-ball surfaces to their supports. Casts to the second surface's class
 * rest on an earlier comparison of the dynamic types.
 */
#include <AlgoGeom_SurfaceHelper.hxx>

#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <BaseGGeom_Surface.hxx>
#include <Base_GPEqual.hxx>

#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// Limit for differences of radii and for locations taken as one in IsSame.
const double THE_SURFHELPER_LENGTH_TOL = 1e-5;
// This is 1e-14.
const double THE_SURFHELPER_SQ_CONFUSION = 1e-7 * 1e-7;

// The relative placement of two elementary surfaces.
struct AlgoGeom_SurfaceHelper_Placement
{
    gp_Vec myOffset;       // from the first location to the second
    double myDistance;     // its length
    double myAngle;        // from X1 to X2 about D1
    bool myIsParallel;     // D1 and D2 parallel or opposite
    bool myIsOpposite;     // D1 and D2 opposite
    bool myIsAgainst;      // the offset, longer than 1e-7, points against D1
    bool myIsAlong;        // the offset is parallel or opposite to D1

    AlgoGeom_SurfaceHelper_Placement (const gp_Ax3& theP1, const gp_Ax3& theP2)
        : myOffset (theP1.Location(), theP2.Location())
    {
        const double aTol = AlgoGeom_SurfaceHelper::AngularTolerance();
        myDistance = myOffset.Magnitude();
        myAngle = theP1.XDirection().AngleWithRef (theP2.XDirection(), theP1.Direction());
        myIsParallel = theP1.Direction().IsParallel (theP2.Direction(), aTol);
        myIsOpposite = theP1.Direction().IsOpposite (theP2.Direction(), aTol);
        const bool isLong = myDistance > 1e-7;
        const gp_Vec aD1 (theP1.Direction());
        // A vector of no length has no angle and gp_Vec::Angle raises on it, so isLong must be
        // tested first. The angle lies between 0 and pi, so a value near pi means pointing against
        // D1.
        myIsAgainst = isLong && M_PI - myOffset.Angle (aD1) <= aTol;
        myIsAlong = isLong && (myOffset.Angle (aD1) <= aTol || myIsAgainst);
    }

    // The sign tells the side only for an offset along the axis; for any other offset this is the
    // plain length.
    double SignedDistance() const { return myIsAgainst ? -myDistance : myDistance; }
};

// Sets u2 = theTu - u1 and v2 = theTv - v1. This is a half turn with a shift, not a mirroring,
// since both parameters change direction.
void AlgoGeom_SurfaceHelper_SetOpposite (gp_Trsf2d& theTrsf, double theTu, double theTv)
{
    theTrsf.SetValues (-1., 0., theTu, 0., -1., theTv);
}

// Cylinders, spheres and tori of radii within 1e-5, or any other two
// elementary surfaces of one class.
bool AlgoGeom_SurfaceHelper_SameSize (const Geom_ElementarySurface& theS1, const Geom_ElementarySurface& theS2)
{
    // The casts of theS2 below are unchecked, so both surfaces must be of one class, as IsSame
    // makes sure before the call.
    auto aClose = [] (double theA, double theB) { return std::abs (theA - theB) <= THE_SURFHELPER_LENGTH_TOL; };
    if (const Geom_CylindricalSurface* aCyl = dynamic_cast<const Geom_CylindricalSurface*> (&theS1)) {
        return aClose (aCyl->Radius(), static_cast<const Geom_CylindricalSurface&> (theS2).Radius());
    }
    if (const Geom_SphericalSurface* aSphere = dynamic_cast<const Geom_SphericalSurface*> (&theS1)) {
        return aClose (aSphere->Radius(), static_cast<const Geom_SphericalSurface&> (theS2).Radius());
    }
    if (const Geom_ToroidalSurface* aTorus = dynamic_cast<const Geom_ToroidalSurface*> (&theS1)) {
        const Geom_ToroidalSurface& anOther = static_cast<const Geom_ToroidalSurface&> (theS2);
        return aClose (aTorus->MajorRadius(), anOther.MajorRadius()) && aClose (aTorus->MinorRadius(), anOther.MinorRadius());
    }
    return true;
}

// Cylinders and cones: the same axis line, X directions turned by ang, the
// second location theDistance along the axis. The V shift is signed for
// cylinders, unsigned for cones unless the axes are opposite.
bool AlgoGeom_SurfaceHelper_IsSameAxial (const gp_Ax3& theP1, const gp_Ax3& theP2, bool theIsSignedAlong, gp_Trsf2d& theTrsf)
{
    const AlgoGeom_SurfaceHelper_Placement aP (theP1, theP2);
    if (!aP.myIsParallel) {
        return false;
    }
    // Locations this close count as one point, and the direction of the tiny offset is not looked
    // at. With the X directions also aligned theTrsf stays the identity; otherwise the turn is
    // still written below.
    if (aP.myDistance < THE_SURFHELPER_LENGTH_TOL) {
        if (!aP.myIsOpposite && std::abs (aP.myAngle) < AlgoGeom_SurfaceHelper::AngularTolerance()) {
            return true;
        }
    } else if (!aP.myIsAlong) {
        // The axes are parallel but lie on different lines.
        return false;
    }
    if (aP.myIsOpposite) {
        // Seen from the reversed axis the angle runs the other way: u2 = ang - u1.
        AlgoGeom_SurfaceHelper_SetOpposite (theTrsf, aP.myAngle, aP.SignedDistance());
    } else {
        // For a cylinder with the second location 5 up the axis and X turned by 0.2 the shift is
        // (-0.2, -5): the point (1, 7) of the first is (0.8, 2) on the second.
        theTrsf.SetTranslation (gp_Vec2d (-aP.myAngle, theIsSignedAlong ? -aP.SignedDistance() : -aP.myDistance));
    }
    return true;
}

bool AlgoGeom_SurfaceHelper_IsSameTorus (const Geom_ToroidalSurface& theS1, const Geom_ToroidalSurface& theS2, gp_Trsf2d& theTrsf)
{
    const AlgoGeom_SurfaceHelper_Placement aP (theS1.Position(), theS2.Position());
    // A torus cannot slide along its axis as a cylinder can, so any real distance between the
    // centres makes it another torus.
    if (!aP.myIsParallel || aP.myDistance >= THE_SURFHELPER_LENGTH_TOL) {
        return false;
    }
    if (!aP.myIsOpposite && std::abs (aP.myAngle) < AlgoGeom_SurfaceHelper::AngularTolerance()) {
        return true;
    }
    if (aP.myIsOpposite) {
        // On a reversed axis the tube angle runs the other way too, hence v2 = -v1 with no shift,
        // and u2 = angle - u1.
        AlgoGeom_SurfaceHelper_SetOpposite (theTrsf, aP.myAngle, 0.);
    } else {
        theTrsf.SetTranslation (gp_Vec2d (-aP.myAngle, 0.));
    }
    return true;
}

bool AlgoGeom_SurfaceHelper_SharesPlacement (const Geom_ElementarySurface& theS1, const Geom_ElementarySurface& theS2)
{
    // The square of the confusion stands for a plain distance here.
    return theS1.Location().Distance (theS2.Location()) <= THE_SURFHELPER_SQ_CONFUSION && theS1.Position() == theS2.Position();
}

// The spines must both be absent or both be of one curve class. The supports may match in either
// order, and each pair is decided by CanUsePCurves, so supports that are offset surfaces are
// followed as well.
bool AlgoGeom_SurfaceHelper_CanUseRollingBall (const AlgoGeom_RollingBallSurface& theS1, const AlgoGeom_RollingBallSurface& theS2)
{
    const Geom_Curve* aSpine1 = theS1.Spine().get();
    const Geom_Curve* aSpine2 = theS2.Spine().get();
    // The first comparison must stay in front: after it a present first spine implies a present
    // second one, which is then dereferenced.
    if ((aSpine1 == nullptr) != (aSpine2 == nullptr) || (aSpine1 && aSpine1->DynamicType() != aSpine2->DynamicType())) {
        return false;
    }
    const auto& a = theS1.Supports();
    const auto& b = theS2.Supports();
    return (AlgoGeom_SurfaceHelper::CanUsePCurves (a[0], b[0]) && AlgoGeom_SurfaceHelper::CanUsePCurves (a[1], b[1]))
        || (AlgoGeom_SurfaceHelper::CanUsePCurves (a[0], b[1]) && AlgoGeom_SurfaceHelper::CanUsePCurves (a[1], b[0]));
}

} // namespace

boost::intrusive_ptr<Geom_Surface> AlgoGeom_SurfaceHelper::Copy (const Geom_Surface& theSurface)
{
    // Copy of the kernel returns a general geometry handle; the copy of a surface is a surface, so
    // the static cast holds. The result takes its own reference before aCopy gives up the one it
    // has.
    const opencascade::handle<Geom_Geometry> aCopy = theSurface.Copy();
    return boost::intrusive_ptr<Geom_Surface> (static_cast<Geom_Surface*> (aCopy.get()));
}

// A null surface gives a null copy, here and in the overload for handles.
boost::intrusive_ptr<Geom_Surface> AlgoGeom_SurfaceHelper::Copy (const boost::intrusive_ptr<Geom_Surface>& theSurface)
{
    return theSurface ? Copy (*theSurface) : boost::intrusive_ptr<Geom_Surface>();
}

boost::intrusive_ptr<Geom_Surface> AlgoGeom_SurfaceHelper::Copy (const opencascade::handle<Geom_Surface>& theSurface)
{
    return theSurface.IsNull() ? boost::intrusive_ptr<Geom_Surface>() : Copy (*theSurface);
}

bool AlgoGeom_SurfaceHelper::IsSame (const BaseGGeom_Surface& theS1, const BaseGGeom_Surface& theS2, gp_Trsf2d& theTrsf)
{
    // A caller may pass a transformation left from an earlier pair. After this it is the identity
    // unless a turn or shift is found below.
    if (theTrsf.Form() != gp_Identity) {
        theTrsf = gp_Trsf2d();
    }
    const opencascade::handle<Geom_Surface> aS1 = theS1.Surface();
    const opencascade::handle<Geom_Surface> aS2 = theS2.Surface();
    // The kinds must match exactly, and the casts of the second surface further on depend on it.
    if (aS1.IsNull() || aS2.IsNull() || aS1->DynamicType() != aS2->DynamicType()) {
        return false;
    }
    const Geom_ElementarySurface* anE1 = dynamic_cast<const Geom_ElementarySurface*> (aS1.get());
    const Geom_ElementarySurface* anE2 = dynamic_cast<const Geom_ElementarySurface*> (aS2.get());
    if (!anE1 || !anE2) {
        return false;
    }
    // Equal positions make the same parametrisation, but only of surfaces of
    // equal size: the radii are compared first.
    if (!AlgoGeom_SurfaceHelper_SameSize (*anE1, *anE2)) {
        return false;
    }
    // Equal positions leave theTrsf the identity. This is the one way for planes and spheres to be
    // found the same.
    if (anE1->Position() == anE2->Position()) {
        return true;
    }
    if (anE1->IsKind (STANDARD_TYPE (Geom_CylindricalSurface)) || anE1->IsKind (STANDARD_TYPE (Geom_ConicalSurface))) {
        return AlgoGeom_SurfaceHelper_IsSameAxial (anE1->Position(), anE2->Position(),
                                                   anE1->IsKind (STANDARD_TYPE (Geom_CylindricalSurface)), theTrsf);
    }
    if (const Geom_ToroidalSurface* aTorus = dynamic_cast<const Geom_ToroidalSurface*> (anE1)) {
        return AlgoGeom_SurfaceHelper_IsSameTorus (*aTorus, static_cast<const Geom_ToroidalSurface&> (*anE2), theTrsf);
    }
    return false;   // planes and spheres only with equal positions, other kinds never
}

bool AlgoGeom_SurfaceHelper::CanUsePCurves (const BaseGGeom_Surface& theS1, const BaseGGeom_Surface& theS2, gp_Trsf2d& theTrsf)
{
    if (theTrsf.Form() != gp_Identity) {
        theTrsf = gp_Trsf2d();
    }
    const opencascade::handle<Geom_Surface> aS1 = theS1.Surface();
    const opencascade::handle<Geom_Surface> aS2 = theS2.Surface();
    // One shared object, or two null handles, which are therefore accepted before the null test
    // below.
    if (aS1 == aS2) {
        return true;
    }
    if (aS1.IsNull() || aS2.IsNull()) {
        return false;
    }
    // Must come before the comparison of types, because an offset surface and its basis are
    // usually of different classes.
    if (IsOffset (aS1.get(), aS2.get())) {
        return true;
    }
    if (aS1->DynamicType() != aS2->DynamicType()) {
        return false;
    }
    const Geom_ElementarySurface* anE1 = dynamic_cast<const Geom_ElementarySurface*> (aS1.get());
    if (!anE1) {
        const AlgoGeom_RollingBallSurface* aBall1 = dynamic_cast<const AlgoGeom_RollingBallSurface*> (aS1.get());
        // The types were found equal above, so once the first is a rolling-ball surface the second
        // needs no checked cast.
        return aBall1 && AlgoGeom_SurfaceHelper_CanUseRollingBall (*aBall1, static_cast<const AlgoGeom_RollingBallSurface&> (*aS2));
    }
    const Geom_ElementarySurface& anE2 = static_cast<const Geom_ElementarySurface&> (*aS2);
    if (aS1->IsKind (STANDARD_TYPE (Geom_Plane))) {
        // The second origin on the first plane's normal line: the planes share
        // their parametrisation up to the offset along the normal.
        const gp_Vec w (anE1->Location(), anE2.Location());
        // Coinciding origins are answered here because the angle of a null vector below would
        // raise.
        if (w.Magnitude() < 1e-7) {
            return true;
        }
        const gp_Vec aD (anE1->Position().Direction());
        return w.Angle (aD) < 1e-7 || w.Angle (-aD) < 1e-7;
    }
    if (aS1->IsKind (STANDARD_TYPE (Geom_ConicalSurface))) {
        return true;
    }
    if (aS1->IsKind (STANDARD_TYPE (Geom_ToroidalSurface))) {
        // The minor radius is left out: tori with one centre, axis and major radius are offsets of
        // one another, so tubes of radius 1 and 2 have the same (u, v) along each normal.
        return AlgoGeom_SurfaceHelper_SharesPlacement (*anE1, anE2)
            && std::abs (static_cast<const Geom_ToroidalSurface&> (*anE1).MajorRadius()
                         - static_cast<const Geom_ToroidalSurface&> (anE2).MajorRadius()) < THE_SURFHELPER_SQ_CONFUSION;
    }
    // Radii are not compared, in contrast to IsSame: cylinders of radius 2 and 3 with one
    // placement are offsets of each other, and (u, v) names points on the same normal.
    if (aS1->IsKind (STANDARD_TYPE (Geom_CylindricalSurface)) || aS1->IsKind (STANDARD_TYPE (Geom_SphericalSurface))) {
        return AlgoGeom_SurfaceHelper_SharesPlacement (*anE1, anE2);
    }
    return false;
}

bool AlgoGeom_SurfaceHelper::CanUsePCurves (const boost::intrusive_ptr<Geom_Surface>& theS1, const boost::intrusive_ptr<Geom_Surface>& theS2)
{
    // The transformation can be dropped, because the call leaves it the identity.
    gp_Trsf2d aTrsf;
    return CanUsePCurves (BaseGGeom_Surface (opencascade::handle<Geom_Surface> (theS1.get())),
                          BaseGGeom_Surface (opencascade::handle<Geom_Surface> (theS2.get())), aTrsf);
}

bool AlgoGeom_SurfaceHelper::IsOffset (boost::intrusive_ptr<Geom_Surface> theS1, boost::intrusive_ptr<Geom_Surface> theS2)
{
    const AlgoGeom_OffsetSurface* anOffset1 = dynamic_cast<const AlgoGeom_OffsetSurface*> (theS1.get());
    const AlgoGeom_OffsetSurface* anOffset2 = dynamic_cast<const AlgoGeom_OffsetSurface*> (theS2.get());
    if (!anOffset1 && !anOffset2) {
        return false;
    }
    if (anOffset1 && anOffset2) {
        // Two offset surfaces match here only by sharing the basis object itself; equal but
        // separate bases are not followed further.
        return anOffset1->BasisSurface() == anOffset2->BasisSurface();
    }
    // An offset moves a point along the normal and keeps its (u, v), so the basis can stand for
    // the offset surface. Each call removes one offset, so an offset of an offset of S is compared
    // with S after two rounds.
    return anOffset1 ? CanUsePCurves (anOffset1->BasisSurface(), theS2) : CanUsePCurves (anOffset2->BasisSurface(), theS1);
}

} // namespace internal
} // namespace velto
