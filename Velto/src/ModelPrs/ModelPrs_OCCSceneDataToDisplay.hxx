/*
 * Asks the back-end to show one node: three modes, for display, selection and visibility, travel
 * with the node data held by the base. The modes are fixed at construction, since there are no
 * setters. Copying a record copies the modes but shares the node data, so records can be put into
 * lists by value cheaply.
 */
#ifndef _ModelPrs_OCCSceneDataToDisplay_HeaderFile
#define _ModelPrs_OCCSceneDataToDisplay_HeaderFile

#include <ModelPrs_OCCSceneData.hxx>

namespace velto {
namespace internal {

class ModelPrs_OCCSceneDataToDisplay : public ModelPrs_OCCSceneData
{
public:
    ModelPrs_OCCSceneDataToDisplay (const std::shared_ptr<ModelPrs_SceneNodeData>& theData,
                                    ModelPrs_DisplayMode theDisplayMode,
                                    ModelPrs_SelectionMode theSelectionMode,
                                    ModelPrs_VisibilityMode theVisibilityMode)
        : ModelPrs_OCCSceneData (theData),
          myDisplayMode (theDisplayMode),
          mySelectionMode (theSelectionMode),
          myVisibilityMode (theVisibilityMode)
    {}

    ModelPrs_DisplayMode    DisplayMode() const { return myDisplayMode; }
    ModelPrs_SelectionMode  SelectionMode() const { return mySelectionMode; }
    ModelPrs_VisibilityMode VisibilityMode() const { return myVisibilityMode; }

private:
    ModelPrs_DisplayMode    myDisplayMode;
    ModelPrs_SelectionMode  mySelectionMode;
    ModelPrs_VisibilityMode myVisibilityMode;
};

} // namespace internal
} // namespace velto

#endif
