#include <FBXModelG_TransformationConverter.hxx>

#include <Base_Logger.hxx>
#include <FBXBase_Node.hxx>

#include <cmath>

namespace velto {
namespace internal {

ModelData_Transformation FBXModelG_TransformationConverter::Convert (const FBXBase_Node&  theNode,
                                                                     const ModelData_XYZ& theParentScale,
                                                                     double               theFactor)
{
    typedef FBXBase_Matrix M;
    M aMatrix = theNode.EvaluateLocalTransform() * M::Translation (theNode.GeometricTranslation())
              * M::RotationMatrix (theNode.GeometricRotation(), 0);
    aMatrix.SetS (FBXBase_Vector3 (1.0, 1.0, 1.0));
    const FBXBase_Vector3 aScaling = theNode.LclScaling();
    const int aNegatives = (aScaling[0] < 0.0 ? 1 : 0) + (aScaling[1] < 0.0 ? 1 : 0) + (aScaling[2] < 0.0 ? 1 : 0);
    if (aNegatives == 1 || aNegatives == 2) {
        // A mirror is no rotation: the geometry carries it (the scale is
        // negative), the placement turns by the node's own rotations, its
        // pre-rotation, its rotation in its order, its post-rotation and its
        // geometric rotation, as the whole transform composes them. Two
        // negative components are a half turn that the matrix's rotation
        // holds too: the geometry would turn twice.
        const M aTurn = M::RotationMatrix (theNode.PreRotation(), 0) * M::RotationMatrix (theNode.LclRotation(), theNode.RotationOrder())
                      * M::RotationMatrix (theNode.PostRotation(), 0).Inverse() * M::RotationMatrix (theNode.GeometricRotation(), 0);
        aMatrix = M::Translation (aMatrix.GetT()) * aTurn;
    }
    ModelData_Transformation aPlacement;
    bool                     isFinite = true;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            isFinite = isFinite && std::isfinite (aMatrix.Get (i, j));
        }
    }
    const FBXBase_Vector3 aT = aMatrix.GetT();
    const double          aX = aT[0] * theFactor * theParentScale.X();
    const double          aY = aT[1] * theFactor * theParentScale.Y();
    const double          aZ = aT[2] * theFactor * theParentScale.Z();
    if (!isFinite || !std::isfinite (aX) || !std::isfinite (aY) || !std::isfinite (aZ) || std::abs (aMatrix.Determinant()) < 1e-6) {
        VELTO_LOG_WARNING ("FBX: node \"" << theNode.Name()
                                          << "\" has a placement that is not finite or not invertible; it is placed at its parent's origin");
        return aPlacement;
    }
    // FBX rows are the images of the axes: the placement is the transpose.
    aPlacement.SetRotationPart (aMatrix.Get (0, 0), aMatrix.Get (1, 0), aMatrix.Get (2, 0), aMatrix.Get (0, 1), aMatrix.Get (1, 1),
                                aMatrix.Get (2, 1), aMatrix.Get (0, 2), aMatrix.Get (1, 2), aMatrix.Get (2, 2));
    aPlacement.SetTranslationPart (aX, aY, aZ);
    return aPlacement;
}

} // namespace internal
} // namespace velto
