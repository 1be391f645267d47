/*
 * Finds the concrete kind of a surface and calls the visitor's matching operation with the surface
 * cast to that kind. The kind is an index into a table of kernel type descriptors, searched for an
 * exact match first and for a base class second. Wrappers go through a helper that brackets a
 * recursive call on the inner surface, so nested wrappers are opened one level at a time.
 */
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

// Basis is the handle type returned by the wrapper. A trimmed offset of a cylinder gives: enter
// trimmed, enter offset, cylinder, leave offset, leave trimmed. The inner handle must not be null
// when the visitor agrees to descend.
template <typename Wrapper, typename Basis>
void AlgoGeom_SurfaceVisitorApplier_Wrapped (const Wrapper& theWrapper, const Basis& theBasis, AlgoGeom_SurfaceVisitor& theVisitor)
{
    if (theVisitor.VisitEnter (theWrapper)) {
        // An own copy of the handle keeps the inner surface alive for the whole visit, whatever
        // happens meanwhile to the handle it was taken from.
        const Basis aHeld = theBasis;
        AlgoGeom_SurfaceVisitorApplier::Apply (*aHeld, theVisitor);
    }
    // Runs also when VisitEnter refused the descent, so the two hooks always pair up unless an
    // exception passes through.
    theVisitor.VisitLeave (theWrapper);
}

} // namespace

// The kinds in the order of the dispatch. None of them derives from
// another, so a surface of exactly one of these kinds takes the same branch
// as the kind tests would give it: the common case costs one type look-up.
enum AlgoGeom_SurfaceVisitorApplier_Kind
{
    AlgoGeom_SVA_BSpline, AlgoGeom_SVA_Plane, AlgoGeom_SVA_Torus, AlgoGeom_SVA_Cone, AlgoGeom_SVA_Cylinder, AlgoGeom_SVA_Sphere,
    AlgoGeom_SVA_Bezier, AlgoGeom_SVA_Extrusion, AlgoGeom_SVA_Revolution, AlgoGeom_SVA_Trimmed, AlgoGeom_SVA_Offset,
    // AlgoGeom_SVA_Other must stay last: its value, 14, is the number of table entries and the
    // bound of both searches. A new kind goes before it, at the same position in the type table.
    AlgoGeom_SVA_OwnOffset, AlgoGeom_SVA_Extended, AlgoGeom_SVA_RollingBall, AlgoGeom_SVA_Other
};

namespace {

const Standard_Type* const* AlgoGeom_SurfaceVisitorApplier_Types()
{
    // Entry k must be the type of enumerator k, because Apply casts on the strength of the index
    // alone; two swapped entries would lead to a cast to the wrong class. The array is built on
    // the first call and then reused.
    static const Standard_Type* const THE_TYPES[] = {
        STANDARD_TYPE (Geom_BSplineSurface).get(), STANDARD_TYPE (Geom_Plane).get(), STANDARD_TYPE (Geom_ToroidalSurface).get(),
        STANDARD_TYPE (Geom_ConicalSurface).get(), STANDARD_TYPE (Geom_CylindricalSurface).get(),
        STANDARD_TYPE (Geom_SphericalSurface).get(), STANDARD_TYPE (Geom_BezierSurface).get(),
        STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion).get(), STANDARD_TYPE (Geom_SurfaceOfRevolution).get(),
        STANDARD_TYPE (Geom_RectangularTrimmedSurface).get(), STANDARD_TYPE (Geom_OffsetSurface).get(),
        STANDARD_TYPE (AlgoGeom_OffsetSurface).get(), STANDARD_TYPE (AlgoGeom_ExtendedSurface).get(),
        STANDARD_TYPE (AlgoGeom_RollingBallSurface).get() };
    return THE_TYPES;
}

AlgoGeom_SurfaceVisitorApplier_Kind AlgoGeom_SurfaceVisitorApplier_KindOf (const Geom_Surface& theSurface)
{
    const Standard_Type* const* aTypes = AlgoGeom_SurfaceVisitorApplier_Types();
    const Standard_Type* aType = theSurface.DynamicType().get();
    for (int k = 0; k < AlgoGeom_SVA_Other; ++k) {
        // Comparing pointers is enough, as the kernel keeps one descriptor per class.
        if (aType == aTypes[k]) {
            return AlgoGeom_SurfaceVisitorApplier_Kind (k);
        }
    }
    // A subclass of a known kind: the first kind it is, in the same order.
    for (int k = 0; k < AlgoGeom_SVA_Other; ++k) {
        // SubType follows the chain of base classes, which costs more than a comparison and is
        // therefore left to the second pass.
        if (aType->SubType (aTypes[k])) {
            return AlgoGeom_SurfaceVisitorApplier_Kind (k);
        }
    }
    // Neither a known kind nor derived from one.
    return AlgoGeom_SVA_Other;
}

} // namespace

void AlgoGeom_SurfaceVisitorApplier::Apply (const Geom_Surface& theSurface, AlgoGeom_SurfaceVisitor& theVisitor)
{
    // A trimmed cylinder is dispatched twice: first as kind 9, trimmed, then, if the visitor
    // descends, as kind 4, cylinder.
    switch (AlgoGeom_SurfaceVisitorApplier_KindOf (theSurface)) {
        case AlgoGeom_SVA_BSpline: theVisitor (static_cast<const Geom_BSplineSurface&> (theSurface)); break;
        case AlgoGeom_SVA_Plane: theVisitor (static_cast<const Geom_Plane&> (theSurface)); break;
        case AlgoGeom_SVA_Torus: theVisitor (static_cast<const Geom_ToroidalSurface&> (theSurface)); break;
        case AlgoGeom_SVA_Cone: theVisitor (static_cast<const Geom_ConicalSurface&> (theSurface)); break;
        case AlgoGeom_SVA_Cylinder: theVisitor (static_cast<const Geom_CylindricalSurface&> (theSurface)); break;
        case AlgoGeom_SVA_Sphere: theVisitor (static_cast<const Geom_SphericalSurface&> (theSurface)); break;
        case AlgoGeom_SVA_Bezier: theVisitor (static_cast<const Geom_BezierSurface&> (theSurface)); break;
        case AlgoGeom_SVA_Extrusion: theVisitor (static_cast<const Geom_SurfaceOfLinearExtrusion&> (theSurface)); break;
        case AlgoGeom_SVA_Revolution: theVisitor (static_cast<const Geom_SurfaceOfRevolution&> (theSurface)); break;
        case AlgoGeom_SVA_Trimmed: {
            const Geom_RectangularTrimmedSurface& aTrimmed = static_cast<const Geom_RectangularTrimmedSurface&> (theSurface);
            AlgoGeom_SurfaceVisitorApplier_Wrapped (aTrimmed, aTrimmed.BasisSurface(), theVisitor);
            break;
        }
        case AlgoGeom_SVA_Offset: {
            const Geom_OffsetSurface& anOffset = static_cast<const Geom_OffsetSurface&> (theSurface);
            // Descending from a kernel offset leads to the surface before the offset, so a visitor
            // interested in the offset shape has to handle it in VisitEnter.
            AlgoGeom_SurfaceVisitorApplier_Wrapped (anOffset, anOffset.BasisSurface(), theVisitor);
            break;
        }
        case AlgoGeom_SVA_OwnOffset: {
            const AlgoGeom_OffsetSurface& anOffset = static_cast<const AlgoGeom_OffsetSurface&> (theSurface);
            // Here the descent leads to the surface returned by OffsetSurface(), not to a basis
            // surface as for the kernel's offset.
            AlgoGeom_SurfaceVisitorApplier_Wrapped (anOffset, anOffset.OffsetSurface(), theVisitor);
            break;
        }
        case AlgoGeom_SVA_Extended: {
            const AlgoGeom_ExtendedSurface& anExtended = static_cast<const AlgoGeom_ExtendedSurface&> (theSurface);
            AlgoGeom_SurfaceVisitorApplier_Wrapped (anExtended, anExtended.BasisSurface(), theVisitor);
            break;
        }
        case AlgoGeom_SVA_RollingBall: theVisitor (static_cast<const AlgoGeom_RollingBallSurface&> (theSurface)); break;
        // The visitor is not called at all, so its state remains as the caller left it; for a
        // split visitor with freshly cleared flags that means no cut.
        case AlgoGeom_SVA_Other: break;
    }
}

} // namespace internal
} // namespace velto
