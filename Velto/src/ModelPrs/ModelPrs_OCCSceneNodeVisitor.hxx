#ifndef _ModelPrs_OCCSceneNodeVisitor_HeaderFile
#define _ModelPrs_OCCSceneNodeVisitor_HeaderFile

#include <ModelPrs_OCCSceneDataToDisplay.hxx>
#include <ModelPrs_OCCSceneDataToErase.hxx>
#include <ModelPrs_OCCSceneDataToTransform.hxx>
#include <ModelPrs_OCCSceneDataToUpdateAppearance.hxx>
#include <ModelPrs_OCCSceneDisplayer.hxx>
#include <ModelPrs_SceneNodeAttributesCombiner.hxx>
#include <ModelPrs_SceneNodeVisitor.hxx>

#include <NCollection_StdAllocator.hxx>

#include <deque>

namespace velto {
namespace internal {

class ModelPrs_OCCSceneNodeDataManager;

//! Walks a scene's tree at an update and sorts what changed since the last
//! one into removal, erasure, transformation, appearance and display records
//! and into inputs of the display pipeline. Walk it with removed nodes.
class VELTO_EXPORT ModelPrs_OCCSceneNodeVisitor : public ModelPrs_SceneNodeVisitor
{
public:
    template <typename T>
    using List = ModelPrs_OCCSceneDataList<T>;

    explicit ModelPrs_OCCSceneNodeVisitor (ModelPrs_OCCSceneNodeDataManager& theManager) : myManager (theManager) {}

    bool VisitEnter (const ModelPrs_SceneNode& theNode) override;
    void VisitLeave (const ModelPrs_SceneNode& theNode) override;

    //! The change code of a node from its own change marks.
    static int NodeState (const ModelPrs_SceneNode& theNode);

    ModelPrs_OCCSceneDisplayer::InputList           myInputs;
    List<ModelPrs_OCCSceneDataToDisplay>            myToDisplay;
    List<ModelPrs_OCCSceneDataToErase>              myToErase;
    List<ModelPrs_OCCSceneData>                     myToRemove;
    List<ModelPrs_OCCSceneDataToTransform>          myToTransform;
    List<ModelPrs_OCCSceneDataToUpdateAppearance>   myToUpdateAppearance;

private:
    ModelPrs_Geometry VisitAttributes (const ModelPrs_SceneNode& theNode);
    void              UpdateDataCollections (const ModelPrs_SceneNode& theNode);
    //! The codes of the node and all its ancestors, or-ed.
    int               PathFlags() const { return myChanges.empty() ? 0 : myChanges.back().second; }

private:
    ModelPrs_SceneNodeAttributesCombiner           myCombiner;
    // One entry per node of the current path, the current node's last: its
    // own change code and the or of the codes on the path to it.
    std::deque<std::pair<int, int>, NCollection_StdAllocator<std::pair<int, int> > > myChanges;
    ModelPrs_OCCSceneNodeDataManager&              myManager;
};

} // namespace internal
} // namespace velto

#endif
