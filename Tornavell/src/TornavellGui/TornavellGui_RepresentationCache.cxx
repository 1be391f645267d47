#include <TornavellGui_RepresentationCache.hxx>

#include <TornavellGui_SceneGraphBrowser.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelPrs_View3dObject.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>

#include <QDebug>
#include <QMetaObject>
#include <QThread>

#include <functional>

namespace velto {

namespace {

TornavellGui_TreeViewPartItem* TornavellGui_RepresentationCache_Part (const UZBase_TreeViewModel* theModel,
                                                                     const ModelPrs_Displayer::PathType& thePath)
{
    UZBase_TreeViewModelItem* anItem = TornavellGui_TreeViewModelHelper::FindTreeViewModelItemByPath (theModel, thePath);
    if (!anItem) {
        qDebug() << "Error: cannot find item in tree by path";
        return nullptr;
    }
    return dynamic_cast<TornavellGui_TreeViewPartItem*> (anItem);
}

// The part's rows, check states and their propagation are the GUI thread's:
// its walks of the tree and its models read the shown children unlocked.
void TornavellGui_RepresentationCache_Show (UZBase_TreeViewModel*                         theModel,
                                            TornavellGui_TreeViewPartItem*                thePart,
                                            const std::vector<UZBase_TreeViewModelItem*>& theShapes)
{
    // Shown meanwhile (another rep mode made current, or these very shapes
    // through a switch back): the shown list is left as it is.
    if (thePart->NumberOfChildren() != 0) {
        return;
    }
    for (UZBase_TreeViewModelItem* aChild : theShapes) {
        thePart->AddChild (aChild);
        aChild->setState (UZBase_TreeViewModelItem::Loading, true);
        if (theModel) {
            theModel->ConnectItemChanges (aChild);
        }
    }
}

} // namespace

TornavellGui_RepresentationCache::TornavellGui_RepresentationCache (UZBase_TreeViewModel* theModel)
    : myModel (theModel)
{}

TornavellGui_RepresentationCache::~TornavellGui_RepresentationCache() = default;

ModelPrs_DisplayerApplier::ObjectList TornavellGui_RepresentationCache::InteractiveObjects (
    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector, const PathType& thePath) const
{
    ObjectList                     anObjects;
    TornavellGui_TreeViewPartItem* aPart = TornavellGui_RepresentationCache_Part (myModel, thePath);
    if (!aPart) {
        return anObjects;
    }
    for (UZBase_TreeViewModelItem* aChild : aPart->GetSavedChildren (theSelector)) {
        auto* aShape = dynamic_cast<TornavellGui_TreeViewShapeItem*> (aChild);
        anObjects.push_back (aShape ? aShape->GetAISInteractiveObject() : ModelPrs_View3dObject());
    }
    return anObjects;
}

void TornavellGui_RepresentationCache::SaveInteractiveObjects (
    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector, const PathType& thePath,
    const ObjectList& theObjects)
{
    if (theObjects.empty()) {
        return;
    }
    TornavellGui_TreeViewPartItem* aPart = TornavellGui_RepresentationCache_Part (myModel, thePath);
    if (!aPart) {
        return;
    }
    std::vector<UZBase_TreeViewModelItem*> aChildren (aPart->Children().begin(), aPart->Children().end());
    std::vector<UZBase_TreeViewModelItem*> aToShow;
    if (aChildren.empty()) {
        std::vector<UZBase_TreeViewModelItem*> aNew = TornavellGui_SceneGraphBrowser::CreatePartChildren (aPart, theSelector);
        auto* aFirst = aNew.empty() ? nullptr : dynamic_cast<TornavellGui_TreeViewShapeItem*> (aNew.front());
        const ListOfTreeViewModelItems aKept =
            aFirst ? aPart->GetSavedChildren (aFirst->FirstRepMode()) : ListOfTreeViewModelItems();
        if (!aKept.isEmpty()) {
            // An earlier display built them and the GUI thread has not shown
            // them yet.
            qDeleteAll (aNew);
            aChildren.assign (aKept.begin(), aKept.end());
        } else {
            for (UZBase_TreeViewModelItem* aChild : aNew) {
                aPart->SaveChild (aChild);
            }
            aChildren = aNew;
            if (QThread::currentThread() == aPart->thread()) {
                TornavellGui_RepresentationCache_Show (myModel, aPart, aNew);
            } else {
                aToShow = aNew;
            }
        }
    }
    // The objects come in the order of the part's bodies or poly shapes,
    // which is the order the shape items were built in.
    size_t anIndex = 0;
    for (auto anObject = theObjects.begin(); anObject != theObjects.end() && anIndex < aChildren.size();
         ++anObject, ++anIndex) {
        if (anObject->IsNull()) {
            continue;
        }
        if (auto* aShape = dynamic_cast<TornavellGui_TreeViewShapeItem*> (aChildren.at (anIndex))) {
            aShape->SetAISInteractiveObject (*anObject, theSelector);
        }
    }
    if (!aToShow.empty()) {
        // Built here, they live where the tree lives, and are handed over
        // only once this thread is done with them: the GUI thread's showing
        // sets their parent, which giving them their objects reads. The
        // queued call is dropped with the part, which then deletes them; the
        // document's display events come after it.
        for (UZBase_TreeViewModelItem* aChild : aToShow) {
            aChild->moveToThread (aPart->thread());
        }
        UZBase_TreeViewModel* aModel = myModel;
        QMetaObject::invokeMethod (
            aPart, [aModel, aPart, aToShow]() { TornavellGui_RepresentationCache_Show (aModel, aPart, aToShow); },
            Qt::QueuedConnection);
    }
}

void TornavellGui_RepresentationCache::ClearInteractiveObjects (
    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    if (myModel) {
        TornavellGui_TreeViewModelHelper::ForEachPartItem (
            myModel->RootItem(), [&theSelector] (TornavellGui_TreeViewPartItem* thePart) {
                thePart->ClearAISInteractiveObjects (theSelector);
            });
    }
}

void TornavellGui_RepresentationCache::RemoveRepresentation (
    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    if (myModel) {
        TornavellGui_TreeViewModelHelper::ForEachPartItem (
            myModel->RootItem(), [this, &theSelector] (TornavellGui_TreeViewPartItem* thePart) {
                // Views must lose the rows before the shapes die.
                const ListOfTreeViewModelItems aSaved  = thePart->GetSavedChildren (theSelector);
                const bool                     isShown = !aSaved.isEmpty() && thePart->Children() == aSaved;
                if (isShown) {
                    myModel->RemoveChildrenRows (thePart);
                }
                thePart->RemoveRepMode (theSelector);
                if (isShown) {
                    myModel->AddChildrenRows (thePart);
                }
            });
    }
}

} // namespace velto
