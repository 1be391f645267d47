/*
 * Pairs a node's shared presentation data with the transformation to give it. The transformation
 * is a member object rather than a reference, so the constructor's argument need not outlive the
 * record.
 */
#ifndef _ModelPrs_OCCSceneDataToTransform_HeaderFile
#define _ModelPrs_OCCSceneDataToTransform_HeaderFile

#include <ModelPrs_OCCSceneData.hxx>

namespace velto {
namespace internal {

class ModelPrs_OCCSceneDataToTransform : public ModelPrs_OCCSceneData
{
public:
    ModelPrs_OCCSceneDataToTransform (const std::shared_ptr<ModelPrs_SceneNodeData>& theData,
                                      const ModelData_Transformation& theTransformation)
        : ModelPrs_OCCSceneData (theData), myTransformation (theTransformation)
    {}

    const ModelData_Transformation& Transformation() const { return myTransformation; }

private:
    ModelData_Transformation myTransformation;
};

} // namespace internal
} // namespace velto

#endif
