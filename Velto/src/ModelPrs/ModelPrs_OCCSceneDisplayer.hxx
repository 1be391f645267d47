#ifndef _ModelPrs_OCCSceneDisplayer_HeaderFile
#define _ModelPrs_OCCSceneDisplayer_HeaderFile

#include <ModelPrs_OCCSceneData.hxx>
#include <ModelPrs_OCCSceneDataToDisplay.hxx>

#include <Base_Allocator.hxx>

#include <vector>

namespace velto {

class Base_ProgressStatus;

namespace internal {

class ModelPrs_OCCSceneBackend;
class ModelPrs_OCCSceneNodeDataManager;

//! Builds the presentations of nodes whose geometry is new, in parallel,
//! and hands each to the back-end for display as soon as it is ready.
class VELTO_EXPORT ModelPrs_OCCSceneDisplayer
{
public:
    struct InputData
    {
        ModelPrs_SceneNode       myNode;
        ModelPrs_Geometry        myGeometry;
        ModelPrs_DisplayMode     myDisplayMode;
        ModelPrs_SelectionMode   mySelectionMode;
        ModelData_Appearance     myAppearance;
        ModelData_Transformation myTransformation;
        ModelPrs_VisibilityMode  myVisibilityMode;
    };

    typedef std::vector<InputData, Base_Allocator<InputData> > InputList;

    ModelPrs_OCCSceneDisplayer (ModelPrs_OCCSceneBackend& theBackend, ModelPrs_OCCSceneNodeDataManager& theManager)
        : myBackend (theBackend), myManager (theManager)
    {}

    //! Returns when every input is shown, dropped or cancelled.
    void Run (InputList& theInputs, Base_ProgressStatus& theStatus, bool theParallel);

    //! The display record of one input; null when there is nothing to show.
    ModelPrs_OCCSceneDataToDisplay* Perform (InputData& theInput, Base_ProgressStatus& theStatus);

    void Display (const ModelPrs_OCCSceneDataToDisplay& theData);
    void Display (const ModelPrs_OCCSceneDataList<ModelPrs_OCCSceneDataToDisplay>& theList);

    std::shared_ptr<ModelPrs_SceneNodeData> InitializeNodeData (const ModelPrs_Geometry& theGeometry,
                                                                const ModelData_Appearance& theAppearance,
                                                                const ModelData_Transformation& theTransformation,
                                                                ModelPrs_SceneNode& theNode);

    //! Live items of the pipeline per thread: enough to keep every thread
    //! busy, few enough that finished presentations do not pile up while the
    //! display stage waits for a viewport.
    static size_t TokensPerThread() { return 4; }

private:
    ModelPrs_OCCSceneBackend&         myBackend;
    ModelPrs_OCCSceneNodeDataManager& myManager;
};

} // namespace internal
} // namespace velto

#endif
