#ifndef _TornavellGui_TreeViewModelObjectItem_HeaderFile
#define _TornavellGui_TreeViewModelObjectItem_HeaderFile

#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>

#include <ModelData_SceneGraphElement.hxx>

namespace velto {

//! A structure-tree item standing for a scene-graph element (an assembly,
//! a part, or an instance of one).
class VELTO_EXPORT TornavellGui_TreeViewModelObjectItem : public TornavellGui_TreeViewPropertyProvidedItem
{
    Q_OBJECT

public:
    explicit TornavellGui_TreeViewModelObjectItem (const ModelData_SceneGraphElement& theElement,
                                                   QObject*                           theParent = nullptr);
    ~TornavellGui_TreeViewModelObjectItem() override;

    //! 888888
    static int GetTypeId();
    int        TypeId() const override;

    const ModelData_SceneGraphElement& Element() const { return myElement; }
    //! The referenced element of an instance, else the element itself: the
    //! same for every item of one part or assembly definition.
    ModelData_SceneGraphElement GetReferenceOrSGE() const;

private:
    ModelData_SceneGraphElement myElement;
};

} // namespace velto

#endif
