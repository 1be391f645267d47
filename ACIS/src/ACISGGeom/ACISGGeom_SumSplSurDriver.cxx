/*
 * Builds a sum surface, in which one curve is carried along another without turning. The driver
 * hands a typed driver to the shared helper, which decides whether this construction or the stored
 * approximation is used. The typed driver converts both curves, sweeps them, records the parameter
 * scales on the wrapper and finally moves the surface into place. Curve 1 runs along u and curve 2
 * along v.
 */
#include <ACISGGeom_SumSplSurDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISGeom_SumSplSur.hxx>

#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_SurfaceOfLinearExtrusion.hxx>

namespace velto {
namespace internal {

// Holds no state, so a temporary is enough for each conversion. Returning with theResult still
// null tells the helper that the exact construction failed, and it may then turn to the stored
// approximation.
class ACISGGeom_SumSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_SumSplSur&             aSum    = static_cast<const ACISGeom_SumSplSur&> (*theSource);
        const double                          k       = theGenerator->UnitCoef();
        const opencascade::handle<Geom_Curve> aCurve1 = ACISGGeom_SplSurDriverHelper::PasteCurve (aSum.curve1, theGenerator);
        const opencascade::handle<Geom_Curve> aCurve2 = ACISGGeom_SplSurDriverHelper::PasteCurve (aSum.curve2, theGenerator);
        // This test also guards the use of curve1 and curve2 below, because PasteCurve gives null
        // for a null definition.
        if (aCurve1.IsNull() || aCurve2.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to translate curves");
            return;
        }
        if (!ACISGGeom_DataCheck::IsFinite (aSum.sumPoint)) {
            theGenerator->AddFail (theSource, "Invalid surface data");
            return;
        }
        // The stored ranges are in file parameters while the sweep needs those of the kernel
        // curves. For a line whose direction has length 2 and a unit coefficient of 10, file
        // parameter 3 lies at kernel length 3 * 2 * 10 = 60.
        const double aUFirst = aSum.curve1->ConvertedParameter (aSum.ownUStart, k);
        const double aULast  = aSum.curve1->ConvertedParameter (aSum.ownUEnd, k);
        const double aVFirst = aSum.curve2->ConvertedParameter (aSum.ownVStart, k);
        const double aVLast  = aSum.curve2->ConvertedParameter (aSum.ownVEnd, k);
        // The sum is the second curve swept along by the first without turning.
        const opencascade::handle<Geom_Surface> aSurface =
            MakeSurface (aCurve2, aVFirst, aVLast, aCurve1, aUFirst, aULast, GeomFill_IsFixed);
        if (aSurface.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to approximate a surface");
            return;
        }
        const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, 1.0, 1.0);
        theResult                                             = aWrapper;
        // The Geom_Line made from a straight definition has a unit direction, so the length of the
        // stored one is kept here as a scale: direction (0, 0, 2) gives 2.
        if (aSum.curve1->IsKind (STANDARD_TYPE (ACISGeom_StraightDef))) {
            aWrapper->myUScale = static_cast<const ACISGeom_StraightDef&> (*aSum.curve1).direction.Modulus();
        }
        if (aSum.curve2->IsKind (STANDARD_TYPE (ACISGeom_StraightDef))) {
            aWrapper->myVScale = static_cast<const ACISGeom_StraightDef&> (*aSum.curve2).direction.Modulus();
        }
        if (aSurface->IsKind (STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion))) {
            aWrapper->myVScale *= k;
        }
        // The sweep starts the profile where the path starts; S(u, v) must be
        // C1(u) + C2(v) - P0, so the surface is moved onto that at the middle
        // of the stored ranges.
        const double aUMid = (aSum.ownUStart + aSum.ownUEnd) / 2.0;
        const double aVMid = (aSum.ownVStart + aSum.ownVEnd) / 2.0;
        // Both curves hold absolute positions, so their sum counts the common point once too often
        // and sumPoint is taken off, scaled like the curves. With curve points (5, 0, 0) and (5,
        // 3, 0), scaled sumPoint (5, 0, 0) and a swept point (0, 3, 0), the shift is (5, 0, 0).
        const gp_XYZ aShift = aCurve1->Value (aUMid).XYZ() + aCurve2->Value (aVMid).XYZ() - aSurface->Value (aUMid, aVMid).XYZ()
                            - aSum.sumPoint * k;
        // The modulus is squared, so shifts up to 1e-7 in kernel units are ignored.
        if (aShift.SquareModulus() > 1e-14) {
            aSurface->Translate (gp_Vec (aShift));
        }
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_SumSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_SumSplSur);
}

void ACISGGeom_SumSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_SumSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
