#include <AlgoGeom_SupSupFunc.hxx>

#include <AlgoBlend_CurveSupport.hxx>

namespace velto {
namespace internal {

AlgoGeom_SupSupFunc::AlgoGeom_SupSupFunc (const AlgoBlend_SupportV2Pair& theSupports) : mySupports (theSupports)
{
    for (int i = 0; i < 2; ++i) {
        myData.Supports[i].IsValid = mySupports[i] ? 1 : 0;
    }
}

Standard_Integer AlgoGeom_SupSupFunc::NbVariables() const
{
    int aNb = 0;
    for (const std::shared_ptr<AlgoBlend_SupportV2>& aSupport : mySupports) {
        aNb += aSupport ? aSupport->NbVariables() : 0;
    }
    return aNb;
}

AlgoGeom_SupSupFunc::VectorType AlgoGeom_SupSupFunc::ToDense (const math_Vector& theX)
{
    VectorType aX (std::min (theX.Length(), 6));
    for (int i = 0; i < aX.size(); ++i) {
        aX (i) = theX (theX.Lower() + i);
    }
    return aX;
}

void AlgoGeom_SupSupFunc::FromDense (const VectorType& theX, math_Vector& theResult)
{
    for (int i = 0; i < theX.size() && i < theResult.Length(); ++i) {
        theResult (theResult.Lower() + i) = theX (i);
    }
}

void AlgoGeom_SupSupFunc::FromDense (const MatrixType& theD, math_Matrix& theResult)
{
    for (int i = 0; i < theD.rows() && i < theResult.RowNumber(); ++i) {
        for (int j = 0; j < theD.cols() && j < theResult.ColNumber(); ++j) {
            theResult (theResult.LowerRow() + i, theResult.LowerCol() + j) = theD (i, j);
        }
    }
}

Standard_Boolean AlgoGeom_SupSupFunc::Value (const math_Vector& theX, math_Vector& theF)
{
    const int   aN = std::max (NbVariables(), 1);
    math_Matrix aScratch (1, aN, 1, aN);
    return DoComputeValues (theX, theF, aScratch, 0);
}

Standard_Boolean AlgoGeom_SupSupFunc::Derivatives (const math_Vector& theX, math_Matrix& theD)
{
    math_Vector aScratch (1, std::max (NbEquations(), 1));
    return DoComputeValues (theX, aScratch, theD, 1);
}

Standard_Boolean AlgoGeom_SupSupFunc::Values (const math_Vector& theX, math_Vector& theF, math_Matrix& theD)
{
    return DoComputeValues (theX, theF, theD, 1);
}

bool AlgoGeom_SupSupFunc::Value (const VectorType& theX, VectorType& theF)
{
    MatrixType aScratch (NbEquations(), NbVariables());
    theF.resize (NbEquations());
    return DoComputeValues (theX, theF, aScratch, 0);
}

bool AlgoGeom_SupSupFunc::Derivatives (const VectorType& theX, MatrixType& theD)
{
    VectorType aScratch (NbEquations());
    theD.resize (NbEquations(), NbVariables());
    return DoComputeValues (theX, aScratch, theD, 1);
}

bool AlgoGeom_SupSupFunc::Values (const VectorType& theX, VectorType& theF, MatrixType& theD)
{
    theF.resize (NbEquations());
    theD.resize (NbEquations(), NbVariables());
    return DoComputeValues (theX, theF, theD, 1);
}

void AlgoGeom_SupSupFunc::GetStart (VectorType& theX) const
{
    int aK = 0;
    for (int i = 0; i < 2; ++i) {
        if (!mySupports[i]) {
            continue;
        }
        const gp_Pnt2d& aUV = myData.Supports[i].Parameters;
        theX (aK++) = aUV.X();
        if (mySupports[i]->NbVariables() > 1) {
            theX (aK++) = aUV.Y();
        }
    }
}

void AlgoGeom_SupSupFunc::GetStart (math_Vector& theX) const
{
    VectorType aX (std::min (theX.Length(), 6));
    GetStart (aX);
    FromDense (aX, theX);
}

void AlgoGeom_SupSupFunc::GetDomains (VectorType& theLower, VectorType& theUpper) const
{
    int aK = 0;
    for (int i = 0; i < 2; ++i) {
        if (!mySupports[i]) {
            continue;
        }
        const AlgoBlend_SupportV2::DomainType aDomain = mySupports[i]->Domain();
        for (int j = 0; j < mySupports[i]->NbVariables(); ++j, ++aK) {
            theLower (aK) = aDomain[j][0];
            theUpper (aK) = aDomain[j][1];
        }
    }
}

void AlgoGeom_SupSupFunc::GetDomains (math_Vector& theLower, math_Vector& theUpper) const
{
    VectorType aLower (std::min (theLower.Length(), 6)), anUpper (std::min (theUpper.Length(), 6));
    GetDomains (aLower, anUpper);
    FromDense (aLower, theLower);
    FromDense (anUpper, theUpper);
}

void AlgoGeom_SupSupFunc::UpdateSupParam (const VectorType& theX)
{
    int aK = 0;
    for (int i = 0; i < 2; ++i) {
        if (!mySupports[i]) {
            continue;
        }
        gp_Pnt2d& aUV = myData.Supports[i].Parameters;
        aUV.SetX (theX (aK++));
        if (mySupports[i]->NbVariables() > 1) {
            aUV.SetY (theX (aK++));
        } else if (mySupports[i]->Type() == AlgoBlend_SupportV2::CurveType) {
            aUV.SetY (static_cast<const AlgoBlend_CurveSupport&> (*mySupports[i]).FixedParameter());
        }
    }
}

void AlgoGeom_SupSupFunc::UpdateSupParam (const math_Vector& theX)
{
    UpdateSupParam (ToDense (theX));
}

} // namespace internal
} // namespace velto
