#include <AlgoGeom_UserDefinedCurve.hxx>

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_UserDefinedCurve, Geom_Curve)

bool AlgoGeom_IsCN (GeomAbs_Shape theContinuity, int theN)
{
    switch (theContinuity) {
        case GeomAbs_C0:
        case GeomAbs_G1: return theN == 0;
        case GeomAbs_C1:
        case GeomAbs_G2: return theN <= 1;
        case GeomAbs_C2: return theN <= 2;
        case GeomAbs_C3: return theN <= 3;
        case GeomAbs_CN: return true;
    }
    return false;
}

Standard_Boolean AlgoGeom_UserDefinedCurve::IsCN (const Standard_Integer theN) const
{
    return AlgoGeom_IsCN (Continuity(), theN);
}

void AlgoGeom_UserDefinedCurve::D0 (const Standard_Real theU, gp_Pnt& theP) const
{
    gp_Vec aScratch (0., 0., 0.);
    DN (theU, 0, theP, &aScratch);
}

void AlgoGeom_UserDefinedCurve::D1 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
    gp_Vec aV[1] = { gp_Vec (0., 0., 0.) };
    if (DN (theU, 1, theP, aV)) {
        theV1 = aV[0];
    }
}

void AlgoGeom_UserDefinedCurve::D2 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
    gp_Vec aV[2] = { gp_Vec (0., 0., 0.), gp_Vec (0., 0., 0.) };
    if (DN (theU, 2, theP, aV)) {
        theV1 = aV[0];
        theV2 = aV[1];
    }
}

void AlgoGeom_UserDefinedCurve::D3 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
    gp_Vec aV[3] = { gp_Vec (0., 0., 0.), gp_Vec (0., 0., 0.), gp_Vec (0., 0., 0.) };
    if (DN (theU, 3, theP, aV)) {
        theV1 = aV[0];
        theV2 = aV[1];
        theV3 = aV[2];
    }
}

gp_Vec AlgoGeom_UserDefinedCurve::DN (const Standard_Real theU, const Standard_Integer theN) const
{
    gp_Pnt aP;
    gp_Vec aV1, aV2, aV3;
    switch (theN) {
        case 0: D0 (theU, aP); return gp_Vec (aP.XYZ());
        case 1: D1 (theU, aP, aV1); return aV1;
        case 2: D2 (theU, aP, aV1, aV2); return aV2;
        case 3: D3 (theU, aP, aV1, aV2, aV3); return aV3;
        default: return gp_Vec (0., 0., 0.);
    }
}

} // namespace internal
} // namespace velto
