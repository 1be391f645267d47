#ifndef _ModelPrs_OCCSceneNodeDataManager_HeaderFile
#define _ModelPrs_OCCSceneNodeDataManager_HeaderFile

#include <ModelPrs_OCCSceneNodeDataCache.hxx>
#include <ModelPrs_OCCSceneNodeDataFactory.hxx>

namespace velto {
namespace internal {

//! Gives nodes their kernel data: one master object per geometry and
//! appearance, built on the first request, and a placed copy per node.
class VELTO_EXPORT ModelPrs_OCCSceneNodeDataManager
{
public:
    //! The node (when not null) gets the copy as its data and as the owner
    //! of its object.
    std::shared_ptr<ModelPrs_SceneNodeData> Create (const ModelPrs_Geometry& theGeometry,
                                                    const ModelData_Appearance& theAppearance,
                                                    const ModelData_Transformation& theTransformation,
                                                    ModelPrs_SceneNode& theNode);

    //! Re-keys data whose appearance changes (call before applying it).
    void Update (const std::shared_ptr<ModelPrs_SceneNodeData>& theData, const ModelData_Appearance& theAppearance);

    //! Gives back the copy of data whose geometry changed.
    void Invalidate (const std::shared_ptr<ModelPrs_SceneNodeData>& theData);

    void Remove (const std::shared_ptr<ModelPrs_SceneNodeData>& theData);

    const ModelPrs_OCCSceneNodeDataCache& Cache() const { return myCache; }

private:
    ModelPrs_OCCSceneNodeDataCache   myCache;
    ModelPrs_OCCSceneNodeDataFactory myFactory;
};

} // namespace internal
} // namespace velto

#endif
