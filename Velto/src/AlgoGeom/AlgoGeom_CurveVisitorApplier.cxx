/*
 * Turns the dynamic type of a curve into one call on a visitor. Apply asks KindOf for an enum
 * value, then switches on it and casts the curve to the matching class. A wrapper goes through the
 * Wrapped helper, which calls Apply again on the basis, so nested wrappers unwind recursively: a
 * trimmed offset circle gives enter trimmed, enter offset, circle, leave offset, leave trimmed. No
 * state is kept between calls except the constant type table.
 */
#include <AlgoGeom_CurveVisitorApplier.hxx>

#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoGeom_CurveVisitor.hxx>
#include <AlgoGeom_ExtendedCurve.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>

namespace velto {
namespace internal {

namespace {

// Enter, descend to the basis (held during the visit) and leave.
template <typename Wrapper, typename Basis>
void AlgoGeom_CurveVisitorApplier_Wrapped (const Wrapper& theWrapper, const Basis& theBasis, AlgoGeom_CurveVisitor& theVisitor)
{
    // A false result skips the basis only; VisitLeave below still runs, so a visitor cannot take
    // it as proof that the basis was visited.
    if (theVisitor.VisitEnter (theWrapper)) {
        // A copy by value, so the basis stays referenced for the whole recursive call whatever
        // happens to the wrapper's own reference.
        const Basis aHeld = theBasis;
        AlgoGeom_CurveVisitorApplier::Apply (*aHeld, theVisitor);
    }
    theVisitor.VisitLeave (theWrapper);
}

} // namespace

// The kinds in the order of the dispatch; none derives from another (see
// the surface applier).
enum AlgoGeom_CurveVisitorApplier_Kind
{
    // Each value doubles as an index into THE_TYPES in KindOf, so the two lists must be changed
    // together and in the same order. AlgoGeom_CVA_Other stays last, because its value, 12, is
    // also the number of table entries that the loops test.
    AlgoGeom_CVA_BSpline, AlgoGeom_CVA_Line, AlgoGeom_CVA_Circle, AlgoGeom_CVA_Ellipse, AlgoGeom_CVA_Parabola, AlgoGeom_CVA_Hyperbola,
    AlgoGeom_CVA_Bezier, AlgoGeom_CVA_Trimmed, AlgoGeom_CVA_Offset, AlgoGeom_CVA_Intersection, AlgoGeom_CVA_Extended,
    AlgoGeom_CVA_OnSurface, AlgoGeom_CVA_Other
};

namespace {

// Looks for an exact type match first and tests inheritance only when that fails, so the common
// classes cost a few pointer comparisons. A class derived from, say, Geom_Circle misses in the
// first loop and comes out as a circle in the second.
AlgoGeom_CurveVisitorApplier_Kind AlgoGeom_CurveVisitorApplier_KindOf (const Geom_Curve& theCurve)
{
    // Filled once, on the first call. Comparing addresses works because the kernel keeps a single
    // descriptor per class.
    static const Standard_Type* const THE_TYPES[] = {
        STANDARD_TYPE (Geom_BSplineCurve).get(), STANDARD_TYPE (Geom_Line).get(), STANDARD_TYPE (Geom_Circle).get(),
        STANDARD_TYPE (Geom_Ellipse).get(), STANDARD_TYPE (Geom_Parabola).get(), STANDARD_TYPE (Geom_Hyperbola).get(),
        STANDARD_TYPE (Geom_BezierCurve).get(), STANDARD_TYPE (Geom_TrimmedCurve).get(), STANDARD_TYPE (Geom_OffsetCurve).get(),
        STANDARD_TYPE (AlgoGeom_IntersectionCurve).get(), STANDARD_TYPE (AlgoGeom_ExtendedCurve).get(),
        STANDARD_TYPE (AlgoGeom_CurveOnSurface).get() };
    const Standard_Type* aType = theCurve.DynamicType().get();
    for (int k = 0; k < AlgoGeom_CVA_Other; ++k) {
        if (aType == THE_TYPES[k]) {
            return AlgoGeom_CurveVisitorApplier_Kind (k);
        }
    }
    for (int k = 0; k < AlgoGeom_CVA_Other; ++k) {
        if (aType->SubType (THE_TYPES[k])) {
            return AlgoGeom_CurveVisitorApplier_Kind (k);
        }
    }
    return AlgoGeom_CVA_Other;
}

} // namespace

void AlgoGeom_CurveVisitorApplier::Apply (const Geom_Curve& theCurve, AlgoGeom_CurveVisitor& theVisitor)
{
    // The static casts below rely on KindOf having matched the dynamic type or one of its bases; a
    // case paired with the wrong class would compile and then misread the object.
    switch (AlgoGeom_CurveVisitorApplier_KindOf (theCurve)) {
        case AlgoGeom_CVA_BSpline: theVisitor (static_cast<const Geom_BSplineCurve&> (theCurve)); break;
        case AlgoGeom_CVA_Line: theVisitor (static_cast<const Geom_Line&> (theCurve)); break;
        case AlgoGeom_CVA_Circle: theVisitor (static_cast<const Geom_Circle&> (theCurve)); break;
        case AlgoGeom_CVA_Ellipse: theVisitor (static_cast<const Geom_Ellipse&> (theCurve)); break;
        case AlgoGeom_CVA_Parabola: theVisitor (static_cast<const Geom_Parabola&> (theCurve)); break;
        case AlgoGeom_CVA_Hyperbola: theVisitor (static_cast<const Geom_Hyperbola&> (theCurve)); break;
        case AlgoGeom_CVA_Bezier: theVisitor (static_cast<const Geom_BezierCurve&> (theCurve)); break;
        case AlgoGeom_CVA_Trimmed: {
            const Geom_TrimmedCurve& aTrimmed = static_cast<const Geom_TrimmedCurve&> (theCurve);
            AlgoGeom_CurveVisitorApplier_Wrapped (aTrimmed, aTrimmed.BasisCurve(), theVisitor);
            break;
        }
        case AlgoGeom_CVA_Offset: {
            const Geom_OffsetCurve& anOffset = static_cast<const Geom_OffsetCurve&> (theCurve);
            AlgoGeom_CurveVisitorApplier_Wrapped (anOffset, anOffset.BasisCurve(), theVisitor);
            break;
        }
        case AlgoGeom_CVA_Intersection: theVisitor (static_cast<const AlgoGeom_IntersectionCurve&> (theCurve)); break;
        case AlgoGeom_CVA_Extended: {
            const AlgoGeom_ExtendedCurve& anExtended = static_cast<const AlgoGeom_ExtendedCurve&> (theCurve);
            AlgoGeom_CurveVisitorApplier_Wrapped (anExtended, anExtended.BasisCurve(), theVisitor);
            break;
        }
        case AlgoGeom_CVA_OnSurface: theVisitor (static_cast<const AlgoGeom_CurveOnSurface&> (theCurve)); break;
        // The visitor is not told about an unknown kind, so whatever it collects is left as it
        // was.
        case AlgoGeom_CVA_Other: break;
    }
}

} // namespace internal
} // namespace velto
