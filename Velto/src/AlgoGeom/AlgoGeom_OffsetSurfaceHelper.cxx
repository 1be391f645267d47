#include <AlgoGeom_OffsetSurfaceHelper.hxx>

#include <CSLib.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_UndefinedValue.hxx>
#include <TColgp_Array2OfVec.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace velto {
namespace internal {

gp_Vec AlgoGeom_OffsetSurfaceHelper::DN (const Geom_OffsetSurface& theS, double theU, double theV, int theNu, int theNv)
{
    const opencascade::handle<Geom_Surface>& aBasis = theS.BasisSurface();
    const double aTol = 1e-9;

    gp_Pnt aP;
    gp_Vec aD1U, aD1V;
    aBasis->D1 (theU, theV, aP, aD1U, aD1V);
    CSLib_NormalStatus aStatus = CSLib_Singular;
    gp_Dir aNormal;
    CSLib::Normal (aD1U, aD1V, aTol, aStatus, aNormal);
    // Where the first derivatives give no normal, it is sought among the
    // derivatives of the non-normalised normal up to three orders higher.
    const int anExtra = aStatus == CSLib_Defined ? 0 : 3;

    TColgp_Array2OfVec aDerSurf (0, theNu + anExtra + 1, 0, theNv + anExtra + 1);
    for (int i = 0; i <= theNu + anExtra + 1; ++i) {
        for (int j = 0; j <= theNv + anExtra + 1; ++j) {
            if (i + j >= 2) {
                aDerSurf.SetValue (i, j, aBasis->DN (theU, theV, i, j));
            }
        }
    }
    aDerSurf.SetValue (0, 0, gp_Vec (0., 0., 0.));
    aDerSurf.SetValue (1, 0, aD1U);
    aDerSurf.SetValue (0, 1, aD1V);

    TColgp_Array2OfVec aDerNUV (0, theNu + anExtra, 0, theNv + anExtra);
    for (int i = 0; i <= theNu + anExtra; ++i) {
        for (int j = 0; j <= theNv + anExtra; ++j) {
            aDerNUV.SetValue (i, j, CSLib::DNNUV (i, j, aDerSurf));
        }
    }

    double aU1, aU2, aV1, aV2;
    aBasis->Bounds (aU1, aU2, aV1, aV2);
    int anOrderU = 0, anOrderV = 0;
    CSLib::Normal (anExtra, aDerNUV, aTol, theU, theV, aU1, aU2, aV1, aV2, aStatus, aNormal, anOrderU, anOrderV);
    if (aStatus != CSLib_Defined) {
        throw Geom_UndefinedValue ("DN(): Unable to calculate normal");
    }
    // At a singular point the normal is the direction of the first
    // non-vanishing derivative of the non-normalised normal, taken with the
    // sign CSLib chose for the side of the domain; the derivatives of that
    // direction are to be taken with the same sign, or the offset would
    // move to the other side of the basis.
    const double aSign = aDerNUV (anOrderU, anOrderV).Dot (gp_Vec (aNormal)) < 0. ? -1. : 1.;
    return aBasis->DN (theU, theV, theNu, theNv)
         + (aSign * theS.Offset()) * CSLib::DNNormal (theNu, theNv, aDerNUV, anOrderU, anOrderV);
}

} // namespace internal
} // namespace velto
