/*
 * Splits a placement into translation, rotation and uniform scale and sets each on the node; only
 * the translation is a length and is divided by the coefficient.
 */
#include <FBXModelWG_TransformConvertor.hxx>

#include <FBXBase_Node.hxx>

namespace velto {
namespace internal {

void FBXModelWG_TransformConvertor::Convert (const ModelData_Transformation& theTransformation, double theCoefficient, FBXBase_Node& theNode)
{
    double aX = 0.0, aY = 0.0, aZ = 0.0;
    theTransformation.TranslationPart (aX, aY, aZ);
    // With a coefficient of 10, a shift of 250 is written as 25.
    theNode.SetLclTranslation (FBXBase_Vector3 (aX / theCoefficient, aY / theCoefficient, aZ / theCoefficient));

    // The rotation part without the scale; FBX rows are the images of the axes.
    double a[3][3];
    theTransformation.RotationPart (a[0][0], a[0][1], a[0][2], a[1][0], a[1][1], a[1][2], a[2][0], a[2][1], a[2][2]);
    FBXBase_Matrix aRotation;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The indices are swapped to transpose: a[0][1] goes to row 1, column 0.
            aRotation.Set (c, r, a[r][c]);
        }
    }
    theNode.SetLclRotation (aRotation.GetR());
    const double aScale = theTransformation.ScaleFactor();
    theNode.SetLclScaling (FBXBase_Vector3 (aScale, aScale, aScale));
}

} // namespace internal
} // namespace velto
