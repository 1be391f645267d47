/*
 * Gives a minimiser the squared distance from a point of myGeometry to myP as a function of one
 * parameter, with its first and second derivatives; squaring keeps the gradient defined when the
 * distance is zero.
 */
#include <AlgoBlend_CMinDistance.hxx>

namespace velto {
namespace internal {

Standard_Boolean AlgoBlend_CMinDistance::Value (const math_Vector& theX, Standard_Real& theF)
{
    theF = myGeometry->Value (theX (theX.Lower())).SquareDistance (myP);
    return Standard_True;
}

Standard_Boolean AlgoBlend_CMinDistance::Gradient (const math_Vector& theX, math_Vector& theG)
{
    gp_Pnt aC;
    gp_Vec aD1;
    myGeometry->D1 (theX (theX.Lower()), aC, aD1);
    theG (theG.Lower()) = 2. * gp_Vec (myP, aC).Dot (aD1);
    return Standard_True;
}

Standard_Boolean AlgoBlend_CMinDistance::Values (const math_Vector& theX, Standard_Real& theF, math_Vector& theG)
{
    Value (theX, theF);
    return Gradient (theX, theG);
}

Standard_Boolean AlgoBlend_CMinDistance::Values (const math_Vector& theX, Standard_Real& theF, math_Vector& theG,
                                                 math_Matrix& theH)
{
    Value (theX, theF);
    Gradient (theX, theG);
    gp_Pnt aC;
    gp_Vec aD1, aD2;
    myGeometry->D2 (theX (theX.Lower()), aC, aD1, aD2);
    // Product rule on 2 (C - P) · C'. For C(t) = (t, 0) and P = (3, 4), t = 0 gives value 25,
    // gradient -6 and second derivative 2.
    theH (theH.LowerRow(), theH.LowerCol()) = 2. * (gp_Vec (myP, aC).Dot (aD2) + aD1.SquareMagnitude());
    return Standard_True;
}

} // namespace internal
} // namespace velto
