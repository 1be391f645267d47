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

//! A system of equations over the contact parameters of two supports, in
//! the order support 0 then support 1: (u, v) of a surface, u of a curve. A
//! support takes part when it is set and its block of the working record is
//! valid. The record is the working state: Reset loads a start, every
//! evaluation writes the current parameters and support data into it.
//! Kernel vectors and matrices are addressed from their lower bounds, the
//! dense forms from 0. The supports are not owned.
class VELTO_EXPORT AlgoGeom_SupSupFunc : public math_FunctionSetWithDerivatives
{
public:
    typedef Eigen::Matrix<double, Eigen::Dynamic, 1, 0, 6, 1>              VectorType;
    typedef Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, 6, 6> MatrixType;

    AlgoGeom_SupSupFunc();
    explicit AlgoGeom_SupSupFunc (const AlgoBlend_SupportV2Pair& theSupports);
    explicit AlgoGeom_SupSupFunc (const AlgoBlend_SupportV2PtrPair& theSupports);

    //! The parameters of the supports taking part.
    Standard_Integer NbVariables() const override;
    Standard_Integer NbEquations() const override { return NbVariables(); }

    Standard_Boolean Value (const math_Vector& theX, math_Vector& theF) override;
    Standard_Integer GetStateNumber() override { return 0; }
    Standard_Boolean Derivatives (const math_Vector& theX, math_Matrix& theD) override;
    Standard_Boolean Values (const math_Vector& theX, math_Vector& theF, math_Matrix& theD) override;

    virtual double GetFunctionTolerance() const { return 1e-3; }
    virtual double GetParametricTolerance() const { return 1e-6; }

    //! The current parameters in variable order.
    virtual void GetStart (math_Vector& theX) const;
    virtual void GetStart (VectorType& theX) const;

    //! The supports' domains in variable order.
    virtual void GetDomains (math_Vector& theLower, math_Vector& theUpper) const;
    virtual void GetDomains (VectorType& theLower, VectorType& theUpper) const;

    //! The record becomes thePD; the residuals 0.
    void Reset (const AlgoBlend_PointData& thePD);

    //! The equations (and the Jacobian for theOrder >= 1) at theX; records
    //! the order evaluated and the residuals per support variable.
    bool ComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder);
    bool ComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int theOrder);

    //! The dense forms size theF and theD to the system.
    bool Value (const VectorType& theX, VectorType& theF);
    bool Derivatives (const VectorType& theX, MatrixType& theD);
    bool Values (const VectorType& theX, VectorType& theF, MatrixType& theD);

    //! theX becomes the supports' current parameters.
    void UpdateSupParam (const math_Vector& theX);
    void UpdateSupParam (const VectorType& theX);

    //! Every element the parametric tolerance.
    void GetTolerances (math_Vector& theTol) const;
    void GetTolerances (VectorType& theTol) const;

    void DebugDump() const {}

    const AlgoBlend_SupportV2PtrPair& Supports() const { return mySupports; }
    const AlgoBlend_PointData&        PointData() const { return myData; }
    AlgoBlend_PointData&              ChangePointData() { return myData; }

    //! Support theJ takes part in the system.
    bool IsPresent (size_t theJ) const { return mySupports[theJ] && myData.Supports[theJ].IsValid; }

    //! The last equation value of variable theK of support theJ.
    double Residual (size_t theJ, size_t theK) const { return myResiduals[theJ][theK]; }

    virtual bool DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder) = 0;
    virtual bool DoComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int theOrder) = 0;

protected:
    //! Kernel vectors as dense ones and back, from their lower indices.
    static VectorType ToDense (const math_Vector& theX);
    static void       FromDense (const VectorType& theX, math_Vector& theResult);
    static void       FromDense (const MatrixType& theD, math_Matrix& theResult);

    AlgoBlend_SupportV2PtrPair mySupports;
    AlgoBlend_PointData        myData;
    double                     myResiduals[2][2];
};

} // namespace internal
} // namespace velto

#endif
