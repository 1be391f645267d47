/*
 * Builds the library's shared tables once per process, and turns a general matrix into a gp_Trsf.
 * The first checks an atomic flag, takes a spin lock only while the flag is unset, and sets the
 * flag last. The second tests rows and translation while its result is still the identity, then
 * composes scale, translation and rotation.
 */
#include <IGESBase_Helper.hxx>

#include <Base_Helper.hxx>
#include <Base_SpinLock.hxx>
#include <IGESRM_Parser.hxx>
#include <IGESWGTopo_GeneratorHelper.hxx>
#include <IGESWM_Formatter.hxx>

#include <gp_Ax3.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include <atomic>
#include <cmath>
#include <mutex>

namespace velto {
namespace internal {

namespace IGESBase_HelperLocal {

static std::atomic<bool>& IsDone()
{
    // Local to the function, so it is built at first use, even when that comes from another static
    // initialiser.
    static std::atomic<bool> aDone (false);
    return aDone;
}

static Base_SpinLock& Lock()
{
    static Base_SpinLock aLock;
    return aLock;
}

} // namespace IGESBase_HelperLocal

// =======================================================================
void IGESBase_Helper::InitStatic()
{
    if (IGESBase_HelperLocal::IsDone().load (std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<Base_SpinLock> aGuard (IGESBase_HelperLocal::Lock());
    if (IGESBase_HelperLocal::IsDone().load (std::memory_order_relaxed)) {
        return;
    }
    Base_Helper::InitStatic();
    IGESRM_Parser::FillDrivers();
    IGESWM_Formatter::FillDrivers();
    IGESWGTopo_GeneratorHelper::TransientDriverTable();
    IGESWGTopo_GeneratorHelper::TransientBinderFactoryTable();
    IGESWGTopo_GeneratorHelper::ShapeDriverTable();
    IGESWGTopo_GeneratorHelper::ShapeBinderFactoryTable();
    // Stored last, with release: a thread that reads true above also sees the finished tables. Set
    // earlier, it would let callers in while tables are being filled.
    IGESBase_HelperLocal::IsDone().store (true, std::memory_order_release);
}

// =======================================================================
bool IGESBase_Helper::ConvertLocation (double theTolerance, const gp_GTrsf& theMatrix, gp_Trsf& theResult, double theLengthFactor)
{
    if (theResult.Form() != gp_Identity) {
        theResult = gp_Trsf();
    }
    // The scale of a general transformation is part of its vectorial part.
    const gp_Mat aMatrix = theMatrix.VectorialPart();
    gp_XYZ aRows[3];
    double aLengths[3];
    for (int i = 0; i < 3; ++i) {
        aRows[i] = aMatrix.Row (i + 1);
        aLengths[i] = aRows[i].Modulus();
        if (!std::isfinite (aLengths[i]) || aLengths[i] < theTolerance) {
            return false;
        }
    }
    const double aMean = (aLengths[0] + aLengths[1] + aLengths[2]) / 3.;
    for (int i = 0; i < 3; ++i) {
        // The tolerance is relative to the mean: lengths 1, 1 and 1.01 have the mean 1.0033, and
        // with 0.001 the third is off by 0.0067, so the matrix is refused.
        if (std::fabs (aLengths[i] - aMean) > aMean * theTolerance) {
            return false;
        }
        aRows[i] /= aLengths[i];
    }
    if (std::fabs (aRows[0].Dot (aRows[1])) > theTolerance || std::fabs (aRows[1].Dot (aRows[2])) > theTolerance
        || std::fabs (aRows[0].Dot (aRows[2])) > theTolerance) {
        return false;
    }
    gp_XYZ aTranslation = theMatrix.TranslationPart();
    if (!std::isfinite (aTranslation.X()) || !std::isfinite (aTranslation.Y()) || !std::isfinite (aTranslation.Z())) {
        return false;
    }
    if (std::fabs (aMean - 1.) > theTolerance) {
        theResult.SetScale (gp_Pnt (0., 0., 0.), aMean);
    }
    if (theLengthFactor != 1.) {
        aTranslation *= theLengthFactor;
    }
    if (aTranslation.X() != 0. || aTranslation.Y() != 0. || aTranslation.Z() != 0.) {
        theResult.SetTranslationPart (gp_Vec (aTranslation));
    }
    if (aRows[0].IsEqual (gp_XYZ (1., 0., 0.), 0.) && aRows[1].IsEqual (gp_XYZ (0., 1., 0.), 0.)
        && aRows[2].IsEqual (gp_XYZ (0., 0., 1.), 0.)) {
        return true;
    }
    const gp_XYZ aZ = aRows[2].Normalized();
    gp_XYZ       aX = aRows[0] - aZ * aRows[0].Dot (aZ);
    // Scale and translation may be in theResult by now, so this failure has to put the identity
    // back.
    if (aX.Modulus() < 1e-12) {
        theResult = gp_Trsf();
        return false;
    }
    aX.Normalize();
    gp_XYZ aY = aZ.Crossed (aX).Normalized();
    // Rows (1,0,0), (0,-1,0), (0,0,1) give -1 here: a mirror. The frame is built right-handed, so
    // its Y axis is reversed below to keep the mirror.
    if (aZ.Crossed (aRows[0]).Dot (aRows[1]) < 0.) {
        aY.Reverse();
    }
    gp_Ax3 aFrame (gp_Pnt (0., 0., 0.), gp_Dir (aZ), gp_Dir (aX));
    if (aFrame.YDirection().XYZ().Dot (aY) < 0.) {
        aFrame.YReverse();
    }
    gp_Trsf aRotation;
    // The frame's axes become the rows of the rotation, which is why it was built from rows.
    // Multiplied on the right, it applies before scale and translation.
    aRotation.SetTransformation (aFrame);
    theResult.Multiply (aRotation);
    return true;
}

} // namespace internal
} // namespace velto
