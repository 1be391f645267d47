#ifndef _ModelPrs_SceneSelectionChangesObserver_HeaderFile
#define _ModelPrs_SceneSelectionChangesObserver_HeaderFile

#include <ModelPrs_Scene.hxx>

namespace velto {

class ModelPrs_Selection;

//! Told of the scene's selection after every pick, on the thread of the
//! viewport that picked. The selection passed is the scene's own and changes
//! at the next pick: read it during the call.
class VELTO_EXPORT ModelPrs_SceneSelectionChangesObserver : public ModelPrs_Scene::ChangesObserver
{
public:
    ModelPrs_SceneSelectionChangesObserver();
    ~ModelPrs_SceneSelectionChangesObserver() override;

    virtual void SelectionChanged (const ModelPrs_Selection& theSelection) = 0;

private:
    ModelPrs_SceneSelectionChangesObserver (const ModelPrs_SceneSelectionChangesObserver&)            = delete;
    ModelPrs_SceneSelectionChangesObserver& operator= (const ModelPrs_SceneSelectionChangesObserver&) = delete;
};

} // namespace velto

#endif
