/*
 * Rebuilds a surface of revolution from a translated profile curve and a scaled axis. The file and
 * the kernel assign u and v the opposite way round, so the geometry is made in the kernel's layout
 * and the wrapper records how to map parameters and orientation back. The public driver only
 * passes the work to the helper with the typed driver that does it.
 */
#include <ACISGGeom_RotSplSurDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_RotSplSur.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_SurfaceOfRevolution.hxx>
#include <gp_Ax2d.hxx>

namespace velto {
namespace internal {

// Works on the profile and axis alone; theSource must be an ACISGeom_RotSplSur because the cast is
// unchecked.
class ACISGGeom_RotSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_RotSplSur&             aRot     = static_cast<const ACISGeom_RotSplSur&> (*theSource);
        const opencascade::handle<Geom_Curve> aProfile = ACISGGeom_SplSurDriverHelper::PasteCurve (aRot.profile, theGenerator);
        if (aProfile.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to translate a curve");
            return;
        }
        // gp_Dir raises an exception for a zero vector, so the axis direction must be checked
        // before it is built.
        if (!ACISGGeom_DataCheck::IsFinite (aRot.axisPoint) || !ACISGGeom_DataCheck::IsDirection (aRot.axisDirection)) {
            theGenerator->AddFail (theSource, "Zero length direction");
            return;
        }
        // The axis point is a position and is scaled; the direction is normalized by gp_Dir, so
        // its length has no effect.
        const gp_Ax1 anAxis (gp_Pnt (aRot.axisPoint * theGenerator->UnitCoef()), gp_Dir (aRot.axisDirection));
        const opencascade::handle<BaseGGeom_Surface> aWrapper =
            new BaseGGeom_Surface (new Geom_SurfaceOfRevolution (aProfile, anAxis), 1.0, 1.0);
        // The file runs u along the profile and v around the axis; the kernel
        // the other way round.
        aWrapper->SetNormalReversed (true);
        // Mirroring about the diagonal u = v swaps the coordinates: (3, 5) becomes (5, 3). A swap
        // also turns dU x dV around, which is why the normal is flagged as reversed.
        aWrapper->myTrsf.SetMirror (gp_Ax2d (gp_Pnt2d (0.0, 0.0), gp_Dir2d (0.7071067811865476, 0.7071067811865476)));
        // After the swap v runs along the profile, whose kernel parameter
        // may be a multiple of the file's (a straight in inches).
        aWrapper->myVScale = aRot.profile->ParamScale (theGenerator->UnitCoef());
        theResult = aWrapper;
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_RotSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_RotSplSur);
}

void ACISGGeom_RotSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    // The typed driver is a temporary that lives until the helper returns.
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_RotSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
