#ifndef _ModelData_Transformation_HeaderFile
#define _ModelData_Transformation_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_GeomFwd.hxx>

#include <gp_Trsf.hxx>

#include <cstddef>

namespace velto {

//! A rigid or uniformly scaled 3D transformation. It is the kernel's gp_Trsf
//! value itself (scale, form, matrix, translation) and converts to it in
//! place; the kernel keeps the form up to date.
class VELTO_EXPORT ModelData_Transformation
{
public:
    //! The identity.
    ModelData_Transformation() {}
    ModelData_Transformation (const gp_Trsf& theTrsf) : myTrsf (theTrsf) {}

    //! The displacement carrying theSource onto theTarget.
    ModelData_Transformation (const ModelData_Axis3Placement& theSource,
                              const ModelData_Axis3Placement& theTarget);

    //! A pure translation.
    explicit ModelData_Transformation (const ModelData_Vector& theTranslation);

    //! A rotation about theAxis (only when |theAngle| exceeds
    //! theAngleTolerance, so that a numerically zero angle leaves an exact
    //! translation) followed by theTranslation as the translation part.
    ModelData_Transformation (const ModelData_Axis1Placement& theAxis,
                              double theAngle,
                              const ModelData_Vector& theTranslation,
                              double theAngleTolerance);

    ModelData_Transformation& operator= (const gp_Trsf& theTrsf) { myTrsf = theTrsf; return *this; }

    operator const gp_Trsf& () const { return myTrsf; }
    operator gp_Trsf& () { return myTrsf; }

    //! The whole transformation becomes the rotation.
    void SetRotation (const ModelData_Axis1Placement& theAxis, double theAngle);

    //! The axis direction and angle in (0, pi] of the matrix part; false when
    //! there is no rotation.
    bool Rotation (ModelData_XYZ& theAxis, double& theAngle) const;

    //! Sets the matrix row by row, keeping the translation; the kernel derives
    //! the scale factor and rejects a singular matrix.
    void SetRotationPart (double a11, double a12, double a13,
                          double a21, double a22, double a23,
                          double a31, double a32, double a33);

    //! The stored matrix row by row, without the scale factor.
    void RotationPart (double& a11, double& a12, double& a13,
                       double& a21, double& a22, double& a23,
                       double& a31, double& a32, double& a33) const;

    //! The whole transformation becomes a pure translation.
    void SetTranslation (double theX, double theY, double theZ);
    void SetTranslation (const ModelData_Vector& theVector);

    //! Only the translation changes.
    void SetTranslationPart (double theX, double theY, double theZ);
    void SetTranslationPart (const ModelData_Vector& theVector);

    void TranslationPart (double& theX, double& theY, double& theZ) const;
    ModelData_Vector TranslationPart() const;

    void SetScaleFactor (double theFactor) { myTrsf.SetScaleFactor (theFactor); }
    double ScaleFactor() const { return myTrsf.ScaleFactor(); }

    //! Row and column from 0: columns 0 to 2 give the matrix element times the
    //! scale factor, any later column the translation component of the row.
    double Data (int theRow, int theColumn) const;

    //! this = this * theOther: the result applies theOther first.
    void Multiply (const gp_Trsf& theOther) { myTrsf.Multiply (theOther); }
    ModelData_Transformation Multiplied (const gp_Trsf& theOther) const
    { ModelData_Transformation aR (*this); aR.Multiply (theOther); return aR; }
    ModelData_Transformation& operator*= (const gp_Trsf& theOther) { Multiply (theOther); return *this; }
    ModelData_Transformation operator* (const gp_Trsf& theOther) const { return Multiplied (theOther); }

    void Invert() { myTrsf.Invert(); }
    ModelData_Transformation Inverted() const { ModelData_Transformation aR (*this); aR.Invert(); return aR; }

    //! Matrix, then the scale factor when it is not exactly 1, then the
    //! translation.
    void Transform (double& theX, double& theY, double& theZ) const { myTrsf.Transforms (theX, theY, theZ); }

    bool IsIdentity() const;

    //! Tolerant comparison of matrix, translation and scale factor.
    bool operator== (const ModelData_Transformation& theOther) const;
    bool operator!= (const ModelData_Transformation& theOther) const { return !(*this == theOther); }

private:
    gp_Trsf myTrsf;
};

//! Hash over the exact bit patterns of matrix, translation and scale.
struct VELTO_EXPORT ModelData_TransformationHash
{
    size_t operator() (const ModelData_Transformation& theTrsf) const;
};

} // namespace velto

#endif
