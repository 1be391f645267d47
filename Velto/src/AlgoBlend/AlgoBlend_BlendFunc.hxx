#ifndef _AlgoBlend_BlendFunc_HeaderFile
#define _AlgoBlend_BlendFunc_HeaderFile

#include <AlgoGeom_SupSupFunc.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Geom_Curve.hxx>

#include <array>

namespace velto {
namespace internal {

class AlgoGeom_Tensor;

//! The rolling-ball system: both contact points are the foot points of the
//! spine point C(t) on their supports, t being the record's parameter. Its
//! derivatives with respect to t let the solution be differentiated along
//! the spine. It has no dense form.
class VELTO_EXPORT AlgoBlend_BlendFunc : public AlgoGeom_SupSupFunc
{
public:
    AlgoBlend_BlendFunc (const boost::intrusive_ptr<Geom_Curve>& theSpine, const AlgoBlend_SupportV2Pair& theSupports,
                         const std::array<double, 2>& theRadii);

    const boost::intrusive_ptr<Geom_Curve>& Spine() const { return mySpine; }
    const std::array<double, 2>&            Radii() const { return myRadii; }

    bool DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder) override;

    //! Answers false untouched: the system is solved with kernel vectors.
    bool DoComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int theOrder) override;

    //! Also F_t, the derivative of the equations with respect to t.
    bool DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, math_Vector& theFt);

    //! Also the tensor, F_xt and F_tt.
    bool DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, math_Vector& theFt,
                          AlgoGeom_Tensor& theT, math_Matrix& theFxt, math_Vector& theFtt);

    //! The spine point, its derivatives to theOrder + 1 and the unit tangent
    //! with its derivatives to theOrder, at the record's parameter.
    void ComputePathCurve (int theOrder);

    //! The contact points' derivatives along the spine from the solution's
    //! derivatives theDX (and theD2X), read from index 1 in variable order,
    //! and the unit normals with their derivatives; then the tangency.
    void GetDNOnSupports (AlgoBlend_PointData& thePD, int theOrder, const math_Vector* theDX,
                          const math_Vector* theD2X) const;

private:
    bool evaluate (const math_Vector& theX, math_Vector& theF, math_Matrix* theD, int theA, int theB,
                   math_Vector* theFt, AlgoGeom_Tensor* theT, math_Matrix* theFxt, math_Vector* theFtt);

    boost::intrusive_ptr<Geom_Curve> mySpine;
    std::array<double, 2>            myRadii;
};

} // namespace internal
} // namespace velto

#endif
