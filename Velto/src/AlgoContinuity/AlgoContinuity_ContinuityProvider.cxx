/*
 * Determines continuity by first unwrapping offsets and trims down to their basis, then asking the
 * kernel, and testing for tangent continuity when the kernel says no more than C0. The public
 * overloads lead into DoContinuity, where one template body serves 2D and 3D curves and a
 * specialisation serves surfaces. The surface path calls back into the curve overload for the
 * basis curve of a sweep and for iso curves. Nothing is stored between calls.
 */
#include <AlgoContinuity_ContinuityProvider.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SweptSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

namespace velto {
namespace internal {

namespace {

//! The kernel classes of one curve dimension.
template <typename Curve> struct AlgoContinuity_CurveKinds;

// These typedefs let the shared DoContinuity body name the right kernel classes from the handle's
// element type.
template <> struct AlgoContinuity_CurveKinds<Geom_Curve>
{
    typedef Geom_OffsetCurve  Offset;
    typedef Geom_TrimmedCurve Trimmed;
    typedef Geom_BSplineCurve BSpline;
};

template <> struct AlgoContinuity_CurveKinds<Geom2d_Curve>
{
    typedef Geom2d_OffsetCurve  Offset;
    typedef Geom2d_TrimmedCurve Trimmed;
    typedef Geom2d_BSplineCurve BSpline;
};

bool AlgoContinuity_BetterThanC0 (ModelCheck_Continuity theContinuity)
{
    // Relies on C0 being the lowest enumerator.
    return theContinuity > ModelCheck_Continuity::C0;
}

} // namespace

ModelCheck_Continuity AlgoContinuity_ContinuityProvider::ConvertFromOCC (GeomAbs_Shape theShape)
{
    const int aValue = static_cast<int> (theShape);
    // The cast needs both enumerations to number their levels alike: GeomAbs_G2 is 3 and must be 3
    // here too. The range test keeps the cast within the seven levels.
    return aValue >= 0 && aValue <= 6 ? static_cast<ModelCheck_Continuity> (aValue) : ModelCheck_Continuity::C0;
}

// An offset point depends on the normal or tangent, which uses up one derivative. Nested offsets
// apply the table repeatedly: C3 becomes C2, then G2, and stays there, since G1, G2 and CN map to
// themselves.
ModelCheck_Continuity AlgoContinuity_ContinuityProvider::DowngradeContinuity (ModelCheck_Continuity theContinuity)
{
    switch (theContinuity) {
        case ModelCheck_Continuity::C0: return ModelCheck_Continuity::C0;
        case ModelCheck_Continuity::G1: return ModelCheck_Continuity::G1;
        case ModelCheck_Continuity::C1: return ModelCheck_Continuity::G1;
        case ModelCheck_Continuity::G2: return ModelCheck_Continuity::G2;
        case ModelCheck_Continuity::C2: return ModelCheck_Continuity::G2;
        case ModelCheck_Continuity::C3: return ModelCheck_Continuity::C2;
        case ModelCheck_Continuity::CN: return ModelCheck_Continuity::CN;
    }
    return ModelCheck_Continuity::C0;
}

template <typename T>
ModelCheck_Continuity AlgoContinuity_ContinuityProvider::DoContinuity (const T& theCurve)
{
    typedef typename T::element_type           Curve;
    typedef AlgoContinuity_CurveKinds<Curve>   Kinds;
    const opencascade::handle<Standard_Type>& aType = theCurve->DynamicType();
    // The comparison is on the exact dynamic type, so a class derived from the offset or trimmed
    // class would go on to the kernel query below.
    if (aType == Kinds::Offset::get_type_descriptor()) {
        // The kernel is not asked about the offset itself: an offset of a trimmed C2 curve unwraps
        // to C2 and comes back as G2.
        return DowngradeContinuity (DoContinuity (T (static_cast<typename Kinds::Offset*> (theCurve.get())->BasisCurve())));
    }
    if (aType == Kinds::Trimmed::get_type_descriptor()) {
        return DoContinuity (T (static_cast<typename Kinds::Trimmed*> (theCurve.get())->BasisCurve()));
    }
    const ModelCheck_Continuity aContinuity = ConvertFromOCC (theCurve->Continuity());
    if (AlgoContinuity_BetterThanC0 (aContinuity)) {
        return aContinuity;
    }
    if (const typename Kinds::BSpline* aBSpline = dynamic_cast<const typename Kinds::BSpline*> (theCurve.get())) {
        // The kernel rates a B-spline by knot multiplicity, so a cubic with a triple interior knot
        // is C0 even if its tangents line up. IsG1 checks the tangents over the whole range.
        return aBSpline->IsG1 (aBSpline->FirstParameter(), aBSpline->LastParameter(), 1e-12) ? ModelCheck_Continuity::G1
                                                                                              : ModelCheck_Continuity::C0;
    }
    return ModelCheck_Continuity::C0;
}

template <>
ModelCheck_Continuity AlgoContinuity_ContinuityProvider::DoContinuity (const opencascade::handle<Geom_Surface>& theSurface)
{
    const opencascade::handle<Standard_Type>& aType = theSurface->DynamicType();
    if (aType == STANDARD_TYPE (Geom_OffsetSurface)) {
        return DowngradeContinuity (DoContinuity (static_cast<Geom_OffsetSurface*> (theSurface.get())->BasisSurface()));
    }
    if (aType == STANDARD_TYPE (Geom_RectangularTrimmedSurface)) {
        return DoContinuity (static_cast<Geom_RectangularTrimmedSurface*> (theSurface.get())->BasisSurface());
    }
    const ModelCheck_Continuity aContinuity = ConvertFromOCC (theSurface->Continuity());
    if (AlgoContinuity_BetterThanC0 (aContinuity)) {
        return aContinuity;
    }
    if (const Geom_SweptSurface* aSwept = dynamic_cast<const Geom_SweptSurface*> (theSurface.get())) {
        // A sweep can break only where its basis curve does, so the curve decides. The answer is
        // capped at G1 here.
        return AlgoContinuity_BetterThanC0 (Continuity (aSwept->BasisCurve())) ? ModelCheck_Continuity::G1
                                                                                : ModelCheck_Continuity::C0;
    }
    if (aType == STANDARD_TYPE (Geom_BSplineSurface)) {
        // Only the two middle iso curves are looked at.
        double aU1, aU2, aV1, aV2;
        theSurface->Bounds (aU1, aU2, aV1, aV2);
        // The U iso runs along V and so shows breaks across V knots; the V iso shows those across
        // U knots. With U from 0 to 4 the first is taken at U = 2.
        const bool aTangent = AlgoContinuity_BetterThanC0 (Continuity (theSurface->UIso ((aU1 + aU2) / 2.)))
                           && AlgoContinuity_BetterThanC0 (Continuity (theSurface->VIso ((aV1 + aV2) / 2.)));
        return aTangent ? ModelCheck_Continuity::G1 : ModelCheck_Continuity::C0;
    }
    return ModelCheck_Continuity::C0;
}

ModelCheck_Continuity AlgoContinuity_ContinuityProvider::Continuity (const opencascade::handle<Geom_Curve>& theCurve)
{
    return DoContinuity (theCurve);
}

ModelCheck_Continuity AlgoContinuity_ContinuityProvider::Continuity (const opencascade::handle<Geom2d_Curve>& theCurve)
{
    return DoContinuity (theCurve);
}

ModelCheck_Continuity AlgoContinuity_ContinuityProvider::Continuity (const opencascade::handle<Geom_Surface>& theSurface)
{
    return DoContinuity (theSurface);
}

} // namespace internal
} // namespace velto
