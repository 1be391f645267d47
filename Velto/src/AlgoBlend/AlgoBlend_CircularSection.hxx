#ifndef _AlgoBlend_CircularSection_HeaderFile
#define _AlgoBlend_CircularSection_HeaderFile

#include <AlgoBlend_Section.hxx>

namespace velto {
namespace internal {

//! The circular arc between the two contact points around the ball centre,
//! as one rational segment of degree 6 (the quasi-angular form). For radii
//! of different magnitude the point form is an ellipse-like arc that starts
//! on the start support; the poles always end on both contact points.
class VELTO_EXPORT AlgoBlend_CircularSection : public AlgoBlend_Section
{
public:
    int    Degree() const override { return 6; }
    bool   IsRational() const override { return true; }
    double MaximalSection (const RadiusType& theRadii) const override;
    void   GetMinimalWeight (TColStd_Array1OfReal& theWeights) const override;

    bool DN (const AlgoBlend_PointData& thePD, const RadiusType* theRadii, double theT, int theOrder, gp_Pnt& theP,
             gp_Vec* theV, bool theFlag) const override;

    bool DN (const AlgoBlend_PointData& thePD, const RadiusType* theRadii, int theOrder, TColgp_Array1OfPnt& thePoles,
             TColgp_Array1OfVec* theDPoles, TColgp_Array1OfVec* theD2Poles, TColStd_Array1OfReal& theWeights,
             TColStd_Array1OfReal* theDWeights, TColStd_Array1OfReal* theD2Weights) const override;
};

} // namespace internal
} // namespace velto

#endif
