/*
 * Carries out the 2D transformation by forwarding to one gp_Trsf2d, in parallel with the 3D class.
 * Matrix, scale factor and translation are stored apart, so changing the matrix has to carry the
 * translation along, and reading an effective coefficient has to bring the scale back in.
 */
#include <ModelData_Transformation2d.hxx>

#include <Algo_Transform.hxx>
#include <Base_GPEqual.hxx>
#include <ModelData_Vector2d.hxx>

namespace velto {

// Holds only while the kernel value is the sole data member and the class has no virtual function.
static_assert (sizeof (ModelData_Transformation2d) == sizeof (gp_Trsf2d), "layout of gp_Trsf2d");

ModelData_Transformation2d::ModelData_Transformation2d (const ModelData_Vector2d& theTranslation)
{
    myTrsf.SetTranslation (theTranslation);
}

void ModelData_Transformation2d::SetRotationPart (double a11, double a12, double a21, double a22)
{
    // The translation is handed back as the third column, or SetValues would overwrite it. A
    // matrix with 3, 3 on the diagonal has determinant 9, so it is stored as scale 3 with an
    // identity matrix.
    const gp_XY& aT = myTrsf.TranslationPart();
    myTrsf.SetValues (a11, a12, aT.X(),
                      a21, a22, aT.Y());
}

void ModelData_Transformation2d::RotationPart (double& a11, double& a12, double& a21, double& a22) const
{
    // This matrix leaves the scale out: after setting 3, 3 on the diagonal, a11 comes back as 1
    // and ScaleFactor gives 3.
    const gp_Mat2d& aM = myTrsf.HVectorialPart();
    a11 = aM.Value (1, 1); a12 = aM.Value (1, 2);
    a21 = aM.Value (2, 1); a22 = aM.Value (2, 2);
}

void ModelData_Transformation2d::SetTranslation (double theX, double theY)
{
    myTrsf.SetTranslation (gp_Vec2d (theX, theY));
}

void ModelData_Transformation2d::SetTranslation (const ModelData_Vector2d& theVector)
{
    myTrsf.SetTranslation (theVector);
}

void ModelData_Transformation2d::SetTranslationPart (double theX, double theY)
{
    myTrsf.SetTranslationPart (gp_Vec2d (theX, theY));
}

void ModelData_Transformation2d::SetTranslationPart (const ModelData_Vector2d& theVector)
{
    myTrsf.SetTranslationPart (theVector);
}

void ModelData_Transformation2d::TranslationPart (double& theX, double& theY) const
{
    myTrsf.TranslationPart().Coord (theX, theY);
}

ModelData_Vector2d ModelData_Transformation2d::TranslationPart() const
{
    const gp_XY& aT = myTrsf.TranslationPart();
    return ModelData_Vector2d (aT.X(), aT.Y());
}

double ModelData_Transformation2d::Data (int theRow, int theColumn) const
{
    // Indices start at 0 here and at 1 in the kernel: row 1, column 2 reads Coord (2), the Y
    // translation.
    if (theColumn >= 2) {
        return myTrsf.TranslationPart().Coord (theRow + 1);
    }
    return myTrsf.HVectorialPart().Value (theRow + 1, theColumn + 1) * myTrsf.ScaleFactor();
}

bool ModelData_Transformation2d::IsIdentity() const
{
    return internal::Algo_Transform::IsIdentity (myTrsf);
}

bool ModelData_Transformation2d::operator== (const ModelData_Transformation2d& theOther) const
{
    return internal::operator== (myTrsf, theOther.myTrsf);
}

size_t ModelData_Transformation2dHash::operator() (const ModelData_Transformation2d& theTrsf) const
{
    return static_cast<size_t> (internal::hash_value (static_cast<const gp_Trsf2d&> (theTrsf)));
}

} // namespace velto
