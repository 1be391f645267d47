#include <AlgoInt_InterSSFunc.hxx>

#include <AlgoBlend_CurveSupport.hxx>
#include <AlgoBlend_SurfaceSupport.hxx>

namespace velto {
namespace internal {

void AlgoInt_InterSSFunc::ComputeData (AlgoBlend_PointData&           theData,
                                       const AlgoBlend_SupportV2Pair& theSupports,
                                       int                            theOrder)
{
    for (int i = 0; i < 2; ++i) {
        AlgoBlend_PointData::SupportData& aBlock = theData.Supports[i];
        if (!theSupports[i]) {
            aBlock.IsValid = 0;
            continue;
        }
        aBlock.IsValid = 1;
        const double aU = aBlock.Parameters.X(), aV = aBlock.Parameters.Y();
        gp_Vec* aD = aBlock.SrfDerivatives;
        if (theSupports[i]->Type() == AlgoBlend_SupportV2::CurveType) {
            const Geom_Curve& aCurve = *static_cast<const AlgoBlend_CurveSupport&> (*theSupports[i]).BasisGeometry();
            if (theOrder <= 0) {
                aCurve.D0 (aU, aBlock.Position);
            } else if (theOrder == 1) {
                aCurve.D1 (aU, aBlock.Position, aD[0]);
            } else {
                aCurve.D2 (aU, aBlock.Position, aD[0], aD[2]);
            }
            aBlock.Normal        = gp_Vec();
            aBlock.UnitNormal[0] = gp_Vec();
            continue;
        }
        const AlgoBlend_SurfaceSupport& aSupport = static_cast<const AlgoBlend_SurfaceSupport&> (*theSupports[i]);
        const Geom_Surface&             aSurface = *aSupport.Surface();
        if (theOrder <= 0) {
            aSurface.D0 (aU, aV, aBlock.Position);
            continue;
        }
        if (theOrder == 1) {
            aSurface.D1 (aU, aV, aBlock.Position, aD[0], aD[1]);
        } else {
            aSurface.D2 (aU, aV, aBlock.Position, aD[0], aD[1], aD[2], aD[3], aD[4]);
        }
        aBlock.Normal = aD[0].Crossed (aD[1]);
        if (aSupport.IsReversed()) {
            aBlock.Normal.Reverse();
        }
        const double aLength = aBlock.Normal.Magnitude();
        aBlock.UnitNormal[0] = aLength > 0. ? aBlock.Normal / aLength : gp_Vec();
    }
    theData.XOrder = static_cast<int16_t> (std::min (std::max (theOrder, 0), 2));
}

} // namespace internal
} // namespace velto
