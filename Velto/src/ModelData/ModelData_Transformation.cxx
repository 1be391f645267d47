/*
 * Carries out the 3D transformation by forwarding to one gp_Trsf, which holds the matrix, the
 * scale factor and the translation separately. Setters named after a part replace that part and
 * keep the translation or the matrix, while SetRotation and SetTranslation overwrite everything.
 * Readers must mind the split: RotationPart gives the matrix without the scale, Data gives it
 * multiplied in.
 */
#include <ModelData_Transformation.hxx>

#include <Algo_Transform.hxx>
#include <Base_GPEqual.hxx>
#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Axis3Placement.hxx>
#include <ModelData_Vector.hxx>
#include <ModelData_XYZ.hxx>

namespace velto {

// Stops the build if a further data member or a virtual function makes the wrapper larger than the
// kernel value it stands for.
static_assert (sizeof (ModelData_Transformation) == sizeof (gp_Trsf), "layout of gp_Trsf");

ModelData_Transformation::ModelData_Transformation (const ModelData_Axis3Placement& theSource,
                                                    const ModelData_Axis3Placement& theTarget)
{
    // The argument order sets the direction: the origin of theSource is moved to the origin of
    // theTarget, and swapping them gives the inverse.
    myTrsf.SetDisplacement (theSource, theTarget);
}

ModelData_Transformation::ModelData_Transformation (const ModelData_Vector& theTranslation)
{
    myTrsf.SetTranslation (theTranslation);
}

ModelData_Transformation::ModelData_Transformation (const ModelData_Axis1Placement& theAxis,
                                                    double theAngle,
                                                    const ModelData_Vector& theTranslation,
                                                    double theAngleTolerance)
{
    if (std::abs (theAngle) > theAngleTolerance) {
        myTrsf.SetRotation (theAxis, theAngle);
    }
    // Must come after SetRotation, which writes a translation of its own derived from the axis
    // location. Replacing it here means that only the direction of theAxis affects the result, not
    // its position.
    myTrsf.SetTranslationPart (theTranslation);
}

void ModelData_Transformation::SetRotation (const ModelData_Axis1Placement& theAxis, double theAngle)
{
    myTrsf.SetRotation (theAxis, theAngle);
}

bool ModelData_Transformation::Rotation (ModelData_XYZ& theAxis, double& theAngle) const
{
    return myTrsf.GetRotation (theAxis, theAngle);
}

void ModelData_Transformation::SetRotationPart (double a11, double a12, double a13,
                                                double a21, double a22, double a23,
                                                double a31, double a32, double a33)
{
    // SetValues replaces the translation as well, so the current one is passed back in as the
    // fourth column. For a matrix with 2, 2, 2 on the diagonal the determinant is 8, so the kernel
    // stores scale 2 and an identity matrix.
    const gp_XYZ& aT = myTrsf.TranslationPart();
    myTrsf.SetValues (a11, a12, a13, aT.X(),
                      a21, a22, a23, aT.Y(),
                      a31, a32, a33, aT.Z());
}

void ModelData_Transformation::RotationPart (double& a11, double& a12, double& a13,
                                             double& a21, double& a22, double& a23,
                                             double& a31, double& a32, double& a33) const
{
    const gp_Mat& aM = myTrsf.HVectorialPart();
    a11 = aM.Value (1, 1); a12 = aM.Value (1, 2); a13 = aM.Value (1, 3);
    a21 = aM.Value (2, 1); a22 = aM.Value (2, 2); a23 = aM.Value (2, 3);
    a31 = aM.Value (3, 1); a32 = aM.Value (3, 2); a33 = aM.Value (3, 3);
}

void ModelData_Transformation::SetTranslation (double theX, double theY, double theZ)
{
    myTrsf.SetTranslation (gp_Vec (theX, theY, theZ));
}

void ModelData_Transformation::SetTranslation (const ModelData_Vector& theVector)
{
    myTrsf.SetTranslation (theVector);
}

void ModelData_Transformation::SetTranslationPart (double theX, double theY, double theZ)
{
    myTrsf.SetTranslationPart (gp_Vec (theX, theY, theZ));
}

void ModelData_Transformation::SetTranslationPart (const ModelData_Vector& theVector)
{
    myTrsf.SetTranslationPart (theVector);
}

void ModelData_Transformation::TranslationPart (double& theX, double& theY, double& theZ) const
{
    myTrsf.TranslationPart().Coord (theX, theY, theZ);
}

ModelData_Vector ModelData_Transformation::TranslationPart() const
{
    const gp_XYZ& aT = myTrsf.TranslationPart();
    return ModelData_Vector (aT.X(), aT.Y(), aT.Z());
}

double ModelData_Transformation::Data (int theRow, int theColumn) const
{
    // The kernel counts from 1, hence the added ones: row 0, column 3 reads Coord (1), the X
    // translation. The translation is stored unscaled by the factor, so it is returned as it is.
    if (theColumn >= 3) {
        return myTrsf.TranslationPart().Coord (theRow + 1);
    }
    return myTrsf.HVectorialPart().Value (theRow + 1, theColumn + 1) * myTrsf.ScaleFactor();
}

bool ModelData_Transformation::IsIdentity() const
{
    return internal::Algo_Transform::IsIdentity (myTrsf);
}

bool ModelData_Transformation::operator== (const ModelData_Transformation& theOther) const
{
    // Called by its qualified name because gp_Trsf is a global type, so argument-dependent lookup
    // would not search the internal namespace.
    return internal::operator== (myTrsf, theOther.myTrsf);
}

size_t ModelData_TransformationHash::operator() (const ModelData_Transformation& theTrsf) const
{
    return static_cast<size_t> (internal::hash_value (static_cast<const gp_Trsf&> (theTrsf)));
}

} // namespace velto
