#ifndef _TornavellGui_SceneGraphBrowser_HeaderFile
#define _TornavellGui_SceneGraphBrowser_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <memory>
#include <vector>

namespace velto {

class ModelData_RepresentationSelector;
class TornavellGui_TreeViewAssemblyItem;
class TornavellGui_TreeViewPartItem;
class UZBase_TreeViewModelItem;

//! Turns the product structure below the accepted elements into assembly
//! and part items hung under one parent. Instances get no item: an instance
//! becomes the element of the item made for what it references. Shapes are
//! added per representation later, when that representation is needed.
class VELTO_EXPORT TornavellGui_SceneGraphBrowser : public ModelData_Model::ElementVisitor
{
public:
    explicit TornavellGui_SceneGraphBrowser (UZBase_TreeViewModelItem* theParent);
    ~TornavellGui_SceneGraphBrowser() override;

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

    TornavellGui_TreeViewAssemblyItem* Create (const ModelData_Assembly& theAssembly) const;
    //! Null for a part with neither a B-rep nor a polygonal representation.
    TornavellGui_TreeViewPartItem* Create (const ModelData_Part& thePart) const;

    //! Gives the part item the bodies or polygonal sets of the
    //! representation the rep mode selects.
    static void BuildPartChildren (TornavellGui_TreeViewPartItem*                           thePartItem,
                                   const std::shared_ptr<ModelData_RepresentationSelector>& theRepMode);
    //! The same shape items, new and given to nobody.
    static std::vector<UZBase_TreeViewModelItem*> CreatePartChildren (
        const TornavellGui_TreeViewPartItem* thePartItem, const std::shared_ptr<ModelData_RepresentationSelector>& theRepMode);

private:
    //! The element of a new item: the instance it was reached through, else
    //! the definition itself.
    ModelData_SceneGraphElement ItemElement (const ModelData_SceneGraphElement& theDefinition) const;

private:
    std::vector<UZBase_TreeViewModelItem*>   myItems;
    std::vector<ModelData_SceneGraphElement> myElements;
};

} // namespace velto

#endif
