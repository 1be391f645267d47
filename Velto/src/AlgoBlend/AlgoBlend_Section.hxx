#ifndef _AlgoBlend_Section_HeaderFile
#define _AlgoBlend_Section_HeaderFile

#include <Base_Macro.hxx>

#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfVec.hxx>

#include <array>

namespace velto {
namespace internal {

class AlgoBlend_PointData;

//! The cross-section of a rolling-ball blend at one solved spine point, as
//! one point with its derivatives along the spine (s) and across (t in
//! [0, 1]), or as the poles and weights of one Bezier segment with their
//! derivatives along the spine. The radii come as consecutive elements:
//! element k holds the k-th derivative of the two signed radii (support 0,
//! support 1); a radius's sign says on which side of its support the ball
//! centre lies.
class VELTO_EXPORT AlgoBlend_Section
{
public:
    typedef std::array<double, 2> RadiusType;

    virtual ~AlgoBlend_Section() {}

    virtual int    Degree() const                                  = 0;
    virtual bool   IsRational() const                              = 0;
    virtual double MaximalSection (const RadiusType& theRadii) const = 0;
    virtual void   GetMinimalWeight (TColStd_Array1OfReal& theWeights) const = 0;

    //! One point at section parameter theT; theV receives dP/ds and dP/dt for
    //! theOrder >= 1, and d2P/ds2, d2P/dt2, d2P/dsdt for theOrder 2.
    virtual bool DN (const AlgoBlend_PointData& thePD, const RadiusType* theRadii, double theT, int theOrder,
                     gp_Pnt& theP, gp_Vec* theV, bool theFlag) const = 0;

    //! The whole section; the derivative arrays may be null.
    virtual bool DN (const AlgoBlend_PointData& thePD, const RadiusType* theRadii, int theOrder,
                     TColgp_Array1OfPnt& thePoles, TColgp_Array1OfVec* theDPoles, TColgp_Array1OfVec* theD2Poles,
                     TColStd_Array1OfReal& theWeights, TColStd_Array1OfReal* theDWeights,
                     TColStd_Array1OfReal* theD2Weights) const = 0;

    int        NbPoles() const { return Degree() + 1; }
    static int NbKnots() { return 2; }

    //! Degree + 1 at both ends: one Bezier segment.
    void Mults (TColStd_Array1OfInteger& theMults) const;

    bool D0 (const AlgoBlend_PointData& thePD, const RadiusType& theRadii, TColgp_Array1OfPnt& thePoles,
             TColStd_Array1OfReal& theWeights) const;
    bool D1 (const AlgoBlend_PointData& thePD, const RadiusType& theRadii, const RadiusType& theDRadii,
             TColgp_Array1OfPnt& thePoles, TColgp_Array1OfVec& theDPoles, TColStd_Array1OfReal& theWeights,
             TColStd_Array1OfReal& theDWeights) const;
    bool D2 (const AlgoBlend_PointData& thePD, const RadiusType& theRadii, const RadiusType& theDRadii,
             const RadiusType& theD2Radii, TColgp_Array1OfPnt& thePoles, TColgp_Array1OfVec& theDPoles,
             TColgp_Array1OfVec& theD2Poles, TColStd_Array1OfReal& theWeights, TColStd_Array1OfReal& theDWeights,
             TColStd_Array1OfReal& theD2Weights) const;

    //! Debugging hooks; they do nothing.
    void DebugSave (const TColgp_Array1OfPnt&, const TColStd_Array1OfReal&) const {}
    void DebugSave (const TColgp_Array1OfPnt&, const TColgp_Array1OfVec&, const TColStd_Array1OfReal&) const {}

    //! The section starts on support 1: (n0 x n1) . T > 0 for the normals
    //! oriented towards the ball centre.
    static bool AreSupportsSwapped (const AlgoBlend_PointData& thePD, const RadiusType* theRadii);
};

} // namespace internal
} // namespace velto

#endif
