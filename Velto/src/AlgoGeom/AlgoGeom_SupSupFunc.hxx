#ifndef _AlgoGeom_SupSupFunc_HeaderFile
#define _AlgoGeom_SupSupFunc_HeaderFile

#include <AlgoBlend_PointData.hxx>
#include <AlgoBlend_SupportV2.hxx>
#include <Base_Macro.hxx>

#include <math_FunctionSetWithDerivatives.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <eigen3/Eigen/Core>

namespace velto {
namespace internal {

//! A system of equations over the parameters of two supports (either may be
//! absent), in the order support 0 then support 1. The current parameters
//! live in the point record's support blocks. Derived systems append their
//! own unknowns and write the equations; every evaluation answers false
//! when the values cannot be computed. Kernel vectors and matrices are read
//! from their lower indices; the dense forms hold at most six unknowns.
class VELTO_EXPORT AlgoGeom_SupSupFunc : public math_FunctionSetWithDerivatives
{
public:
    typedef Eigen::Matrix<double, Eigen::Dynamic, 1, 0, 6, 1>              VectorType;
    typedef Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, 6, 6> MatrixType;

    explicit AlgoGeom_SupSupFunc (const AlgoBlend_SupportV2Pair& theSupports);

    //! The parameters of the supports present.
    Standard_Integer NbVariables() const override;
    Standard_Integer NbEquations() const override { return NbVariables(); }

    Standard_Boolean Value (const math_Vector& theX, math_Vector& theF) override;
    Standard_Boolean Derivatives (const math_Vector& theX, math_Matrix& theD) override;
    Standard_Boolean Values (const math_Vector& theX, math_Vector& theF, math_Matrix& theD) override;

    //! The dense forms size theF and theD to the system.
    bool Value (const VectorType& theX, VectorType& theF);
    bool Derivatives (const VectorType& theX, MatrixType& theD);
    bool Values (const VectorType& theX, VectorType& theF, MatrixType& theD);

    virtual double GetFunctionTolerance() const { return 1e-3; }
    virtual double GetParametricTolerance() const { return 1e-9; }

    //! The supports' current parameters into the leading entries.
    virtual void GetStart (math_Vector& theX) const;
    virtual void GetStart (VectorType& theX) const;

    //! The supports' domains into the leading entries.
    virtual void GetDomains (math_Vector& theLower, math_Vector& theUpper) const;
    virtual void GetDomains (VectorType& theLower, VectorType& theUpper) const;

    //! The leading entries of theX become the supports' current parameters.
    void UpdateSupParam (const math_Vector& theX);
    void UpdateSupParam (const VectorType& theX);

    const AlgoBlend_SupportV2Pair& Supports() const { return mySupports; }
    const AlgoBlend_PointData&     PointData() const { return myData; }
    AlgoBlend_PointData&           ChangePointData() { return myData; }

protected:
    virtual bool DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder) = 0;
    virtual bool DoComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int theOrder) = 0;

    //! Kernel vectors as dense ones and back, from their lower indices.
    static VectorType ToDense (const math_Vector& theX);
    static void       FromDense (const VectorType& theX, math_Vector& theResult);
    static void       FromDense (const MatrixType& theD, math_Matrix& theResult);

    AlgoBlend_SupportV2Pair mySupports;
    AlgoBlend_PointData     myData;
};

} // namespace internal
} // namespace velto

#endif
