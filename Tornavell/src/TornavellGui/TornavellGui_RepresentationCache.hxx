#ifndef _TornavellGui_RepresentationCache_HeaderFile
#define _TornavellGui_RepresentationCache_HeaderFile

#include <ModelPrs_DisplayerApplier.hxx>

namespace velto {

class UZBase_TreeViewModel;

//! Keeps the display objects of each part occurrence on the shape items of
//! the structure tree, one per shape and rep mode, so that showing a part
//! again, or in a rep mode shown before, builds nothing.
class VELTO_EXPORT TornavellGui_RepresentationCache : public ModelPrs_DisplayerApplier::RepresentationCache
{
public:
    typedef ModelPrs_DisplayerApplier::ObjectList ObjectList;
    typedef ModelPrs_DisplayerApplier::PathType   PathType;

    explicit TornavellGui_RepresentationCache (UZBase_TreeViewModel* theModel);
    ~TornavellGui_RepresentationCache() override;

    //! One object per shape of the rep mode (null where none was built yet);
    //! empty when the path leads to no part item.
    ObjectList InteractiveObjects (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                   const PathType& thePath) const override;

    //! Attaches the objects to the part's shapes by position, building the
    //! shapes of the rep mode first when the part has none yet.
    void SaveInteractiveObjects (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                 const PathType& thePath,
                                 const ObjectList& theObjects) override;

    //! The next display of the rep mode builds its objects again.
    void ClearInteractiveObjects (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);
    //! Every part forgets the rep mode.
    void RemoveRepresentation (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);

private:
    UZBase_TreeViewModel* myModel;
};

} // namespace velto

#endif
