/*
 * Evaluates the squared distance between a fixed point and a surface point, with first and second
 * derivatives, for minimisation over (u, v). Each call evaluates the surface afresh, to no higher
 * derivative than it needs, and keeps no state between calls.
 */
#include <AlgoBlend_SMinDistance.hxx>

namespace velto {
namespace internal {

Standard_Boolean AlgoBlend_SMinDistance::Value (const math_Vector& theX, Standard_Real& theF)
{
    // Lower and Upper address u and v only if theX has exactly two entries.
    theF = myGeometry->Value (theX (theX.Lower()), theX (theX.Upper())).SquareDistance (myP);
    return Standard_True;
}

Standard_Boolean AlgoBlend_SMinDistance::Gradient (const math_Vector& theX, math_Vector& theG)
{
    double aF = 0.;
    return Values (theX, aF, theG);
}

Standard_Boolean AlgoBlend_SMinDistance::Values (const math_Vector& theX, Standard_Real& theF, math_Vector& theG)
{
    gp_Pnt aS;
    gp_Vec aSu, aSv;
    myGeometry->D1 (theX (theX.Lower()), theX (theX.Upper()), aS, aSu, aSv);
    // For the plane (u, v, 0), myP at (0, 0, 1) and theX (3, 4), the value is 26 and the gradient
    // (6, 8).
    const gp_Vec aD (myP, aS);
    theF                    = aD.SquareMagnitude();
    theG (theG.Lower())     = 2. * aD.Dot (aSu);
    theG (theG.Lower() + 1) = 2. * aD.Dot (aSv);
    return Standard_True;
}

Standard_Boolean AlgoBlend_SMinDistance::Values (const math_Vector& theX, Standard_Real& theF, math_Vector& theG,
                                                 math_Matrix& theH)
{
    gp_Pnt aS;
    gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
    myGeometry->D2 (theX (theX.Lower()), theX (theX.Upper()), aS, aSu, aSv, aSuu, aSvv, aSuv);
    const gp_Vec aD (myP, aS);
    theF                    = aD.SquareMagnitude();
    theG (theG.Lower())     = 2. * aD.Dot (aSu);
    theG (theG.Lower() + 1) = 2. * aD.Dot (aSv);
    // From the matrix's own bounds: a Hessian need not start at 1.
    const int r = theH.LowerRow(), c = theH.LowerCol();
    // The terms with aD carry the surface's curvature and vanish when myP lies on the surface
    // point.
    theH (r, c)         = 2. * (aSu.SquareMagnitude() + aD.Dot (aSuu));
    theH (r + 1, c + 1) = 2. * (aSv.SquareMagnitude() + aD.Dot (aSvv));
    theH (r, c + 1) = theH (r + 1, c) = 2. * (aSu.Dot (aSv) + aD.Dot (aSuv));
    return Standard_True;
}

} // namespace internal
} // namespace velto
