/*
 * Offers fixed-order entry points for a blend section and leaves the geometry to the virtual DN of
 * the derived class. Each entry point packs the radii and their derivatives into consecutive
 * elements, passes null for the outputs it does not want, and returns DN's result unchanged.
 */
#include <AlgoBlend_Section.hxx>

#include <AlgoBlend_PointData.hxx>

namespace velto {
namespace internal {

void AlgoBlend_Section::Mults (TColStd_Array1OfInteger& theMults) const
{
    // A section of degree 5 gets multiplicity 6 at both ends, which clamps the curve to its first
    // and last poles.
    theMults (theMults.Lower()) = Degree() + 1;
    theMults (theMults.Upper()) = Degree() + 1;
}

bool AlgoBlend_Section::D0 (const AlgoBlend_PointData& thePD, const RadiusType& theRadii, TColgp_Array1OfPnt& thePoles,
                            TColStd_Array1OfReal& theWeights) const
{
    // Order 0 needs element 0 only, so the address of the single radius pair serves as the array.
    const bool aResult = DN (thePD, &theRadii, 0, thePoles, nullptr, nullptr, theWeights, nullptr, nullptr);
    DebugSave (thePoles, theWeights);
    return aResult;
}

bool AlgoBlend_Section::D1 (const AlgoBlend_PointData& thePD, const RadiusType& theRadii, const RadiusType& theDRadii,
                            TColgp_Array1OfPnt& thePoles, TColgp_Array1OfVec& theDPoles,
                            TColStd_Array1OfReal& theWeights, TColStd_Array1OfReal& theDWeights) const
{
    const RadiusType aRadii[2] = {theRadii, theDRadii};
    const bool aResult = DN (thePD, aRadii, 1, thePoles, &theDPoles, nullptr, theWeights, &theDWeights, nullptr);
    DebugSave (thePoles, theDPoles, theWeights);
    return aResult;
}

bool AlgoBlend_Section::D2 (const AlgoBlend_PointData& thePD, const RadiusType& theRadii, const RadiusType& theDRadii,
                            const RadiusType& theD2Radii, TColgp_Array1OfPnt& thePoles, TColgp_Array1OfVec& theDPoles,
                            TColgp_Array1OfVec& theD2Poles, TColStd_Array1OfReal& theWeights,
                            TColStd_Array1OfReal& theDWeights, TColStd_Array1OfReal& theD2Weights) const
{
    // The position in the array is the derivative order, so this sequence must not change.
    const RadiusType aRadii[3] = {theRadii, theDRadii, theD2Radii};
    const bool aResult = DN (thePD, aRadii, 2, thePoles, &theDPoles, &theD2Poles, theWeights, &theDWeights, &theD2Weights);
    DebugSave (thePoles, theDPoles, theWeights);
    return aResult;
}

bool AlgoBlend_Section::AreSupportsSwapped (const AlgoBlend_PointData& thePD, const RadiusType* theRadii)
{
    // With normals x and y, tangent z and two positive radii the result is true; turning one
    // radius negative makes it false, turning both leaves it true. A zero radius counts as
    // negative, and parallel normals give false.
    const gp_Vec aN0 = (theRadii[0][0] > 0. ? 1. : -1.) * thePD.Supports[0].UnitNormal[0];
    const gp_Vec aN1 = (theRadii[0][1] > 0. ? 1. : -1.) * thePD.Supports[1].UnitNormal[0];
    return aN0.Crossed (aN1).Dot (thePD.UnitTangent[0]) > 0.;
}

} // namespace internal
} // namespace velto
