/*
 * Pairs a node's shared presentation data with the appearance to give it. The appearance waits in
 * the record and reaches the node data only when the record is applied; building the record
 * changes nothing.
 */
#ifndef _ModelPrs_OCCSceneDataToUpdateAppearance_HeaderFile
#define _ModelPrs_OCCSceneDataToUpdateAppearance_HeaderFile

#include <ModelPrs_OCCSceneData.hxx>

namespace velto {
namespace internal {

class ModelPrs_OCCSceneDataToUpdateAppearance : public ModelPrs_OCCSceneData
{
public:
    ModelPrs_OCCSceneDataToUpdateAppearance (const std::shared_ptr<ModelPrs_SceneNodeData>& theData,
                                             const ModelData_Appearance& theAppearance)
        : ModelPrs_OCCSceneData (theData), myAppearance (theAppearance)
    {}

    const ModelData_Appearance& Appearance() const { return myAppearance; }

private:
    ModelData_Appearance myAppearance;
};

} // namespace internal
} // namespace velto

#endif
