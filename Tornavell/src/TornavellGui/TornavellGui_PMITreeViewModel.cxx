/*
 * Keeps a PMI tree for each structure item that has PMI and shows the trees of the selected ones.
 * myRoots owns the roots and flags the shown ones; the visible root only borrows them, so they are
 * taken out of it and not deleted. setPMISelection moves roots in and out, and hands the model
 * view list its element. Reading goes from setActive through FlushPMIProviders to a task; a
 * PMIComputedEvent then makes customEvent replace the placeholder by the real rows. State changes
 * lead to RecountDisplaying, on which the model view list waits for its fit.
 */
#include <TornavellGui_PMITreeViewModel.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_ComputePMITask.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_PMIModelViewListView.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewModelObjectItem.hxx>
#include <TornavellGui_TreeViewPMICategoryItem.hxx>
#include <TornavellGui_TreeViewPMIGraphicalItem.hxx>
#include <TornavellGui_TreeViewPMIModelObjectItem.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PMIDataImpl.hxx>
#include <ModelData_PMITable.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>

namespace velto {

TornavellGui_PMITreeViewModel::TornavellGui_PMITreeViewModel (TornavellGui_Document* theDocument)
    : UZBase_TreeViewModel (theDocument),
      myDocument (theDocument),
      myModelViews (nullptr),
      myIsDisplaying (false),
      myIsEnabled (true)
{
    myModelViews = new TornavellGui_PMIModelViewListView (this);
}

TornavellGui_PMITreeViewModel::~TornavellGui_PMITreeViewModel()
{
    // Takes the borrowed roots out of the visible root while the map and the base model still
    // exist.
    Clear();
}

QHash<int, QByteArray> TornavellGui_PMITreeViewModel::roleNames() const
{
    QHash<int, QByteArray> aNames = UZBase_TreeViewModel::roleNames();
    aNames.insert (ItemTypeRole, "itemType");
    return aNames;
}

QVariant TornavellGui_PMITreeViewModel::data (const QModelIndex& theIndex, int theRole) const
{
    UZBase_TreeViewModelItem* anItem = theIndex.isValid() ? Item (theIndex) : nullptr;
    if (!anItem) {
        return QVariant();
    }
    if (theRole != ItemTypeRole) {
        return UZBase_TreeViewModel::data (theIndex, theRole);
    }
    const int aType = anItem->TypeId();
    if (aType == TornavellGui_TreeViewPMIModelObjectItem::GetTypeId()) {
        return int (PMIModelObject);
    }
    if (aType == TornavellGui_TreeViewPMICategoryItem::GetTypeId()) {
        return int (PMICategory);
    }
    if (aType == TornavellGui_TreeViewPMIGraphicalItem::GetTypeId()) {
        return int (PMIGraphicalItem);
    }
    // The placeholder made by CreateLocalPMITree for PMI still to be read ends up here.
    return int (PMIUndefined);
}

bool TornavellGui_PMITreeViewModel::currentSelectionHasPMI() const
{
    return RootItem()->NumberOfChildren() > 0;
}

void TornavellGui_PMITreeViewModel::setEnabled (bool theIsEnabled)
{
    if (theIsEnabled == myIsEnabled) {
        return;
    }
    myIsEnabled = theIsEnabled;
    Q_EMIT enabledChanged();
}

QObject* TornavellGui_PMITreeViewModel::modelViewsObject() const
{
    return myModelViews;
}

// Registers roots without showing them. The new ones join the visible root for a moment to get
// their parent link, then the former children are put back: with two shown and three added it
// holds five, then none, then two again.
void TornavellGui_PMITreeViewModel::AddRootItems (const QVector<RootPtr>& theRoots)
{
    UZBase_TreeViewModelRootItem*  aRoot    = RootItem();
    const ListOfTreeViewModelItems aVisible = aRoot->Children();
    for (const RootPtr& aPMIRoot : theRoots) {
        // The parent link of every root points at the visible root, shown or
        // not.
        aRoot->AddChild (aPMIRoot.get());
        // A second root for the same structure item is not stored; the first one keeps its place
        // and its shown flag.
        if (!myRoots.contains (aPMIRoot->StructureItem())) {
            myRoots.insert (aPMIRoot->StructureItem(), qMakePair (aPMIRoot, false));
        }
    }
    aRoot->TakeChildren();
    if (!aVisible.isEmpty()) {
        aRoot->AddChildren (aVisible);
    }
    Q_EMIT modelHasPMIChanged();
}

// Finds hidden roots as well as shown ones; null when the item has no registered root.
TornavellGui_TreeViewPMIModelObjectItem* TornavellGui_PMITreeViewModel::RootOf (TornavellGui_TreeViewModelObjectItem* theItem) const
{
    const auto aFound = myRoots.constFind (theItem);
    return aFound == myRoots.constEnd() ? nullptr : aFound->first.get();
}

std::list<TornavellGui_TreeViewPMIModelObjectItem*> TornavellGui_PMITreeViewModel::Roots() const
{
    std::list<TornavellGui_TreeViewPMIModelObjectItem*> aRoots;
    for (const auto& anEntry : myRoots) {
        aRoots.push_back (anEntry.first.get());
    }
    return aRoots;
}

// Selects or unselects in the 3D view the shapes that the PMI under theItem refers to. Each
// graphical item leads to its associated shapes, then through its root to the structure item,
// whose shape items hold the presentations to act on.
void TornavellGui_PMITreeViewModel::SelectAttachedShapes (UZBase_TreeViewModelItem* theItem, bool theIsSelect) const
{
    UZQuickOcc_View3d* aView = myDocument ? myDocument->View3d() : nullptr;
    if (!aView) {
        return;
    }
    TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (theItem, [aView, theIsSelect] (TornavellGui_TreeViewPMIGraphicalItem* theGraphical) {
        // Tested first because the implementation is dereferenced just below.
        if (theGraphical->PMIData().IsNull()) {
            return;
        }
        const auto& anAttached =
            internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIDataImpl> (theGraphical->PMIData())->AssociatedShapes();
        TornavellGui_TreeViewPMIModelObjectItem* aRoot = theGraphical->ObjectParent();
        if (anAttached.empty() || !aRoot || !aRoot->StructureItem()) {
            return;
        }
        const UZQuickOcc_View3d::ShapeList aShapes (anAttached.begin(), anAttached.end());
        TornavellGui_TreeViewModelHelper::ForEachShapeItem (aRoot->StructureItem(), [&] (TornavellGui_TreeViewShapeItem* theShape) {
            const ModelPrs_View3dObject anObject = theShape->GetAISInteractiveObject();
            // A shape item that is not displayed has nothing to highlight, so it is passed over
            // for selecting and unselecting alike.
            if (anObject.IsNull() || theShape->state() != UZBase_TreeViewModelItem::Checked) {
                return;
            }
            if (theIsSelect) {
                aView->Select (anObject, aShapes, false);
            } else {
                aView->UnSelect (anObject, aShapes);
            }
        });
    });
}

// Takes a root out of the visible tree but leaves it alive in myRoots. Its whole subtree leaves
// the selection list first, since these items live on and would otherwise still be listed as
// selected. The caller resets the model around this call and clears the shown flag.
void TornavellGui_PMITreeViewModel::HideRoot (TornavellGui_TreeViewPMIModelObjectItem* theRoot)
{
    SelectAttachedShapes (theRoot, false);
    std::function<void (UZBase_TreeViewModelItem*)> aForget = [&] (UZBase_TreeViewModelItem* theItem) {
        SelectionList().remove (theItem);
        for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
            aForget (aChild);
        }
    };
    aForget (theRoot);
    DisconnectItemChanges (theRoot);
    RootItem()->TakeChild (theRoot);
}

// Makes the shown roots match the selected structure items, then selects thePMIItems. With A and B
// shown and B and C selected, C is added, A is hidden and B is left as it was. Null entries are
// skipped in thePMIItems, but theItems must hold none.
void TornavellGui_PMITreeViewModel::setPMISelection (const std::list<UZBase_TreeViewModelItem*>& theItems,
                                                     const std::list<UZBase_TreeViewModelItem*>& thePMIItems)
{
    beginResetModel();
    QSet<UZBase_TreeViewModelItem*> aSelected;
    for (UZBase_TreeViewModelItem* anItem : theItems) {
        aSelected.insert (anItem);
        if (anItem->TypeId() != TornavellGui_TreeViewModelObjectItem::GetTypeId()
            && anItem->TypeId() != TornavellGui_TreeViewPartItem::GetTypeId()) {
            continue;
        }
        auto* anObject = static_cast<TornavellGui_TreeViewModelObjectItem*> (anItem);
        auto  anEntry  = myRoots.find (anObject);
        // The flag keeps a root that is already shown from being added and connected a second
        // time.
        if (!anObject->HasPMITable() || anEntry == myRoots.end() || anEntry->second) {
            continue;
        }
        RootItem()->AddChild (anEntry->first.get());
        ConnectItemChanges (anEntry->first.get());
        anEntry->second = true;
    }
    // A copy, because HideRoot takes children out of the visible root while the loop runs.
    const ListOfTreeViewModelItems aShown = RootItem()->Children();
    for (UZBase_TreeViewModelItem* aChild : aShown) {
        auto* aRoot = dynamic_cast<TornavellGui_TreeViewPMIModelObjectItem*> (aChild);
        if (!aRoot || aSelected.contains (aRoot->StructureItem())) {
            continue;
        }
        HideRoot (aRoot);
        auto anEntry = myRoots.find (aRoot->StructureItem());
        if (anEntry != myRoots.end()) {
            anEntry->second = false;
        }
    }
    endResetModel();
    // Done after the reset has ended, so that views hear of the selection when the new rows are
    // already in place.
    deselectAll();
    for (UZBase_TreeViewModelItem* anItem : thePMIItems) {
        if (!anItem) {
            continue;
        }
        if (anItem->Model() == this) {
            anItem->setSelected (true);
        } else {
            // An item that does not report this model is entered in the selection list by hand, so
            // that the list holds it too.
            SelectionList().push_front (anItem);
            anItem->setSelected (true);
        }
        SelectAttachedShapes (anItem, true);
    }
    Q_EMIT currentSelectionHasPMIChanged();
    // The model view box serves one element: with no root shown, or with two or more, the list
    // gets null.
    myModelViews->SetPMIItem (RootItem()->NumberOfChildren() == 1
                                  ? dynamic_cast<TornavellGui_TreeViewPMIModelObjectItem*> (RootItem()->GetChild (0))
                                  : nullptr);
}

void TornavellGui_PMITreeViewModel::deselectAll()
{
    // A copy, so that the loop does not depend on what setSelected does to the list.
    const std::list<UZBase_TreeViewModelItem*> aSelected = Selection();
    for (UZBase_TreeViewModelItem* anItem : aSelected) {
        anItem->setSelected (false);
        SelectAttachedShapes (anItem, false);
    }
    SelectionList().clear();
    Q_EMIT clearSelection();
}

// Acts on root rows only. A root whose PMI is computed gets its rows refreshed; in any other state
// its reading is started. Requested does not prove that a task exists, since the model view list
// sets it without starting one.
void TornavellGui_PMITreeViewModel::setActive (bool theActive, QModelIndex theIndex)
{
    if (!theActive || !theIndex.isValid()) {
        return;
    }
    auto* aRoot = dynamic_cast<TornavellGui_TreeViewPMIModelObjectItem*> (Item (theIndex));
    if (!aRoot) {
        return;
    }
    if (aRoot->GetComputingState() == TornavellGui_TreeViewPMIModelObjectItem::Computed) {
        // The rows change after the caller has returned to the event loop. The root may be
        // destroyed before then, which the guarded pointer detects.
        QPointer<TornavellGui_TreeViewPMIModelObjectItem> aGuard (aRoot);
        QTimer::singleShot (0, this, [this, aGuard]() {
            if (aGuard) {
                Update (aGuard.data());
            }
        });
    } else {
        FlushPMIProviders (aRoot);
    }
}

void TornavellGui_PMITreeViewModel::setCurrentPMIItemActive()
{
    setActive (true, GetModelIndex (myModelViews->PMIItem()));
}

void TornavellGui_PMITreeViewModel::FlushPMIProviders (TornavellGui_TreeViewPMIModelObjectItem* theRoot)
{
    if (!theRoot) {
        return;
    }
    theRoot->SetComputingState (TornavellGui_TreeViewPMIModelObjectItem::Requested);
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    if (anApp && anApp->TaskManager()) {
        anApp->TaskManager()->Append (std::make_shared<TornavellGui_ComputePMITask> (myDocument, theRoot));
    }
}

// Replaces the placeholder by the real rows. It acts only if the single child is the placeholder
// and no providers are left, so a second call finds category items and does nothing.
void TornavellGui_PMITreeViewModel::Update (TornavellGui_TreeViewPMIModelObjectItem* theRoot)
{
    if (!theRoot || theRoot->NumberOfChildren() != 1
        || theRoot->GetChild (0)->TypeId() != TornavellGui_TreeViewPMIItem::GetTypeId() || theRoot->HasPMIProviders()) {
        return;
    }
    // The placeholder's row goes, then the new rows come in once they are
    // built: views never see rows that are not announced.
    const bool isShown = GetModelIndex (theRoot).isValid();
    if (isShown) {
        RemoveChildrenRows (theRoot);
    } else {
        // A hidden root has no rows to announce, but its item connections still have to be renewed
        // around the change of children.
        DisconnectItemChanges (theRoot);
    }
    theRoot->DeleteChildren();
    TornavellGui_PMITreeViewModelHelper::CreateLocalPMITree (theRoot);
    if (isShown) {
        AddChildrenRows (theRoot);
    } else {
        ConnectItemChanges (theRoot);
    }
}

void TornavellGui_PMITreeViewModel::customEvent (QEvent* theEvent)
{
    if (theEvent->type() != PMIComputedEvent::TheType) {
        return;
    }
    TornavellGui_TreeViewPMIModelObjectItem* aRoot = static_cast<PMIComputedEvent*> (theEvent)->myItem;
    if (!aRoot) {
        return;
    }
    // Set before the list is refilled below, because SetPMIItem lists the saved views only of a
    // computed element.
    aRoot->SetComputingState (TornavellGui_TreeViewPMIModelObjectItem::Computed);
    Update (aRoot);
    // SetPMIItem ignores the element it already has, so null goes first to make it read the views
    // anew.
    myModelViews->SetPMIItem (nullptr);
    myModelViews->SetPMIItem (aRoot);
    if (aRoot->state() == UZBase_TreeViewModelItem::Loading && myDocument) {
        // Checked while its PMI was being read.
        myDocument->DisplayPMITreeItem (aRoot, false);
    }
}

void TornavellGui_PMITreeViewModel::onItemStateChanged (UZBase_TreeViewModelItem* theItem)
{
    UZBase_TreeViewModel::onItemStateChanged (theItem);
    // Counting waits for the event loop, so a loop over many items finishes first. In selectView
    // an item may turn Unchecked before the first one turns Loading; a count at that point would
    // find nothing loading and trigger the fit too early.
    QTimer::singleShot (0, this, [this]() { RecountDisplaying(); });
}

// Loading is counted among the visible roots' items only. The signal goes out even when the value
// is the same as before: a listener waiting for the end of loading must hear of a count that finds
// none.
void TornavellGui_PMITreeViewModel::RecountDisplaying()
{
    myIsDisplaying = false;
    TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (RootItem(), [this] (TornavellGui_TreeViewPMIGraphicalItem* theItem) {
        myIsDisplaying = myIsDisplaying || theItem->state() == UZBase_TreeViewModelItem::Loading;
    });
    Q_EMIT pmiDisplayingChanged();
}

void TornavellGui_PMITreeViewModel::Clear()
{
    // The roots belong to the map, not to the visible root.
    beginResetModel();
    for (UZBase_TreeViewModelItem* aChild : RootItem()->Children()) {
        DisconnectItemChanges (aChild);
    }
    RootItem()->TakeChildren();
    endResetModel();
    // Runs when the visible root is already empty, so the base class does not meet the roots; the
    // map gives them up last.
    UZBase_TreeViewModel::Clear();
    myRoots.clear();
}

// Walks the structure depth first and makes a root for each object item with a PMI table, parents
// before their children. Items without PMI are still searched below. The roots are not registered
// here, which is the work of AddRootItems; a null item gives an empty list.
QVector<TornavellGui_PMITreeViewModel::RootPtr> TornavellGui_PMITreeViewModelHelper::CreatePMIRoots (UZBase_TreeViewModelItem* theItem)
{
    QVector<TornavellGui_PMITreeViewModel::RootPtr>  aRoots;
    std::function<void (UZBase_TreeViewModelItem*)> aWalk = [&] (UZBase_TreeViewModelItem* theNode) {
        auto* anObject = dynamic_cast<TornavellGui_TreeViewModelObjectItem*> (theNode);
        if (anObject && !anObject->GetReferenceOrSGE().PMI().IsNull()) {
            auto aRoot = std::make_shared<TornavellGui_TreeViewPMIModelObjectItem> (anObject);
            CreateLocalPMITree (aRoot.get());
            aRoots.push_back (aRoot);
        }
        for (UZBase_TreeViewModelItem* aChild : theNode->Children()) {
            aWalk (aChild);
        }
    };
    if (theItem) {
        aWalk (theItem);
    }
    return aRoots;
}

// Builds the rows under a root: nothing without a table, one placeholder while providers are left,
// else one category per PMI type with its items. Update calls it again once the PMI is read, after
// deleting the old children.
void TornavellGui_PMITreeViewModelHelper::CreateLocalPMITree (TornavellGui_TreeViewPMIModelObjectItem* theRoot)
{
    const ModelData_PMITable aTable = theRoot->GetReferenceOrSGE().PMI();
    if (aTable.IsNull()) {
        return;
    }
    if (theRoot->HasPMIProviders()) {
        // This one child is what Update looks for before it rebuilds the rows.
        theRoot->AddChild (new TornavellGui_TreeViewPMIItem());
        return;
    }
    std::map<int, TornavellGui_TreeViewPMICategoryItem*> aCategories;
    for (ModelData_PMITable::PMIDataIterator anIt (aTable); anIt.HasNext();) {
        const ModelData_PMIData& aData = anIt.Next();
        if (aData.IsNull()) {
            continue;
        }
        // A reference into the map: a new slot starts as null, and the assignment below fills it.
        // Types 5, 2, 5 give two categories, 5 with two items and then 2, since rows follow first
        // appearance and not the map's order.
        TornavellGui_TreeViewPMICategoryItem*& aCategory = aCategories[aData.Type()];
        if (!aCategory) {
            aCategory = new TornavellGui_TreeViewPMICategoryItem (aData.Type());
            theRoot->AddChild (aCategory);
        }
        aCategory->AddChild (new TornavellGui_TreeViewPMIGraphicalItem (aData));
    }
}

} // namespace velto
