/*
 * Keeps the saved measurements and the one current item in step with each other and with the 3D
 * view. A pick enters through onSelectionChanged(), which either opens the saved measurement whose
 * dimension was hit or hands the shape to the current item. From there saveItem() adds a new row,
 * while updateItem() and cancelItem() close an edit through FinishItem(). The current item's
 * Link() and myCurrentIndex together tell which row is being edited, so the order in which they
 * change matters. Saved items are owned here; the view is not, and may be null.
 */
#include <TornavellGui_MeasurementManager.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_Helper.hxx>
#include <TornavellGui_MeasurementCurrentItem.hxx>
#include <TornavellGui_MeasurementOwner.hxx>
#include <TornavellGui_MeasurementSavedItem.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>

#include <ModelPrs_View3dObjectImpl.hxx>
#include <TornavellLib_Settings.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <AIS_InteractiveObject.hxx>

namespace velto {

// A null document is accepted and leaves the view null, which is why the methods below test myView
// before using it. The units start from the application settings, already converted to the strings
// that the setters compare against.
TornavellGui_MeasurementManager::TornavellGui_MeasurementManager (TornavellGui_Document* theDocument)
    : QAbstractListModel (theDocument),
      myDocument (theDocument),
      myView (theDocument ? theDocument->View3d() : nullptr),
      myIsEnabled (false),
      myLengthUnits (TornavellGui_Helper::ConvertLengthUnitsToString (TornavellLib_Settings::Instance()->lengthUnitsMeasure)),
      myAngleUnits (TornavellGui_Helper::ConvertAngleUnitsToString (TornavellLib_Settings::Instance()->angleUnitsMeasure)),
      myCurrentItem (nullptr),
      myCurrentIndex (-1),
      myFontSize (10),
      mySavedSelectionMode (0),
      mySavedHighlight (false)
{
    // Created in the body, once the other members have their values, because the item receives
    // this manager while it is still under construction.
    myCurrentItem = new TornavellGui_MeasurementCurrentItem (this);
}

TornavellGui_MeasurementManager::~TornavellGui_MeasurementManager()
{
    // The view may have been destroyed first; the QPointer is then null and there is nothing to
    // restore.
    if (myView) {
        myView->RemoveFilters();
        // While disabled, the remembered mode and highlighting are the initial 0 and false or left
        // from an earlier session, so they must not be written to the view.
        if (myIsEnabled) {
            ResetSelectionMode();
            ResetHighlightEnabled();
        }
    }
    qDeleteAll (mySavedItems);
    mySavedItems.clear();
}

UZQuickOcc_View3d* TornavellGui_MeasurementManager::View() const
{
    return myView.data();
}

bool TornavellGui_MeasurementManager::IsHidden() const
{
    // myCurrentItem is null until the constructor has finished creating it, hence the test.
    return myCurrentItem && myCurrentItem->IsHidden();
}

QObject* TornavellGui_MeasurementManager::currentItemObject() const
{
    return myCurrentItem;
}

void TornavellGui_MeasurementManager::setEnabled (bool theIsEnabled)
{
    // Besides saving work, this protects the remembered view state: enabling twice would record
    // the mode used for measuring as the one to give back.
    if (theIsEnabled == myIsEnabled) {
        return;
    }
    myIsEnabled = theIsEnabled;
    if (myView) {
        myView->UnSelectAll();
        if (theIsEnabled) {
            if (myDocument) {
                myDocument->SetHighlightEnabled();
            }
            // Recorded before the current item is enabled below, so that a mode it sets for
            // picking is not taken for the user's own.
            mySavedSelectionMode = myView->GetGlobalSelectionMode();
            mySavedHighlight     = myView->highlightEnabled();
        } else {
            // A measurement not saved leaves the view with the panel, as it
            // leaves it for another kind: nothing in sight tells it apart
            // from a saved one, which the panel would list.
            if (!myCurrentItem->Link() && !myCurrentItem->Presentation().IsNull()) {
                myCurrentItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Undefined);
            }
            ResetSelectionMode();
            ResetHighlightEnabled();
        }
    }
    myCurrentItem->SetEnabled (theIsEnabled);
    Q_EMIT enabledChanged();
}

void TornavellGui_MeasurementManager::ResetSelectionMode() const
{
    if (myView) {
        myView->SetGlobalSelectionMode (mySavedSelectionMode, false);
    }
}

void TornavellGui_MeasurementManager::ResetHighlightEnabled() const
{
    if (myView) {
        myView->setHighlightEnabled (mySavedHighlight);
    }
}

void TornavellGui_MeasurementManager::TellUnsavedDropped() const
{
    TornavellGui_Application* anApp = TornavellGui_Application::Instance();
    if (anApp && anApp->NotificationManager()) {
        anApp->NotificationManager()->pushNotification (TornavellGui_Notification::info (
            tr ("Measurements"), tr ("The measurement that was not saved is dropped."), QString()));
    }
}

// Routes each picked object by the owner attached to its dimension. An object with a measurement
// owner is never treated as a shape to measure, even when that owner has no item.
void TornavellGui_MeasurementManager::onSelectionChanged (const SelectionType& theSelection)
{
    for (const auto& anEntry : theSelection) {
        const ModelPrs_View3dObject& anObject = anEntry.first;
        if (anObject.IsNull()) {
            continue;
        }
        Handle (TornavellGui_MeasurementOwner) anOwner =
            Handle (TornavellGui_MeasurementOwner)::DownCast (anObject.Impl()->Object()->GetOwner());
        if (!anOwner.IsNull()) {
            // A pick on a saved measurement's dimension.
            if (anOwner->Item()) {
                // The pointer is only searched for in the list, not followed. An item that is no
                // longer there gives -1, which means no row.
                setCurrentIndex (mySavedItems.indexOf (anOwner->Item()));
            }
            continue;
        }
        // Only the first shape picked on an object is used; an object picked without any shape is
        // ignored.
        if (!anEntry.second.empty()) {
            myCurrentItem->AppendShape (anEntry.second.front(), anObject);
        }
    }
}

// Switches the edited row: an open edit is cancelled first, then the new row is loaded. Going from
// row 2 to row 0 with a linked item passes through -1, because cancelItem() reaches FinishItem(),
// which calls back here; listeners therefore see currentIndexChanged() for -1 and then for 0.
void TornavellGui_MeasurementManager::setCurrentIndex (int theIndex)
{
    if (theIndex == myCurrentIndex) {
        return;
    }
    // The nested call ends only because Clear() in FinishItem() comes first and has to leave
    // Link() null; with the link still set, cancelItem() and this method would call each other
    // without end.
    if (myCurrentItem->Link()) {
        cancelItem();
    }
    myCurrentIndex = theIndex;
    loadItem (theIndex);
    Q_EMIT currentIndexChanged();
}

// Puts a saved measurement into the current item without touching myCurrentIndex;
// setCurrentIndex() does that before calling. An index out of range, such as -1, or the item
// already linked changes nothing.
void TornavellGui_MeasurementManager::loadItem (int theIndex)
{
    if (theIndex < 0 || theIndex >= mySavedItems.size() || mySavedItems.at (theIndex) == myCurrentItem->Link()) {
        return;
    }
    TornavellGui_MeasurementSavedItem*    anItem   = mySavedItems.at (theIndex);
    const ModelPrs_View3dDimensionObject& aCurrent = myCurrentItem->Presentation();
    if (!aCurrent.IsNull() && myView) {
        // With a link, the dimension on screen belongs to a saved row and only loses its
        // selection.
        if (myCurrentItem->Link()) {
            myView->UnSelect (aCurrent, UZQuickOcc_View3d::ShapeList());
        } else {
            // A measurement not saved is dropped, and told.
            myView->Remove (aCurrent);
            TellUnsavedDropped();
        }
    }
    myCurrentItem->Load (anItem);
    if (!anItem->Presentation().IsNull()) {
        // A row that was unticked has to be shown to be edited, and the panel is told so that its
        // tick follows. This comes before Select(), so the dimension is in the view when it is
        // selected.
        anItem->setDisplayed (true);
        Q_EMIT dataChanged (index (theIndex), index (theIndex), { IsDisplayedRole });
        if (myView) {
            myView->Select (anItem->Presentation(), UZQuickOcc_View3d::ShapeList(), true);
        }
    }
    // Comes after Load(), so the mode and highlighting remembered by setEnabled() prevail over
    // anything loading has set.
    ResetSelectionMode();
    ResetHighlightEnabled();
    Q_EMIT currentItemChanged();
}

// The new item is taken from the current one before Clear() empties it, and the list owns it from
// then on. It goes in at row 0, which keeps the newest first.
void TornavellGui_MeasurementManager::saveItem()
{
    TornavellGui_MeasurementSavedItem* anItem = myCurrentItem->CreateSavedItem();
    beginInsertRows (QModelIndex(), 0, 0);
    mySavedItems.prepend (anItem);
    endInsertRows();
    // For example, with row 2 being edited, the same measurement is at row 3 after the insertion.
    // The member is changed directly, since setCurrentIndex() would cancel and load.
    if (myCurrentIndex >= 0) {
        // The row being edited moved down with the new one.
        ++myCurrentIndex;
        Q_EMIT currentIndexChanged();
    }
    if (myView) {
        myView->UnSelectAll();
    }
    myCurrentItem->Clear();
    // The next measurement starts with the same kind; the mode is read from the saved item, so it
    // does not depend on what Clear() leaves.
    myCurrentItem->setMeasurementMode (static_cast<TornavellGui_MeasurementCurrentItem::MeasurementMode> (anItem->Mode()));
    Q_EMIT currentItemChanged();
}

// Replaces the edited row in place with a new item built from the current one, so the row number
// and the row count stay the same.
void TornavellGui_MeasurementManager::updateItem()
{
    const int aRow = myCurrentIndex;
    if (aRow < 0 || aRow >= mySavedItems.size()) {
        return;
    }
    TornavellGui_MeasurementSavedItem* anOld = mySavedItems.at (aRow);
    // If the edit kept the same presentation, the new item shares it and it must stay in the view;
    // only one that has been superseded is removed.
    if (myView && !anOld->Presentation().IsNull() && anOld->Presentation() != myCurrentItem->Presentation()) {
        myView->Remove (anOld->Presentation());
    }
    mySavedItems[aRow] = myCurrentItem->CreateSavedItem();
    // The link points to anOld, which is deleted next. Dropping it also makes setCurrentIndex() in
    // FinishItem() skip cancelItem(), which would read the old item.
    myCurrentItem->SetLink (nullptr);
    delete anOld;
    Q_EMIT dataChanged (index (aRow), index (aRow));
    FinishItem();
}

// Abandons what is being measured. A dimension that is the linked item's own is only unselected,
// whereas one made during the edit is removed and the saved one is displayed again.
void TornavellGui_MeasurementManager::cancelItem()
{
    const ModelPrs_View3dDimensionObject  aCurrent = myCurrentItem->Presentation();
    TornavellGui_MeasurementSavedItem*    aLink    = myCurrentItem->Link();
    if (myView) {
        if (!aCurrent.IsNull()) {
            if (aLink && aCurrent == aLink->Presentation()) {
                myView->UnSelect (aCurrent, UZQuickOcc_View3d::ShapeList());
            } else {
                myView->Remove (aCurrent);
            }
        }
        if (aLink && !aLink->Presentation().IsNull()) {
            myView->Display (aLink->Presentation(), 0, 0);
        }
    }
    FinishItem();
}

void TornavellGui_MeasurementManager::FinishItem()
{
    // Must precede setCurrentIndex(), which calls cancelItem(), and so this method again, for as
    // long as the item has a link.
    myCurrentItem->Clear();
    if (myCurrentIndex != -1) {
        setCurrentIndex (-1);
    }
    if (myView) {
        myView->UnSelectAll();
        myView->setHighlightEnabled (false);
    }
    Q_EMIT currentItemChanged();
}

void TornavellGui_MeasurementManager::removeItem (int theIndex)
{
    if (theIndex < 0 || theIndex >= mySavedItems.size()) {
        return;
    }
    TornavellGui_MeasurementSavedItem*    anItem   = mySavedItems.at (theIndex);
    const ModelPrs_View3dDimensionObject& aCurrent = myCurrentItem->Presentation();
    if (anItem == myCurrentItem->Link() && !aCurrent.IsNull()) {
        // What is on screen stays as a measurement not saved.
        if (myView) {
            myView->UnSelect (aCurrent, UZQuickOcc_View3d::ShapeList());
        }
        // Without the link, setCurrentIndex() below does not cancel the edit, so the dimension
        // survives the deletion of its row.
        myCurrentItem->SetLink (nullptr);
    } else if (anItem->isDisplayed() && !anItem->Presentation().IsNull() && myView) {
        myView->Remove (anItem->Presentation());
    }
    // Done while the row still exists; afterwards the same index would denote the next
    // measurement.
    if (theIndex == myCurrentIndex) {
        setCurrentIndex (-1);
    }
    beginRemoveRows (QModelIndex(), theIndex, theIndex);
    mySavedItems.removeAt (theIndex);
    endRemoveRows();
    // For example, when row 3 is being edited and row 1 is removed, the edited measurement is now
    // row 2.
    if (myCurrentIndex > theIndex) {
        // The row being edited moved up.
        --myCurrentIndex;
        Q_EMIT currentIndexChanged();
    }
    delete anItem;
}

// Only the tick can be changed, and the role has to be given explicitly because the default
// Qt::EditRole is refused. A measurement without a dimension has nothing to show, so its tick
// cannot be set.
bool TornavellGui_MeasurementManager::setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
    if (!theIndex.isValid() || theIndex.row() >= mySavedItems.size() || theRole != IsDisplayedRole) {
        return false;
    }
    TornavellGui_MeasurementSavedItem* anItem = mySavedItems.at (theIndex.row());
    if (anItem->Presentation().IsNull()) {
        return false;
    }
    anItem->setDisplayed (theValue.toBool());
    Q_EMIT dataChanged (theIndex, theIndex, { IsDisplayedRole });
    return true;
}

// Goes to the view directly instead of through setDisplayed(), so the ticks keep their values and
// showing again brings back just the ticked dimensions.
void TornavellGui_MeasurementManager::setHidden (bool theIsHidden)
{
    for (TornavellGui_MeasurementSavedItem* anItem : mySavedItems) {
        if (anItem->Presentation().IsNull() || !anItem->isDisplayed() || !myView) {
            continue;
        }
        if (theIsHidden) {
            myView->Erase (anItem->Presentation());
        } else {
            myView->Display (anItem->Presentation(), 0, 0);
        }
    }
    myCurrentItem->SetHidden (theIsHidden);
}

void TornavellGui_MeasurementManager::DisplayItems()
{
    UZQuickOcc_View3d::ObjectList anObjects;
    for (const TornavellGui_MeasurementSavedItem* anItem : mySavedItems) {
        if (anItem->isDisplayed() && !anItem->Presentation().IsNull()) {
            anObjects.push_back (anItem->Presentation());
        }
    }
    if (!myCurrentItem->Presentation().IsNull()) {
        anObjects.push_back (myCurrentItem->Presentation());
    }
    if (!anObjects.empty() && myView) {
        myView->Display (anObjects, 0, 0);
    }
}

void TornavellGui_MeasurementManager::updateFontSize (int theFontSize)
{
    if (theFontSize == myFontSize) {
        return;
    }
    myFontSize = theFontSize;
    myCurrentItem->setSizeOfDimensionShape (theFontSize);
    for (TornavellGui_MeasurementSavedItem* anItem : mySavedItems) {
        anItem->setSizeOfDimensionShape (theFontSize);
    }
    if (myIsEnabled) {
        // Saved items take their dimension out of the view when resized, so the ticked ones have
        // to be displayed again here.
        DisplayItems();
    }
    Q_EMIT fontSizeChanged();
}

void TornavellGui_MeasurementManager::setLengthUnits (const QString& theUnits)
{
    if (theUnits == myLengthUnits) {
        return;
    }
    myLengthUnits = theUnits;
    // Passed on in every mode, angle modes included, whereas the unit of the result below changes
    // only if the result is a length.
    myCurrentItem->UpdateShapeUnits (theUnits);
    if (!TornavellGui_MeasurementCurrentItem::IsAngleMode (myCurrentItem->measurementMode())) {
        myCurrentItem->UpdateUnits (theUnits);
    }
    for (TornavellGui_MeasurementSavedItem* anItem : mySavedItems) {
        // UpdateUnits() of an item reads the string according to its mode, so an angle measurement
        // must not be given a length unit.
        if (!TornavellGui_MeasurementCurrentItem::IsAngleMode (anItem->Mode())) {
            anItem->UpdateUnits (theUnits);
        }
    }
    Q_EMIT unitsChanged();
}

void TornavellGui_MeasurementManager::setAngleUnits (const QString& theUnits)
{
    if (theUnits == myAngleUnits) {
        return;
    }
    myAngleUnits = theUnits;
    if (TornavellGui_MeasurementCurrentItem::IsAngleMode (myCurrentItem->measurementMode())) {
        myCurrentItem->UpdateUnits (theUnits);
    }
    for (TornavellGui_MeasurementSavedItem* anItem : mySavedItems) {
        if (TornavellGui_MeasurementCurrentItem::IsAngleMode (anItem->Mode())) {
            anItem->UpdateUnits (theUnits);
        }
    }
    Q_EMIT unitsChanged();
}

void TornavellGui_MeasurementManager::UpdateUnits()
{
    const std::shared_ptr<TornavellLib_Settings>& aSettings = TornavellLib_Settings::Instance();
    setAngleUnits (TornavellGui_Helper::ConvertAngleUnitsToString (aSettings->angleUnitsMeasure));
    setLengthUnits (TornavellGui_Helper::ConvertLengthUnitsToString (aSettings->lengthUnitsMeasure));
    // Emitted even when both setters returned early, so bindings are refreshed on every call and
    // may see the signal up to three times.
    Q_EMIT unitsChanged();
}

int TornavellGui_MeasurementManager::rowCount (const QModelIndex& theParent) const
{
    // The list is flat: a valid parent is one of its rows, and rows have no children.
    return theParent.isValid() ? 0 : mySavedItems.size();
}

QVariant TornavellGui_MeasurementManager::data (const QModelIndex& theIndex, int theRole) const
{
    if (!theIndex.isValid() || theIndex.row() >= mySavedItems.size()) {
        return QVariant();
    }
    const TornavellGui_MeasurementSavedItem* anItem = mySavedItems.at (theIndex.row());
    switch (theRole) {
        case LabelRole: return anItem->Label();
        case IsDisplayedRole: return anItem->isDisplayed();
        case IsDisplayableRole: return anItem->isDisplayable();
        case IconPathRole: {
            const char* aWord = nullptr;
            switch (anItem->Mode()) {
                case TornavellGui_MeasurementCurrentItem::Coordinates: aWord = "coord"; break;
                case TornavellGui_MeasurementCurrentItem::Length: aWord = "length"; break;
                case TornavellGui_MeasurementCurrentItem::Distance: aWord = "distance"; break;
                case TornavellGui_MeasurementCurrentItem::Radius: aWord = "radius"; break;
                case TornavellGui_MeasurementCurrentItem::Diameter: aWord = "diameter"; break;
                case TornavellGui_MeasurementCurrentItem::AngleBetweenPlanes: aWord = "anglebetweenplanes"; break;
                case TornavellGui_MeasurementCurrentItem::Angle3Vertex: aWord = "3vertexangle"; break;
                // Reached for Undefined; it returns before the path is built, so aWord is never
                // null there. Angle3Vertex, for instance, gives a name ending in
                // "icon-measurements-3vertexangle".
                default: return QVariant();
            }
            return QStringLiteral ("image://imageprovider/icon-measurements-%1").arg (QLatin1String (aWord));
        }
        default: return QVariant();
    }
}

QHash<int, QByteArray> TornavellGui_MeasurementManager::roleNames() const
{
    return { { LabelRole, "label" }, { IsDisplayedRole, "isDisplayed" }, { IsDisplayableRole, "isDisplayable" }, { IconPathRole, "iconPath" } };
}

} // namespace velto
