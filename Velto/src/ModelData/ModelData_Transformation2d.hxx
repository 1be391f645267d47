/*
 * Offers the kernel's 2D transformation as a value class that converts both ways with gp_Trsf2d.
 * The one member holds all the state, and the in-place operations change it directly. The variants
 * that return a result work on a copy and reuse the in-place ones, so a change to Multiply or
 * Invert reaches them too.
 */
#ifndef _ModelData_Transformation2d_HeaderFile
#define _ModelData_Transformation2d_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_GeomFwd.hxx>

#include <gp_Trsf2d.hxx>

#include <cstddef>

namespace velto {

//! A rigid or uniformly scaled 2D transformation: the kernel's gp_Trsf2d.
class VELTO_EXPORT ModelData_Transformation2d
{
public:
    // The kernel's default constructor makes this the identity.
    ModelData_Transformation2d() {}
    ModelData_Transformation2d (const gp_Trsf2d& theTrsf) : myTrsf (theTrsf) {}

    //! A pure translation.
    explicit ModelData_Transformation2d (const ModelData_Vector2d& theTranslation);

    ModelData_Transformation2d& operator= (const gp_Trsf2d& theTrsf) { myTrsf = theTrsf; return *this; }

    operator const gp_Trsf2d& () const { return myTrsf; }
    // Gives write access to the stored value itself, so kernel code taking a gp_Trsf2d reference
    // changes this object.
    operator gp_Trsf2d& () { return myTrsf; }

    //! Sets the matrix row by row, keeping the translation.
    void SetRotationPart (double a11, double a12, double a21, double a22);
    void RotationPart (double& a11, double& a12, double& a21, double& a22) const;

    // Resets the matrix to the identity and the scale to 1, whereas SetTranslationPart keeps both.
    void SetTranslation (double theX, double theY);
    void SetTranslation (const ModelData_Vector2d& theVector);
    void SetTranslationPart (double theX, double theY);
    void SetTranslationPart (const ModelData_Vector2d& theVector);
    void TranslationPart (double& theX, double& theY) const;
    ModelData_Vector2d TranslationPart() const;

    // Changes only the factor; the translation is not scaled with it.
    void SetScaleFactor (double theFactor) { myTrsf.SetScaleFactor (theFactor); }
    double ScaleFactor() const { return myTrsf.ScaleFactor(); }

    //! Columns 0 and 1: matrix element times scale; later columns: translation.
    double Data (int theRow, int theColumn) const;

    // The result applies theOther first. With this a translation by (1, 0) and theOther a scaling
    // by 2 about the origin, the point (1, 0) goes to (2, 0) and then (3, 0); the opposite order
    // would give (4, 0).
    void Multiply (const gp_Trsf2d& theOther) { myTrsf.Multiply (theOther); }
    ModelData_Transformation2d Multiplied (const gp_Trsf2d& theOther) const
    { ModelData_Transformation2d aR (*this); aR.Multiply (theOther); return aR; }
    ModelData_Transformation2d& operator*= (const gp_Trsf2d& theOther) { Multiply (theOther); return *this; }
    ModelData_Transformation2d operator* (const gp_Trsf2d& theOther) const { return Multiplied (theOther); }

    void Invert() { myTrsf.Invert(); }
    ModelData_Transformation2d Inverted() const { ModelData_Transformation2d aR (*this); aR.Invert(); return aR; }

    // The arguments are both input and output: matrix, then scale, then translation.
    void Transform (double& theX, double& theY) const { myTrsf.Transforms (theX, theY); }

    //! Only the identity form counts as the identity in 2D.
    bool IsIdentity() const;

    bool operator== (const ModelData_Transformation2d& theOther) const;
    bool operator!= (const ModelData_Transformation2d& theOther) const { return !(*this == theOther); }

private:
    gp_Trsf2d myTrsf;
};

struct VELTO_EXPORT ModelData_Transformation2dHash
{
    size_t operator() (const ModelData_Transformation2d& theTrsf) const;
};

} // namespace velto

#endif
