/*
 * Lists the model views of one PMI element and applies the chosen one to the tree, the document
 * and the 3D view. Row 0 stands for all PMI and row n for myViews[n - 1], a shift that rowCount,
 * data and selectView share. SetPMIItem fills the rows from an element whose PMI is computed;
 * setCurrentIndex records the choice on that element and passes it to selectView. For a saved
 * view, the final fit waits until the tree model reports that nothing is loading any more.
 */
#include <TornavellGui_PMIModelViewListView.hxx>

#include <TornavellGui_Document.hxx>
#include <TornavellGui_Helper.hxx>
#include <TornavellGui_PMITreeViewModel.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewModelObjectItem.hxx>
#include <TornavellGui_TreeViewPMIGraphicalItem.hxx>
#include <TornavellGui_TreeViewPMIModelObjectItem.hxx>

#include <ModelData_PMICamera.hxx>
#include <ModelData_PMITable.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <QVector3D>

#include <cmath>
#include <unordered_set>

namespace velto {

TornavellGui_PMIModelViewListView::TornavellGui_PMIModelViewListView (TornavellGui_PMITreeViewModel* theModel)
    : QAbstractListModel (theModel),
      myItem (nullptr),
      myModel (theModel),
      myCurrentIndex (-1)
{}

TornavellGui_PMIModelViewListView::~TornavellGui_PMIModelViewListView()
{
    disconnect (myFitConnection);
}

int TornavellGui_PMIModelViewListView::rowCount (const QModelIndex& theParent) const
{
    return theParent.isValid() ? 0 : static_cast<int> (myViews.size()) + 1;
}

QHash<int, QByteArray> TornavellGui_PMIModelViewListView::roleNames() const
{
    return { { NameRole, "name" } };
}

QVariant TornavellGui_PMIModelViewListView::data (const QModelIndex& theIndex, int theRole) const
{
    if (theRole != NameRole) {
        return QVariant();
    }
    if (!theIndex.isValid() || !myItem) {
        return QString();
    }
    if (theIndex.row() == 0) {
        // This text depends on the element's state and not on myViews, which is why SetPMIItem
        // ends with a data change that covers row 0.
        return myItem->HasPMIProviders() ? tr ("Loading...") : tr ("All");
    }
    const size_t aView = static_cast<size_t> (theIndex.row() - 1);
    return aView < myViews.size() ? TornavellGui_Helper::ToQString (myViews[aView].Name()) : QString();
}

// Passing the same element again does nothing, even if its PMI was read meanwhile; the tree
// model's customEvent passes null first to force a refill.
void TornavellGui_PMIModelViewListView::SetPMIItem (TornavellGui_TreeViewPMIModelObjectItem* theItem)
{
    if (theItem == myItem) {
        return;
    }
    myItem = theItem;
    if (!myViews.empty()) {
        // Row 0 stays. With three views rowCount is 4 and rows 1 to 3 go, so the count has to be
        // taken before the views are cleared.
        beginRemoveRows (QModelIndex(), 1, rowCount() - 1);
        myViews.clear();
        endRemoveRows();
    }
    if (theItem && theItem->GetComputingState() == TornavellGui_TreeViewPMIModelObjectItem::Computed) {
        const ModelData_PMITable aTable = theItem->GetReferenceOrSGE().PMI();
        if (!aTable.IsNull()) {
            for (ModelData_PMITable::SavedViewIterator anIt (aTable); anIt.HasNext();) {
                const ModelData_PMISavedView& aView = anIt.Next();
                // The count before the insertion is the new row's number: the first view goes in
                // at row 1.
                beginInsertRows (QModelIndex(), rowCount(), rowCount());
                myViews.push_back (aView);
                endInsertRows();
            }
        }
    }
    // The choice is kept on the element, so coming back to it restores the row without applying
    // the view again.
    myCurrentIndex = theItem ? theItem->CurrentModelView() : -1;
    Q_EMIT currentIndexChanged();
    Q_EMIT dataChanged (index (0), index (rowCount() - 1), { NameRole });
}

void TornavellGui_PMIModelViewListView::setCurrentIndex (int theRow)
{
    if (!myItem || theRow == myCurrentIndex) {
        return;
    }
    myCurrentIndex = theRow;
    myItem->SetCurrentModelView (theRow);
    Q_EMIT currentIndexChanged();
    // -1 stands for no choice: it is recorded, but the scene stays as it is.
    if (theRow == -1) {
        return;
    }
    if (myItem->GetComputingState() == TornavellGui_TreeViewPMIModelObjectItem::NotComputed) {
        // Shown once read; the reading starts when the box gets the focus.
        myItem->SetComputingState (TornavellGui_TreeViewPMIModelObjectItem::Requested);
        return;
    }
    selectView (theRow);
}

void TornavellGui_PMIModelViewListView::selectView (int theIndex)
{
    // With three views 0 to 3 are accepted, 3 being the last saved view.
    if (!myItem || theIndex < 0 || theIndex > static_cast<int> (myViews.size())) {
        return;
    }
    // While PMI is still to be read the box goes back to no choice. The element keeps the row that
    // setCurrentIndex recorded, and SetPMIItem brings it back later.
    if (myItem->HasPMIProviders()) {
        myCurrentIndex = -1;
        Q_EMIT currentIndexChanged();
        return;
    }
    TornavellGui_Document* aDocument = myModel->Document();
    UZQuickOcc_View3d*     aView     = aDocument ? aDocument->View3d() : nullptr;
    // Elements are matched by the address of their implementation, so two handles to one element
    // count as the same.
    std::unordered_set<const void*> anElements;
    if (theIndex == 0) {
        const ModelData_PMITable aTable = myItem->GetReferenceOrSGE().PMI();
        for (ModelData_PMITable::PMIDataIterator anIt (aTable); anIt.HasNext();) {
            const ModelData_PMIGraphicalElement anElement = anIt.Next().GraphicalElement();
            if (!anElement.IsNull()) {
                anElements.insert (anElement.Impl());
            }
        }
    } else {
        const ModelData_PMISavedView& aSaved = myViews[static_cast<size_t> (theIndex - 1)];
        for (ModelData_PMISavedView::GraphicalElementIterator anIt (aSaved); anIt.HasNext();) {
            anElements.insert (anIt.Next().Impl());
        }
        // The saved camera is given in the element's own coordinates; the placement moves it to
        // where the element stands in the scene.
        const gp_Trsf             aPlacement = myItem->Placement().Transformation();
        const ModelData_PMICamera aCamera    = aSaved.Camera();
        const gp_Pnt              anEye      = gp_Pnt (aCamera.Location()).Transformed (aPlacement);
        const gp_Pnt              aTarget    = gp_Pnt (aCamera.TargetPoint()).Transformed (aPlacement);
        const gp_Dir              anUp       = gp_Dir (aCamera.UpDirection()).Transformed (aPlacement);
        // Without a usable up direction the camera stays put, but the items are still switched and
        // the fit still follows.
        if (aView && !std::isnan (anUp.X()) && !std::isnan (anUp.Y()) && !std::isnan (anUp.Z())) {
            aView->ChangeCameraView (QVector3D (float (anEye.X()), float (anEye.Y()), float (anEye.Z())),
                                     QVector3D (float (aTarget.X()), float (aTarget.Y()), float (aTarget.Z())),
                                     QVector3D (float (anUp.X()), float (anUp.Y()), float (anUp.Z())));
        }
        // The fit waits until the items asked for below are shown.
        disconnect (myFitConnection);
        // Connected before the states change below, and cut at its first run with nothing loading,
        // so that later loading does not move the camera. Dropping the earlier connection first
        // leaves one fit, for the last saved view chosen.
        myFitConnection = connect (myModel, &TornavellGui_PMITreeViewModel::pmiDisplayingChanged, this,
                                   [this, aView]() {
                                       if (myModel->pmiDisplaying()) {
                                           return;
                                       }
                                       disconnect (myFitConnection);
                                       if (aView) {
                                           aView->fitAll (true);
                                       }
                                   }, Qt::DirectConnection);
    }
    int aChanged = 0;
    TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (myModel->RootItem(), [&] (TornavellGui_TreeViewPMIGraphicalItem* theItem) {
        const ModelData_PMIGraphicalElement        anElement = theItem->PMIData().GraphicalElement();
        // A wanted item that is already Checked goes back to Loading and counts as changed; one
        // already Loading is left alone.
        const UZBase_TreeViewModelItem::ItemStates aState    = !anElement.IsNull() && anElements.count (anElement.Impl())
                                                                    ? UZBase_TreeViewModelItem::Loading
                                                                    : UZBase_TreeViewModelItem::Unchecked;
        if (aState != theItem->state()) {
            ++aChanged;
            theItem->setState (aState, true);
            Q_EMIT myModel->stateChangedByModelView (theItem);
        }
    });
    if (aDocument) {
        // The element alone stays in view.
        aDocument->HideTreeItem (aDocument->TreeModel()->RootItem());
        if (myItem->StructureItem() && myItem->StructureItem()->state() == UZBase_TreeViewModelItem::Unchecked) {
            aDocument->DisplayTreeItem (myItem->StructureItem(), false);
        }
        // Roots also returns elements outside the visible tree, which the pass over the root item
        // above does not reach.
        for (TornavellGui_TreeViewPMIModelObjectItem* aRoot : myModel->Roots()) {
            if (aRoot->StructureItem() == myItem->StructureItem()) {
                continue;
            }
            TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (aRoot, [aDocument] (TornavellGui_TreeViewPMIGraphicalItem* theItem) {
                if (theItem->state() == UZBase_TreeViewModelItem::Loading || theItem->state() == UZBase_TreeViewModelItem::Checked) {
                    aDocument->HidePMITreeItem (theItem);
                }
            });
        }
    }
    // With no state changed, no recount of loading items follows from here and the wait might not
    // end, so the fit is done at once.
    if (aChanged == 0) {
        disconnect (myFitConnection);
        if (aView) {
            aView->fitAll (true);
        }
    }
}

} // namespace velto
