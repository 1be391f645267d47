#ifndef _FBXBase_Matrix_HeaderFile
#define _FBXBase_Matrix_HeaderFile

#include <Base_Macro.hxx>
#include <FBXBase_Vector3.hxx>

namespace velto {
namespace internal {

//! An affine 4x4 transformation laid out the way FBX stores matrices: row i
//! (0 to 2) is the image of axis i and row 3 the translation, so points are
//! row vectors (p' = p x M). Products compose as transformations are usually
//! written, though: (A * B) applies B first, then A, so the local transform
//! of a node reads T * Roff * Rp * Rpre * R * Rpost^-1 * Rp^-1 * Soff * Sp * S * Sp^-1.
//! Euler angles are in degrees; GetR and SetR use the XYZ order (X applied
//! first), RotationMatrix any of the FBX rotation orders.
class VELTO_EXPORT FBXBase_Matrix
{
public:
    //! The identity.
    FBXBase_Matrix();

    double Get (int theRow, int theColumn) const { return myData[theRow][theColumn]; }
    void   Set (int theRow, int theColumn, double theValue) { myData[theRow][theColumn] = theValue; }

    void SetIdentity();
    bool IsIdentity (double theTolerance = 1e-12) const;

    FBXBase_Vector3 GetT() const;
    //! Euler XYZ angles of the rotation (scaling removed first).
    FBXBase_Vector3 GetR() const;
    //! Lengths of the axis rows, all negative for a mirroring matrix.
    FBXBase_Vector3 GetS() const;

    void SetT (const FBXBase_Vector3& theTranslation);
    //! The rotation part from Euler XYZ angles, keeping translation, dropping scaling.
    void SetR (const FBXBase_Vector3& theAngles);
    //! Keeps translation and rotation, replaces the scaling.
    void SetS (const FBXBase_Vector3& theScaling);
    //! T * R * S.
    void SetTRS (const FBXBase_Vector3& theTranslation, const FBXBase_Vector3& theAngles, const FBXBase_Vector3& theScaling);
    //! A rotation by theDegrees about theAxis (normalised here); nothing else.
    void SetAxisAngle (const FBXBase_Vector3& theAxis, double theDegrees);

    double Determinant() const;
    //! The inverse of the affine map (the identity for a singular one).
    FBXBase_Matrix Inverse() const;

    //! Applies the transformation to a point.
    FBXBase_Vector3 MultT (const FBXBase_Vector3& thePoint) const;
    //! Applies the 3x3 part only (a direction).
    FBXBase_Vector3 MultR (const FBXBase_Vector3& theVector) const;

    //! B applied first, then this.
    FBXBase_Matrix operator* (const FBXBase_Matrix& theB) const;

    static FBXBase_Matrix Translation (const FBXBase_Vector3& theTranslation);
    static FBXBase_Matrix Scaling (const FBXBase_Vector3& theScaling);
    //! A rotation by Euler angles in an FBX rotation order: 0 XYZ, 1 XZY,
    //! 2 YZX, 3 YXZ, 4 ZXY, 5 ZYX, 6 spheric XYZ (taken as XYZ); the letters
    //! name the axes in the order they apply.
    static FBXBase_Matrix RotationMatrix (const FBXBase_Vector3& theAngles, int theOrder = 0);

private:
    double myData[4][4];
};

} // namespace internal
} // namespace velto

#endif
