/*
 * Answers the kernel's fixed-order evaluators D0 to D3 for a 2D curve through the one array-based
 * DN that a derived class supplies. D1 to D3 let DN fill a local array and copy it to their
 * separate outputs only when DN returns true. IsCN asks for no evaluation and is judged from
 * Continuity alone.
 */
#include <AlgoGeom_UserDefinedCurve2d.hxx>

#include <AlgoGeom_UserDefinedCurve.hxx>

#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_UserDefinedCurve2d, Geom2d_Curve)

Standard_Boolean AlgoGeom_UserDefinedCurve2d::IsCN (const Standard_Integer theN) const
{
    return AlgoGeom_IsCN (Continuity(), theN);
}

void AlgoGeom_UserDefinedCurve2d::D0 (const Standard_Real theU, gp_Pnt2d& theP) const
{
    // DN gets a real address even at order 0, where the vector is discarded.
    gp_Vec2d aScratch (0., 0.);
    DN (theU, 0, theP, &aScratch);
}

void AlgoGeom_UserDefinedCurve2d::D1 (const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
    gp_Vec2d aV[1] = { gp_Vec2d (0., 0.) };
    // On false theV1 keeps the caller's value, while theP is whatever DN left there.
    if (DN (theU, 1, theP, aV)) {
        theV1 = aV[0];
    }
}

void AlgoGeom_UserDefinedCurve2d::D2 (const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
    gp_Vec2d aV[2] = { gp_Vec2d (0., 0.), gp_Vec2d (0., 0.) };
    if (DN (theU, 2, theP, aV)) {
        theV1 = aV[0];
        theV2 = aV[1];
    }
}

void AlgoGeom_UserDefinedCurve2d::D3 (const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const
{
    gp_Vec2d aV[3] = { gp_Vec2d (0., 0.), gp_Vec2d (0., 0.), gp_Vec2d (0., 0.) };
    if (DN (theU, 3, theP, aV)) {
        theV1 = aV[0];
        theV2 = aV[1];
        theV3 = aV[2];
    }
}

} // namespace internal
} // namespace velto
