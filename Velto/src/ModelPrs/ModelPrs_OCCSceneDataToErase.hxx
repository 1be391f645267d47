/*
 * Pairs a node's shared presentation data with the visibility mode that goes with its removal from
 * view. IsNull of the base looks at the node data alone, whatever the mode.
 */
#ifndef _ModelPrs_OCCSceneDataToErase_HeaderFile
#define _ModelPrs_OCCSceneDataToErase_HeaderFile

#include <ModelPrs_OCCSceneData.hxx>

namespace velto {
namespace internal {

class ModelPrs_OCCSceneDataToErase : public ModelPrs_OCCSceneData
{
public:
    ModelPrs_OCCSceneDataToErase (const std::shared_ptr<ModelPrs_SceneNodeData>& theData, ModelPrs_VisibilityMode theMode)
        : ModelPrs_OCCSceneData (theData), myVisibilityMode (theMode)
    {}

    ModelPrs_VisibilityMode VisibilityMode() const { return myVisibilityMode; }

private:
    ModelPrs_VisibilityMode myVisibilityMode;
};

} // namespace internal
} // namespace velto

#endif
