/*
 * Offers stateless walks and tests over the structure tree, which pick out item kinds by comparing
 * type ids before casting. BuildAncestors turns an item's position into a path of scene elements,
 * and FindTreeViewModelItemByPath follows such a path back down to an item. Both must agree on the
 * path layout, in which an instance takes two places: itself and then its reference.
 */
#include <TornavellGui_TreeViewModelHelper.hxx>

#include <TornavellGui_TreeViewModelObjectItem.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewPMIGraphicalItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelData_Instance.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>

namespace velto {

namespace {

bool TreeHelperIsInstance (const ModelData_SceneGraphElement& theElement)
{
    return !theElement.IsNull() && theElement.TypeId() == ModelData_Instance::GetTypeId();
}

// Model-object, assembly and part items; identity of the element object.
const TornavellGui_TreeViewModelObjectItem* TreeHelperMatch (const UZBase_TreeViewModelItem*     theItem,
                                                             const ModelData_SceneGraphElement& theElement)
{
    // The id test must precede the cast, since the tree also holds items without an element, such
    // as file items. Assembly items pass because they inherit the model-object id.
    if (!theItem
        || (theItem->TypeId() != TornavellGui_TreeViewModelObjectItem::GetTypeId()
            && theItem->TypeId() != TornavellGui_TreeViewPartItem::GetTypeId())) {
        return nullptr;
    }
    const auto* anObject = static_cast<const TornavellGui_TreeViewModelObjectItem*> (theItem);
    return anObject->Element() == theElement ? anObject : nullptr;
}

} // namespace

bool TornavellGui_TreeViewModelHelper::FilterVisibleOnly (UZBase_TreeViewModelItem* theItem)
{
    const UZBase_TreeViewModelItem::ItemStates aState = theItem->state();
    // Partially checked items pass, so a walk using this test can still reach the visible children
    // of a partly hidden assembly.
    return aState == UZBase_TreeViewModelItem::Checked || aState == UZBase_TreeViewModelItem::PartiallyChecked
        || aState == UZBase_TreeViewModelItem::Loading;
}

bool TornavellGui_TreeViewModelHelper::FilterPartVisibleOnly (TornavellGui_TreeViewPartItem* theItem)
{
    const UZBase_TreeViewModelItem::ItemStates aState = theItem->state();
    // A partially checked part passes FilterVisibleOnly but fails here. A loading one passes both,
    // before its final state is known.
    return aState == UZBase_TreeViewModelItem::Checked || aState == UZBase_TreeViewModelItem::Loading;
}

bool TornavellGui_TreeViewModelHelper::FilterShapeVisibleOnly (TornavellGui_TreeViewShapeItem* theItem)
{
    const UZBase_TreeViewModelItem::ItemStates aState = theItem->state();
    return aState == UZBase_TreeViewModelItem::Checked || aState == UZBase_TreeViewModelItem::Loading;
}

bool TornavellGui_TreeViewModelHelper::FilterGraphicalPMIVisibleOnly (TornavellGui_TreeViewPMIGraphicalItem* theItem)
{
    const UZBase_TreeViewModelItem::ItemStates aState = theItem->state();
    return aState == UZBase_TreeViewModelItem::Checked || aState == UZBase_TreeViewModelItem::Loading;
}

bool TornavellGui_TreeViewModelHelper::FilterAll (UZBase_TreeViewModelItem*)
{
    // Accepts anything, null included, as the argument is never looked at.
    return true;
}

void TornavellGui_TreeViewModelHelper::ForEachShapeItem (UZBase_TreeViewModelItem*                                    theItem,
                                                         const std::function<void (TornavellGui_TreeViewShapeItem*)>& theVisit)
{
    if (!theItem) {
        return;
    }
    if (theItem->TypeId() == TornavellGui_TreeViewShapeItem::GetTypeId()) {
        // If the cast fails despite the matching id, the item is not visited and the walk goes on
        // into its children.
        if (auto* aShape = dynamic_cast<TornavellGui_TreeViewShapeItem*> (theItem)) {
            theVisit (aShape);
            return;
        }
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        ForEachShapeItem (aChild, theVisit);
    }
}

bool TornavellGui_TreeViewModelHelper::IsParent (const UZBase_TreeViewModelItem* theParent,
                                                 const UZBase_TreeViewModelItem* theItem)
{
    // An item is not its own parent, and null on either side gives false.
    if (!theParent || !theItem || theParent == theItem) {
        return false;
    }
    // Climbing from the item costs at most its depth, whereas searching down from theParent could
    // touch the whole subtree. For file, assembly, part, the file is found as the part's ancestor
    // on the second step.
    for (const UZBase_TreeViewModelItem* anItem = theItem->Parent(); anItem; anItem = anItem->Parent()) {
        if (anItem == theParent) {
            return true;
        }
    }
    return false;
}

bool TornavellGui_TreeViewModelHelper::IsRelated (const UZBase_TreeViewModelItem* theA, const UZBase_TreeViewModelItem* theB)
{
    // Needed because two null pointers would otherwise compare equal and count as related.
    if (!theA || !theB) {
        return false;
    }
    return theA == theB || IsParent (theA, theB) || IsParent (theB, theA);
}

void TornavellGui_TreeViewModelHelper::ForEachPartItem (UZBase_TreeViewModelItem*                                   theItem,
                                                        const std::function<void (TornavellGui_TreeViewPartItem*)>& theVisit)
{
    if (!theItem) {
        return;
    }
    if (theItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
        // Returning after the visit keeps the bodies and other items under a part out of the walk.
        theVisit (static_cast<TornavellGui_TreeViewPartItem*> (theItem));
        return;
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        ForEachPartItem (aChild, theVisit);
    }
}

void TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (
    UZBase_TreeViewModelItem*                                           theItem,
    const std::function<void (TornavellGui_TreeViewPMIGraphicalItem*)>& theVisit)
{
    if (!theItem) {
        return;
    }
    if (theItem->TypeId() == TornavellGui_TreeViewPMIGraphicalItem::GetTypeId()) {
        theVisit (static_cast<TornavellGui_TreeViewPMIGraphicalItem*> (theItem));
        return;
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        ApplyToAllPMIGraphicalItems (aChild, theVisit);
    }
}

TornavellGui_TreeViewModelHelper::PathType TornavellGui_TreeViewModelHelper::BuildAncestors (
    const UZBase_TreeViewModelItem* theItem)
{
    PathType aPath;
    if (!theItem) {
        return aPath;
    }
    // The walk ends at the first ancestor with another type id, usually the file item, so the path
    // starts at the topmost model object. An item whose direct parent has a different id, such as
    // a part, gets an empty path.
    for (const UZBase_TreeViewModelItem* anItem = theItem->Parent();
         anItem && anItem->TypeId() == TornavellGui_TreeViewModelObjectItem::GetTypeId();
         anItem = anItem->Parent()) {
        const ModelData_SceneGraphElement& anElement =
            static_cast<const TornavellGui_TreeViewModelObjectItem*> (anItem)->Element();
        if (TreeHelperIsInstance (anElement)) {
            const ModelData_SceneGraphElement aReference = static_cast<const ModelData_Instance&> (anElement).Reference();
            if (!aReference.IsNull()) {
                aPath.insert (aPath.begin(), aReference);
            }
        }
        aPath.insert (aPath.begin(), anElement);
    }
    return aPath;
}

UZBase_TreeViewModelItem* TornavellGui_TreeViewModelHelper::FindTreeViewModelItemByPath (const UZBase_TreeViewModel* theModel,
                                                                                         const PathType&             thePath)
{
    if (!theModel || thePath.empty() || !theModel->RootItem()) {
        return nullptr;
    }
    const TornavellGui_TreeViewModelObjectItem* aCurrent = nullptr;
    for (const UZBase_TreeViewModelItem* aFile : theModel->RootItem()->Children()) {
        for (const UZBase_TreeViewModelItem* aRoot : aFile->Children()) {
            // The first match in file order wins. If two files hold the same root element, the
            // later one is not tried, even when the rest of the path fails under the first.
            if ((aCurrent = TreeHelperMatch (aRoot, thePath.front())) != nullptr) {
                break;
            }
        }
        if (aCurrent) {
            break;
        }
    }
    if (!aCurrent) {
        return nullptr;
    }
    // Elements after instances are their references: skipped, never compared.
    size_t aPosition = TreeHelperIsInstance (thePath.front()) ? 2 : 1;
    while (aPosition < thePath.size()) {
        const TornavellGui_TreeViewModelObjectItem* aNext = nullptr;
        for (const UZBase_TreeViewModelItem* aChild : aCurrent->Children()) {
            if ((aNext = TreeHelperMatch (aChild, thePath[aPosition])) != nullptr) {
                break;
            }
        }
        // There is no backtracking: a step without a matching child ends the search.
        if (!aNext) {
            return nullptr;
        }
        aCurrent = aNext;
        aPosition += TreeHelperIsInstance (aNext->Element()) ? 2 : 1;
    }
    return aPosition == thePath.size() ? const_cast<TornavellGui_TreeViewModelObjectItem*> (aCurrent) : nullptr;
}

} // namespace velto
