/*
 * Builds, combines, inverts and takes apart 4x4 affine transformations. Storage is for row
 * vectors: rows 0 to 2 hold the images of the axes and row 3 the translation, so formulas in
 * column-vector form are transposed on their way in or out. Products read the other way round, as
 * in column notation: in A * B, B acts first. SetTRS composes from the static builders, and GetT,
 * GetR and GetS recover the parts. Angles are in degrees throughout.
 */
#include <FBXBase_Matrix.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace FBXBase_MatrixTools {

// Radians per degree: multiplying converts for sin and cos, dividing converts the results of GetR
// back.
const double THE_DEGREE = 3.14159265358979323846 / 180.0;

//! Rotation about one axis (0 X, 1 Y, 2 Z) by degrees.
FBXBase_Matrix AxisRotation (int theAxis, double theDegrees)
{
    FBXBase_Matrix aMatrix;
    const double   aCos = std::cos (theDegrees * THE_DEGREE);
    const double   aSin = std::sin (theDegrees * THE_DEGREE);
    const int      anI  = (theAxis + 1) % 3;
    const int      aJ   = (theAxis + 2) % 3;
    // Row i is the image of axis i: axis anI turns towards aJ.
    aMatrix.Set (anI, anI, aCos);
    // For axis 2 and 90 degrees, anI is 0 and aJ is 1, so row 0 becomes (0, 1, 0): X turns to Y.
    aMatrix.Set (anI, aJ, aSin);
    aMatrix.Set (aJ, anI, -aSin);
    aMatrix.Set (aJ, aJ, aCos);
    return aMatrix;
}

} // namespace FBXBase_MatrixTools

FBXBase_Matrix::FBXBase_Matrix()
{
    SetIdentity();
}

void FBXBase_Matrix::SetIdentity()
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            myData[i][j] = i == j ? 1.0 : 0.0;
        }
    }
}

bool FBXBase_Matrix::IsIdentity (double theTolerance) const
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (std::abs (myData[i][j] - (i == j ? 1.0 : 0.0)) > theTolerance) {
                return false;
            }
        }
    }
    return true;
}

FBXBase_Vector3 FBXBase_Matrix::GetT() const
{
    return FBXBase_Vector3 (myData[3][0], myData[3][1], myData[3][2]);
}

// Scale factors are the lengths of the three axis rows.
FBXBase_Vector3 FBXBase_Matrix::GetS() const
{
    FBXBase_Vector3 aScale;
    for (int i = 0; i < 3; ++i) {
        aScale[i] = std::sqrt (myData[i][0] * myData[i][0] + myData[i][1] * myData[i][1] + myData[i][2] * myData[i][2]);
    }
    // A mirror cannot be expressed as a rotation, so its sign goes into all three factors.
    // Mirroring X alone gives (-1, -1, -1), and GetR then reports the remaining half turn about X.
    if (Determinant() < 0.0) {
        aScale = FBXBase_Vector3 (-aScale[0], -aScale[1], -aScale[2]);
    }
    return aScale;
}

FBXBase_Vector3 FBXBase_Matrix::GetR() const
{
    const FBXBase_Vector3 aScale = GetS();
    // R[r][c] in column-vector form is row c, column r of the storage.
    double aR[3][3];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Dividing by the signed scale leaves a proper rotation when the rows are
            // perpendicular. An axis scaled to zero has no direction left and takes the identity
            // column instead of a division by zero.
            aR[r][c] = aScale[c] != 0.0 ? myData[c][r] / aScale[c] : (r == c ? 1.0 : 0.0);
        }
    }
    // R = Rz(c) * Ry(b) * Rx(a).
    const double aSinB = std::max (-1.0, std::min (1.0, -aR[2][0]));
    const double aB    = std::asin (aSinB);
    double       anA   = 0.0;
    double       aC    = 0.0;
    // Near 90 degrees of Y rotation the entries used by both atan2 calls vanish together, so they
    // no longer determine the X and Z angles.
    if (std::abs (aSinB) < 1.0 - 1e-12) {
        anA = std::atan2 (aR[2][1], aR[2][2]);
        aC  = std::atan2 (aR[1][0], aR[0][0]);
    } else {
        // Gimbal lock: X and Z turn about one axis; put it all in X.
        anA = std::atan2 (-aR[1][2], aR[1][1]);
    }
    return FBXBase_Vector3 (anA / FBXBase_MatrixTools::THE_DEGREE, aB / FBXBase_MatrixTools::THE_DEGREE,
                            aC / FBXBase_MatrixTools::THE_DEGREE);
}

void FBXBase_Matrix::SetT (const FBXBase_Vector3& theTranslation)
{
    myData[3][0] = theTranslation[0];
    myData[3][1] = theTranslation[1];
    myData[3][2] = theTranslation[2];
}

// Keeps the translation but resets the scaling to 1, so a scaling has to be set after the
// rotation.
void FBXBase_Matrix::SetR (const FBXBase_Vector3& theAngles)
{
    SetTRS (GetT(), theAngles, FBXBase_Vector3 (1.0, 1.0, 1.0));
}

void FBXBase_Matrix::SetS (const FBXBase_Vector3& theScaling)
{
    // Translation and angles are read out before SetTRS overwrites the matrix; any shear is lost
    // on the way.
    SetTRS (GetT(), GetR(), theScaling);
}

// Points are scaled first, then rotated about X, Y and Z in that order, then moved.
void FBXBase_Matrix::SetTRS (const FBXBase_Vector3& theTranslation,
                             const FBXBase_Vector3& theAngles,
                             const FBXBase_Vector3& theScaling)
{
    *this = Translation (theTranslation) * RotationMatrix (theAngles, 0) * Scaling (theScaling);
}

void FBXBase_Matrix::SetAxisAngle (const FBXBase_Vector3& theAxis, double theDegrees)
{
    // Clears any earlier translation and scaling too, and is the whole result for an axis of zero
    // length.
    SetIdentity();
    const double aLength = std::sqrt (theAxis[0] * theAxis[0] + theAxis[1] * theAxis[1] + theAxis[2] * theAxis[2]);
    if (aLength == 0.0) {
        return;
    }
    const double x = theAxis[0] / aLength, y = theAxis[1] / aLength, z = theAxis[2] / aLength;
    const double c = std::cos (theDegrees * FBXBase_MatrixTools::THE_DEGREE);
    const double s = std::sin (theDegrees * FBXBase_MatrixTools::THE_DEGREE);
    const double t = 1.0 - c;
    // Rodrigues' matrix in column-vector form, stored transposed.
    const double aR[3][3] = { { t * x * x + c, t * x * y - s * z, t * x * z + s * y },
                              { t * x * y + s * z, t * y * y + c, t * y * z - s * x },
                              { t * x * z - s * y, t * y * z + s * x, t * z * z + c } };
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 3; ++col) {
            myData[col][r] = aR[r][col];
        }
    }
}

// Covers only the upper 3x3 part; a negative value means that the matrix mirrors.
double FBXBase_Matrix::Determinant() const
{
    const double(&m)[4][4] = myData;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
         + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

FBXBase_Matrix FBXBase_Matrix::Inverse() const
{
    FBXBase_Matrix anInverse;
    const double   aDet = Determinant();
    // A matrix that cannot be inverted yields the identity, so callers who must tell the cases
    // apart have to test Determinant themselves.
    if (aDet == 0.0 || !std::isfinite (aDet)) {
        return anInverse;
    }
    const double(&m)[4][4] = myData;
    double aI[3][3];
    // Cofactors over the determinant, already transposed: aI[0][1] is built from the minor that
    // leaves out row 1 and column 0.
    aI[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / aDet;
    aI[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / aDet;
    aI[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / aDet;
    aI[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / aDet;
    aI[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / aDet;
    aI[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / aDet;
    aI[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / aDet;
    aI[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / aDet;
    aI[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / aDet;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            anInverse.myData[i][j] = aI[i][j];
        }
    }
    // p = p' x I - t x I for row vectors.
    for (int j = 0; j < 3; ++j) {
        // With scaling 2 and translation (4, 0, 0) this gives -2 in x: the point 1 goes to 6, and
        // 6 * 0.5 - 2 returns 1. The last column stays that of the identity.
        anInverse.myData[3][j] = -(m[3][0] * aI[0][j] + m[3][1] * aI[1][j] + m[3][2] * aI[2][j]);
    }
    return anInverse;
}

FBXBase_Vector3 FBXBase_Matrix::MultT (const FBXBase_Vector3& thePoint) const
{
    // Adds the translation to the linear part. The fourth column is not used, so there is no
    // perspective division.
    FBXBase_Vector3 aResult = MultR (thePoint);
    for (int j = 0; j < 3; ++j) {
        aResult[j] += myData[3][j];
    }
    return aResult;
}

// Leaves the translation out, as suits directions and offsets.
FBXBase_Vector3 FBXBase_Matrix::MultR (const FBXBase_Vector3& theVector) const
{
    FBXBase_Vector3 aResult;
    for (int j = 0; j < 3; ++j) {
        aResult[j] = theVector[0] * myData[0][j] + theVector[1] * myData[1][j] + theVector[2] * myData[2][j];
    }
    return aResult;
}

FBXBase_Matrix FBXBase_Matrix::operator* (const FBXBase_Matrix& theB) const
{
    // Row vectors: p x (B then A) = p x B.data x A.data.
    FBXBase_Matrix aResult;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double aSum = 0.0;
            for (int k = 0; k < 4; ++k) {
                // The operands are swapped against the usual row-by-column product, so that theB
                // acts first. Translation by 1 times Scaling by 2 takes x = 1 to 3, not 4.
                aSum += theB.myData[i][k] * myData[k][j];
            }
            aResult.myData[i][j] = aSum;
        }
    }
    return aResult;
}

FBXBase_Matrix FBXBase_Matrix::Translation (const FBXBase_Vector3& theTranslation)
{
    FBXBase_Matrix aMatrix;
    aMatrix.SetT (theTranslation);
    return aMatrix;
}

FBXBase_Matrix FBXBase_Matrix::Scaling (const FBXBase_Vector3& theScaling)
{
    FBXBase_Matrix aMatrix;
    for (int i = 0; i < 3; ++i) {
        aMatrix.myData[i][i] = theScaling[i];
    }
    return aMatrix;
}

FBXBase_Matrix FBXBase_Matrix::RotationMatrix (const FBXBase_Vector3& theAngles, int theOrder)
{
    // The axes in the order they apply, per FBX rotation order.
    static const int THE_ORDERS[6][3] = { { 0, 1, 2 }, { 0, 2, 1 }, { 1, 2, 0 }, { 1, 0, 2 }, { 2, 0, 1 }, { 2, 1, 0 } };
    // An order outside 0 to 5 falls back to X, Y, Z.
    const int(&anOrder)[3] = THE_ORDERS[theOrder >= 0 && theOrder < 6 ? theOrder : 0];
    FBXBase_Matrix aResult;
    for (int i = 0; i < 3; ++i) {
        const int anAxis = anOrder[i];
        // Each later axis is multiplied on the left because the right factor acts first; order 2
        // gives Rx * Rz * Ry. Angles are picked by axis, not by position in the order.
        aResult          = FBXBase_MatrixTools::AxisRotation (anAxis, theAngles[anAxis]) * aResult;
    }
    return aResult;
}

} // namespace internal
} // namespace velto
