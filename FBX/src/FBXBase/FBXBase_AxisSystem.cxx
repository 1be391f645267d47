#include <FBXBase_AxisSystem.hxx>

#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>

#include <unordered_set>
#include <vector>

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

bool FBXBase_AxisSystem::ConvertScene (FBXBase_Model& theModel) const
{
    FBXBase_GlobalSettings&  aSettings = theModel.GlobalSettings();
    const FBXBase_AxisSystem aSource   = aSettings.GetAxisSystem();
    if (aSource == *this || !aSource.IsValid() || !IsValid()) {
        return false;
    }
    const FBXBase_Matrix aConversion = aSource.ConversionTo (*this);
    const bool           isMirror    = aConversion.Determinant() < 0.0;
    // A mirror is split into a rotation and the mirror of X: C = Q * D.
    const FBXBase_Matrix aRotation =
        isMirror ? aConversion * FBXBase_Matrix::Scaling (FBXBase_Vector3 (-1.0, 1.0, 1.0)) : aConversion;

    FBXBase_Node* aRoot = theModel.RootNode();
    if (isMirror) {
        // D W D (D v) = D W v: every node's placement is seen through the
        // mirror (a rotation about X stays, those about Y and Z turn the
        // other way, in any order; points and offsets change the sign of x,
        // scalings stay), and the caller mirrors the vertices.
        const auto aFlip = [] (const FBXBase_Vector3& theVector) {
            return FBXBase_Vector3 (-theVector[0], theVector[1], theVector[2]);
        };
        std::vector<FBXBase_Node*>        aStack { aRoot };
        std::unordered_set<FBXBase_Node*> aSeen;
        while (!aStack.empty()) {
            FBXBase_Node* aNode = aStack.back();
            aStack.pop_back();
            if (aNode == nullptr || !aSeen.insert (aNode).second) {
                continue;
            }
            aNode->SetLclTranslation (aFlip (aNode->LclTranslation()));
            for (const char* aName : { "RotationOffset", "RotationPivot", "ScalingOffset", "ScalingPivot", "GeometricTranslation" }) {
                aNode->SetVectorProperty (aName, aFlip (aNode->VectorProperty (aName)));
            }
            aNode->SetLclRotation (FBXBase_AxisSystemTools::Mirrored (aNode->LclRotation()));
            for (const char* aName : { "PreRotation", "PostRotation", "GeometricRotation" }) {
                aNode->SetVectorProperty (aName, FBXBase_AxisSystemTools::Mirrored (aNode->VectorProperty (aName)));
            }
            for (int i = 0; i < aNode->ChildCount(); ++i) {
                aStack.push_back (aNode->Child (i));
            }
        }
    }

    // One matrix for the whole scene, on the root node: Q * T * Roff * Rp =
    // T' * Roff' * Rp * Q with the pivot kept, and Q joins the pre-rotation.
    const FBXBase_Vector3 aT    = aRoot->LclTranslation();
    const FBXBase_Vector3 aRoff = aRoot->RotationOffset();
    const FBXBase_Vector3 aRp   = aRoot->RotationPivot();
    aRoot->SetLclTranslation (aRotation.MultR (aT));
    aRoot->SetVectorProperty ("RotationOffset",
                              FBXBase_AxisSystemTools::Difference (aRotation.MultR (FBXBase_AxisSystemTools::Sum (aRoff, aRp)), aRp));
    aRoot->SetVectorProperty ("PreRotation", (aRotation * FBXBase_Matrix::RotationMatrix (aRoot->PreRotation(), 0)).GetR());
    aRoot->SetIntProperty ("RotationActive", 1);
    aSettings.SetAxisSystem (*this);
    return isMirror;
}

} // namespace internal
} // namespace velto
