#ifndef _TornavellGui_TreeViewModelHelper_HeaderFile
#define _TornavellGui_TreeViewModelHelper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <functional>
#include <vector>

namespace velto {

class TornavellGui_TreeViewPartItem;
class TornavellGui_TreeViewPMIGraphicalItem;
class TornavellGui_TreeViewShapeItem;
class UZBase_TreeViewModel;
class UZBase_TreeViewModelItem;

//! Walks and tests over the structure tree shared by the document and its
//! tasks. Tasks call them from worker threads only while the tree is stable.
class VELTO_EXPORT TornavellGui_TreeViewModelHelper
{
public:
    //! From the top of the model down; every instance is followed by the
    //! element it references.
    typedef std::vector<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement>> PathType;

    //! Checked, partially checked or loading.
    static bool FilterVisibleOnly (UZBase_TreeViewModelItem* theItem);
    //! Checked or loading: a partially shown part is not drawn as a whole.
    static bool FilterPartVisibleOnly (TornavellGui_TreeViewPartItem* theItem);
    static bool FilterShapeVisibleOnly (TornavellGui_TreeViewShapeItem* theItem);
    static bool FilterGraphicalPMIVisibleOnly (TornavellGui_TreeViewPMIGraphicalItem* theItem);
    static bool FilterAll (UZBase_TreeViewModelItem* theItem);

    //! theParent is a strict ancestor of theItem.
    static bool IsParent (const UZBase_TreeViewModelItem* theParent, const UZBase_TreeViewModelItem* theItem);
    //! The same item, or one is an ancestor of the other.
    static bool IsRelated (const UZBase_TreeViewModelItem* theA, const UZBase_TreeViewModelItem* theB);

    //! Visits the shape items below an item (itself included) depth first;
    //! shape items are not descended into.
    static void ForEachShapeItem (UZBase_TreeViewModelItem*                                    theItem,
                                  const std::function<void (TornavellGui_TreeViewShapeItem*)>& theVisit);

    //! Visits the part items below an item (itself included) depth first;
    //! part items are not descended into.
    static void ForEachPartItem (UZBase_TreeViewModelItem*                                   theItem,
                                 const std::function<void (TornavellGui_TreeViewPartItem*)>& theVisit);

    //! Visits the PMI graphical items below an item (itself included) depth
    //! first.
    static void ApplyToAllPMIGraphicalItems (UZBase_TreeViewModelItem*                                           theItem,
                                             const std::function<void (TornavellGui_TreeViewPMIGraphicalItem*)>& theVisit);

    //! The path of the item's model-object ancestors, without the item.
    static PathType BuildAncestors (const UZBase_TreeViewModelItem* theItem);

    //! The item at the end of the path, searched from the files' roots in
    //! file order; null when the path leads nowhere.
    static UZBase_TreeViewModelItem* FindTreeViewModelItemByPath (const UZBase_TreeViewModel* theModel,
                                                                  const PathType&             thePath);
};

} // namespace velto

#endif
