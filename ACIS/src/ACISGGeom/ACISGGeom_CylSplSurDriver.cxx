/*
 * Turns a swept spline surface into a linear extrusion of its converted profile curve. The public
 * driver passes a typed driver to the shared helper, and the typed driver builds the kernel
 * surface from the profile, direction and root point. Each failed check adds a message and returns
 * before the result is written.
 */
#include <ACISGGeom_CylSplSurDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_CylSplSur.hxx>

#include <Base_Debugger.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_SurfaceOfLinearExtrusion.hxx>

#include <cmath>

namespace velto {
namespace internal {

class ACISGGeom_CylSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_CylSplSur&             aCyl    = static_cast<const ACISGeom_CylSplSur&> (*theSource);
        const double                          k       = theGenerator->UnitCoef();
        // The converted profile is already in target units, which is why only the root point is
        // multiplied by k further down.
        const opencascade::handle<Geom_Curve> aProfile = ACISGGeom_SplSurDriverHelper::PasteCurve (aCyl.baseCurve, theGenerator);
        if (aProfile.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to translate profile curve");
            return;
        }
        Base_Debugger::GlobalInstance().Save (aProfile, "curve");
        const gp_XYZ& aDirection = aCyl.direction;
        if (!ACISGGeom_DataCheck::IsFinite (aDirection) || !ACISGGeom_DataCheck::IsFinite (aCyl.point)) {
            theGenerator->AddFail (theSource, "Invalid surface data");
            return;
        }
        // Compares squared lengths, so the limit is a length of about 1e-9. It must precede the
        // division by the modulus and the gp_Dir constructor, which raises an exception on a zero
        // vector.
        if (aDirection.SquareModulus() < 9.999999999999997e-19) {
            theGenerator->AddFail (theSource, "Zero length direction");
            return;
        }
        const opencascade::handle<BaseGGeom_Surface> aWrapper =
            new BaseGGeom_Surface (new Geom_SurfaceOfLinearExtrusion (aProfile, gp_Dir (aDirection / aDirection.Modulus())), 1.0, 1.0);
        // Stored pcurves measure v from the plane through the root point; a
        // profile that starts elsewhere shifts them.
        const gp_XYZ aStart = aProfile->Value (aProfile->FirstParameter()).XYZ();
        // Tests the offset between the root point and the profile start along the direction. With
        // k = 10, direction (0, 0, 1), root z = 0 and a profile start at z = 0.5, the offset 0.5
        // exceeds 1e-6 and the pcurves are marked unusable.
        if (std::fabs ((aCyl.point * k - aStart).Dot (aDirection)) > k * 1e-7) {
            aWrapper->SetPCurvesUnusable (true);
        }
        theResult = aWrapper;
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_CylSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_CylSplSur);
}

void ACISGGeom_CylSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_CylSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
