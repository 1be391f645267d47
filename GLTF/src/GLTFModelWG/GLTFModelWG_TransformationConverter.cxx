#include <GLTFModelWG_TransformationConverter.hxx>

#include <GLTFBase_Document.hxx>

#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace velto {
namespace internal {

void GLTFModelWG_TransformationConverter::Convert (const ModelData_Transformation& theTransformation, GLTFBase_Node& theNode,
                                                   double theScale)
{
    double aX = 0., aY = 0., aZ = 0.;
    theTransformation.TranslationPart (aX, aY, aZ);
    theNode.myTranslation = { { static_cast<float> (aX / theScale), static_cast<float> (aY / theScale),
                                static_cast<float> (aZ / theScale) } };

    // The kernel's quaternion of the rotation part is (axis sin(a/2),
    // cos(a/2)), the glTF order x, y, z, w; normalised in single precision,
    // as readers check unit length on the floats.
    const gp_Quaternion aQuaternion = static_cast<const gp_Trsf&> (theTransformation).GetRotation();
    double              aQ[4]       = { aQuaternion.X(), aQuaternion.Y(), aQuaternion.Z(), aQuaternion.W() };
    const double        aNorm       = std::sqrt (aQ[0] * aQ[0] + aQ[1] * aQ[1] + aQ[2] * aQ[2] + aQ[3] * aQ[3]);
    if (aNorm > 0.) {
        for (double& aValue : aQ) {
            aValue /= aNorm;
        }
    } else {
        aQ[0] = aQ[1] = aQ[2] = 0.;
        aQ[3] = 1.;
    }
    theNode.myRotation = { { static_cast<float> (aQ[0]), static_cast<float> (aQ[1]), static_cast<float> (aQ[2]),
                             static_cast<float> (aQ[3]) } };

    const float aScale = static_cast<float> (theTransformation.ScaleFactor());
    theNode.myScale    = { { aScale, aScale, aScale } };
}

} // namespace internal
} // namespace velto
