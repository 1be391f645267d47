/*
 * Keeps a two-support equation system and its working record in step. The record's validity flags
 * and the support pointers together decide which supports take part, so a start has to be loaded
 * before the system has a meaningful size. GetStart and GetDomains then flatten parameters and
 * bounds into solver vectors, while ComputeValues hands a trial vector to the subclass's
 * DoComputeValues and files the equation values by support. Kernel and dense overloads walk the
 * variables in the same order, and an absent support leaves no gap.
 */
#include <AlgoGeom_SupSupFunc.hxx>

#include <cfloat>

namespace velto {
namespace internal {

// With both pointers null no support is present and the system has no variables. The residuals
// start at DBL_MAX, so an unevaluated system cannot pass for a solved one.
AlgoGeom_SupSupFunc::AlgoGeom_SupSupFunc() : mySupports {{nullptr, nullptr}}
{
    for (auto& aRow : myResiduals) {
        aRow[0] = aRow[1] = DBL_MAX;
    }
}

AlgoGeom_SupSupFunc::AlgoGeom_SupSupFunc (const AlgoBlend_SupportV2Pair& theSupports) : AlgoGeom_SupSupFunc()
{
    // Only raw pointers are kept, so the caller's pair must outlive this function.
    mySupports = {{theSupports[0].get(), theSupports[1].get()}};
}

AlgoGeom_SupSupFunc::AlgoGeom_SupSupFunc (const AlgoBlend_SupportV2PtrPair& theSupports) : AlgoGeom_SupSupFunc()
{
    mySupports = theSupports;
}

// Two surfaces give 4 variables, a surface and a curve 3. The count follows the record, so vectors
// sized before a Reset may no longer fit after it.
Standard_Integer AlgoGeom_SupSupFunc::NbVariables() const
{
    int aNb = 0;
    for (size_t j = 0; j < 2; ++j) {
        aNb += IsPresent (j) ? mySupports[j]->NbVariables() : 0;
    }
    return aNb;
}

AlgoGeom_SupSupFunc::VectorType AlgoGeom_SupSupFunc::ToDense (const math_Vector& theX)
{
    // Six is the fixed capacity of VectorType; elements of a longer kernel vector beyond the sixth
    // are dropped.
    VectorType aX (std::min (theX.Length(), 6));
    for (int i = 0; i < aX.size(); ++i) {
        aX (i) = theX (theX.Lower() + i);
    }
    return aX;
}

void AlgoGeom_SupSupFunc::FromDense (const VectorType& theX, math_Vector& theResult)
{
    // The shorter length wins, and elements of theResult past it keep their old values.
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

void AlgoGeom_SupSupFunc::Reset (const AlgoBlend_PointData& thePD)
{
    myData = thePD;
    // Zero matters for an absent support: no evaluation writes its row, and a solver summing the
    // residuals must find nothing left over there.
    for (auto& aRow : myResiduals) {
        aRow[0] = aRow[1] = 0.;
    }
}

bool AlgoGeom_SupSupFunc::ComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder)
{
    const bool aResult = DoComputeValues (theX, theF, theD, theOrder);
    // Set after the evaluation, so this order replaces one that DoComputeValues may have stored.
    // It is recorded even when the evaluation fails.
    myData.XOrder      = static_cast<int16_t> (theOrder);
    int aK             = theF.Lower();
    for (size_t j = 0; j < 2; ++j) {
        if (!IsPresent (j)) {
            continue;
        }
        // For a curve as support 0 and a surface as support 1, the three values go to [0][0],
        // [1][0] and [1][1]; [0][1] keeps the zero from Reset.
        for (int k = 0; k < mySupports[j]->NbVariables() && aK <= theF.Upper(); ++k) {
            myResiduals[j][k] = theF (aK++);
        }
    }
    return aResult;
}

bool AlgoGeom_SupSupFunc::ComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int theOrder)
{
    const bool aResult = DoComputeValues (theX, theF, theD, theOrder);
    myData.XOrder      = static_cast<int16_t> (theOrder);
    int aK             = 0;
    for (size_t j = 0; j < 2; ++j) {
        if (!IsPresent (j)) {
            continue;
        }
        for (int k = 0; k < mySupports[j]->NbVariables() && aK < theF.size(); ++k) {
            myResiduals[j][k] = theF (aK++);
        }
    }
    return aResult;
}

Standard_Boolean AlgoGeom_SupSupFunc::Value (const math_Vector& theX, math_Vector& theF)
{
    // The system is square, so the bounds of theX serve for both rows and columns. Order 0 asks
    // for no Jacobian, but the common signature still needs a matrix.
    math_Matrix aScratch (theX.Lower(), theX.Upper(), theX.Lower(), theX.Upper());
    return ComputeValues (theX, theF, aScratch, 0);
}

Standard_Boolean AlgoGeom_SupSupFunc::Derivatives (const math_Vector& theX, math_Matrix& theD)
{
    math_Vector aScratch (theX.Lower(), theX.Upper());
    return Values (theX, aScratch, theD);
}

Standard_Boolean AlgoGeom_SupSupFunc::Values (const math_Vector& theX, math_Vector& theF, math_Matrix& theD)
{
    return ComputeValues (theX, theF, theD, 1);
}

bool AlgoGeom_SupSupFunc::Value (const VectorType& theX, VectorType& theF)
{
    MatrixType aScratch (NbEquations(), NbVariables());
    // DoComputeValues receives an already sized vector, whatever size the caller passed in.
    theF.resize (NbEquations());
    return ComputeValues (theX, theF, aScratch, 0);
}

bool AlgoGeom_SupSupFunc::Derivatives (const VectorType& theX, MatrixType& theD)
{
    VectorType aScratch (NbEquations());
    theD.resize (NbEquations(), NbVariables());
    return ComputeValues (theX, aScratch, theD, 1);
}

bool AlgoGeom_SupSupFunc::Values (const VectorType& theX, VectorType& theF, MatrixType& theD)
{
    theF.resize (NbEquations());
    theD.resize (NbEquations(), NbVariables());
    return ComputeValues (theX, theF, theD, 1);
}

// theX must already hold NbVariables() elements, as nothing is resized here.
void AlgoGeom_SupSupFunc::GetStart (VectorType& theX) const
{
    int aK = 0;
    for (size_t j = 0; j < 2; ++j) {
        if (!IsPresent (j)) {
            continue;
        }
        const gp_Pnt2d& aUV = myData.Supports[j].Parameters;
        theX (aK++) = aUV.X();
        // A curve uses only the first coordinate of its parameter pair; reading the second would
        // shift the variables that follow.
        if (mySupports[j]->NbVariables() > 1) {
            theX (aK++) = aUV.Y();
        }
    }
}

void AlgoGeom_SupSupFunc::GetStart (math_Vector& theX) const
{
    int aK = theX.Lower();
    for (size_t j = 0; j < 2; ++j) {
        if (!IsPresent (j)) {
            continue;
        }
        const gp_Pnt2d& aUV = myData.Supports[j].Parameters;
        theX (aK++) = aUV.X();
        if (mySupports[j]->NbVariables() > 1) {
            theX (aK++) = aUV.Y();
        }
    }
}

void AlgoGeom_SupSupFunc::GetDomains (VectorType& theLower, VectorType& theUpper) const
{
    int aK = 0;
    for (size_t j = 0; j < 2; ++j) {
        if (!IsPresent (j)) {
            continue;
        }
        const AlgoBlend_SupportV2::DomainType aDomain = mySupports[j]->Domain();
        // Row k of the domain holds the lower and upper bound of variable k, in the order GetStart
        // uses.
        for (int k = 0; k < mySupports[j]->NbVariables(); ++k, ++aK) {
            theLower (aK) = aDomain[k][0];
            theUpper (aK) = aDomain[k][1];
        }
    }
}

void AlgoGeom_SupSupFunc::GetDomains (math_Vector& theLower, math_Vector& theUpper) const
{
    // Two counters are needed because the two kernel vectors may start at different lower bounds.
    int aK = theLower.Lower(), aL = theUpper.Lower();
    for (size_t j = 0; j < 2; ++j) {
        if (!IsPresent (j)) {
            continue;
        }
        const AlgoBlend_SupportV2::DomainType aDomain = mySupports[j]->Domain();
        for (int k = 0; k < mySupports[j]->NbVariables(); ++k) {
            theLower (aK++) = aDomain[k][0];
            theUpper (aL++) = aDomain[k][1];
        }
    }
}

// The inverse of GetStart. Only the parameters change here; points and derivatives in the record
// still belong to the former parameters until they are computed again.
void AlgoGeom_SupSupFunc::UpdateSupParam (const VectorType& theX)
{
    int aK = 0;
    for (size_t j = 0; j < 2; ++j) {
        if (!IsPresent (j)) {
            continue;
        }
        gp_Pnt2d& aUV = myData.Supports[j].Parameters;
        aUV.SetX (theX (aK++));
        if (mySupports[j]->NbVariables() > 1) {
            aUV.SetY (theX (aK++));
        }
    }
}

void AlgoGeom_SupSupFunc::UpdateSupParam (const math_Vector& theX)
{
    int aK = theX.Lower();
    for (size_t j = 0; j < 2; ++j) {
        if (!IsPresent (j)) {
            continue;
        }
        gp_Pnt2d& aUV = myData.Supports[j].Parameters;
        aUV.SetX (theX (aK++));
        if (mySupports[j]->NbVariables() > 1) {
            aUV.SetY (theX (aK++));
        }
    }
}

void AlgoGeom_SupSupFunc::GetTolerances (math_Vector& theTol) const
{
    // Surface and curve parameters share one tolerance regardless of their scale; a subclass
    // changes it by overriding GetParametricTolerance.
    theTol.Init (GetParametricTolerance());
}

void AlgoGeom_SupSupFunc::GetTolerances (VectorType& theTol) const
{
    theTol.setConstant (GetParametricTolerance());
}

} // namespace internal
} // namespace velto
