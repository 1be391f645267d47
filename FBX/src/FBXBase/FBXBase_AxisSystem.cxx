#include <FBXBase_AxisSystem.hxx>

#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>

namespace velto {
namespace internal {

FBXBase_AxisSystem::FBXBase_AxisSystem()
: myUpAxis (1), myUpSign (1), myFrontAxis (2), myFrontSign (1), myCoordAxis (0), myCoordSign (1)
{}

FBXBase_AxisSystem::FBXBase_AxisSystem (int theUpAxis,
                                        int theUpSign,
                                        int theFrontAxis,
                                        int theFrontSign,
                                        int theCoordAxis,
                                        int theCoordSign)
: myUpAxis (theUpAxis),
  myUpSign (theUpSign),
  myFrontAxis (theFrontAxis),
  myFrontSign (theFrontSign),
  myCoordAxis (theCoordAxis),
  myCoordSign (theCoordSign)
{}

bool FBXBase_AxisSystem::IsValid() const
{
    const auto isAxis = [] (int theAxis) { return theAxis >= 0 && theAxis <= 2; };
    const auto isSign = [] (int theSign) { return theSign == 1 || theSign == -1; };
    return isAxis (myUpAxis) && isAxis (myFrontAxis) && isAxis (myCoordAxis) && myUpAxis != myFrontAxis
        && myUpAxis != myCoordAxis && myFrontAxis != myCoordAxis && isSign (myUpSign) && isSign (myFrontSign)
        && isSign (myCoordSign);
}

namespace FBXBase_AxisSystemTools {

//! Columns coord, up, front of a system in its own coordinates (math layout m[row][column]).
void Basis (const FBXBase_AxisSystem& theSystem, double theBasis[3][3])
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            theBasis[r][c] = 0.0;
        }
    }
    theBasis[theSystem.CoordAxis()][0] = theSystem.CoordSign();
    theBasis[theSystem.UpAxis()][1]    = theSystem.UpSign();
    theBasis[theSystem.FrontAxis()][2] = theSystem.FrontSign();
}

//! The Euler XYZ angles of R conjugated by the mirror of the X axis: the
//! rotations about Y and Z turn the other way.
FBXBase_Vector3 Mirrored (const FBXBase_Vector3& theAngles)
{
    return FBXBase_Vector3 (theAngles[0], -theAngles[1], -theAngles[2]);
}

FBXBase_Vector3 Sum (const FBXBase_Vector3& theA, const FBXBase_Vector3& theB)
{
    return FBXBase_Vector3 (theA[0] + theB[0], theA[1] + theB[1], theA[2] + theB[2]);
}

FBXBase_Vector3 Difference (const FBXBase_Vector3& theA, const FBXBase_Vector3& theB)
{
    return FBXBase_Vector3 (theA[0] - theB[0], theA[1] - theB[1], theA[2] - theB[2]);
}

} // namespace FBXBase_AxisSystemTools

bool FBXBase_AxisSystem::IsRightHanded() const
{
    double aBasis[3][3];
    FBXBase_AxisSystemTools::Basis (*this, aBasis);
    // Determinant of [coord up front]: right-handed when coord x up = front.
    const double(&m)[3][3] = aBasis;
    const double aDet = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                      + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    return aDet > 0.0;
}

bool FBXBase_AxisSystem::operator== (const FBXBase_AxisSystem& theOther) const
{
    return myUpAxis == theOther.myUpAxis && myUpSign == theOther.myUpSign && myFrontAxis == theOther.myFrontAxis
        && myFrontSign == theOther.myFrontSign && myCoordAxis == theOther.myCoordAxis && myCoordSign == theOther.myCoordSign;
}

FBXBase_Matrix FBXBase_AxisSystem::ConversionTo (const FBXBase_AxisSystem& theTarget) const
{
    // C = B_target * B_source^T: the source's coord, up and front
    // directions land on the target's.
    double aSource[3][3], aTarget[3][3];
    FBXBase_AxisSystemTools::Basis (*this, aSource);
    FBXBase_AxisSystemTools::Basis (theTarget, aTarget);
    FBXBase_Matrix aMatrix;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            double aSum = 0.0;
            for (int k = 0; k < 3; ++k) {
                aSum += aTarget[r][k] * aSource[c][k];
            }
            // Storage row c is the image of axis c.
            aMatrix.Set (c, r, aSum);
        }
    }
    return aMatrix;
}

void FBXBase_AxisSystem::ConvertScene (FBXBase_Model& theModel) const
{
    FBXBase_GlobalSettings&  aSettings = theModel.GlobalSettings();
    const FBXBase_AxisSystem aSource   = aSettings.GetAxisSystem();
    if (aSource == *this || !aSource.IsValid() || !IsValid()) {
        return;
    }
    const FBXBase_Matrix aConversion = aSource.ConversionTo (*this);
    const bool           isMirror    = aConversion.Determinant() < 0.0;
    // A mirror is split into a rotation and the mirror of X: C = Q * D.
    const FBXBase_Matrix aRotation =
        isMirror ? aConversion * FBXBase_Matrix::Scaling (FBXBase_Vector3 (-1.0, 1.0, 1.0)) : aConversion;

    FBXBase_Node* aRoot = theModel.RootNode();
    for (int i = 0; i < aRoot->ChildCount(); ++i) {
        FBXBase_Node*         aNode   = aRoot->Child (i);
        const FBXBase_Vector3 aT      = aNode->LclTranslation();
        const FBXBase_Vector3 aRoff   = aNode->RotationOffset();
        const FBXBase_Vector3 aRp     = aNode->RotationPivot();
        const FBXBase_Vector3 aSoff   = aNode->ScalingOffset();
        const FBXBase_Vector3 aSp     = aNode->ScalingPivot();
        const FBXBase_Vector3 aPre    = aNode->PreRotation();
        const FBXBase_Vector3 aRot    = aNode->LclRotation();
        const FBXBase_Vector3 aPost   = aNode->PostRotation();
        const FBXBase_Vector3 aScale  = aNode->LclScaling();

        // C * T * Roff * Rp = T' * Roff' * Rp * C with the pivot kept: the
        // conversion moves the translation and the rotation offset.
        aNode->SetLclTranslation (aConversion.MultR (aT));
        aNode->SetVectorProperty (
            "RotationOffset",
            FBXBase_AxisSystemTools::Difference (aConversion.MultR (FBXBase_AxisSystemTools::Sum (aRoff, aRp)), aRp));
        FBXBase_Vector3 aNewPre = isMirror ? FBXBase_AxisSystemTools::Mirrored (aPre) : aPre;
        aNewPre                 = (aRotation * FBXBase_Matrix::RotationMatrix (aNewPre, 0)).GetR();
        aNode->SetVectorProperty ("PreRotation", aNewPre);
        aNode->SetIntProperty ("RotationActive", 1);
        if (isMirror) {
            // D passes through the rotations (mirrored) and the pivot
            // inverse (its correction joins the scaling offset) into S.
            aNode->SetLclRotation (FBXBase_AxisSystemTools::Mirrored (aRot));
            aNode->SetVectorProperty ("PostRotation", FBXBase_AxisSystemTools::Mirrored (aPost));
            const FBXBase_Vector3 aShift (-(aSoff[0] + aSp[0] - aRp[0]), aSoff[1] + aSp[1] - aRp[1], aSoff[2] + aSp[2] - aRp[2]);
            aNode->SetVectorProperty ("ScalingOffset",
                                      FBXBase_AxisSystemTools::Sum (aShift, FBXBase_AxisSystemTools::Difference (aRp, aSp)));
            aNode->SetLclScaling (FBXBase_Vector3 (-aScale[0], aScale[1], aScale[2]));
        }
    }
    aSettings.SetAxisSystem (*this);
}

} // namespace internal
} // namespace velto
