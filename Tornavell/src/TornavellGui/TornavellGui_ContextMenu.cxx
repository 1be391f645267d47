/*
 * Answers which pop-up menu entries apply, by reading the tree model's selection and item states
 * at each query, and carries the entries out on the tree, the document and the 3D view. A right
 * click comes in through onContextMenuRequired: with a selection the menu opens at once, otherwise
 * a click in the view is turned into a tap and onSelectionChanged opens the menu at the stored
 * position. Hiding and isolating set item states directly and announce each with stateChangedByUI,
 * while showing goes through the document. The queries need no document and then give a fixed
 * answer.
 */
#include <TornavellGui_ContextMenu.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_PropertiesManager.hxx>
#include <TornavellGui_TreeViewModelObjectItem.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>
#include <TornavellGui_TreeViewSubshapeItem.hxx>
#include <TornavellGui_TreeViewTempSubshapeItem.hxx>

#include <TornavellLib_Settings.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <QSet>

#include <functional>

namespace velto {

namespace {

// Compares type ids instead of casting, so a derived class with an id of its own would not count
// as a subshape.
bool TornavellGui_ContextMenu_IsSubshape (const UZBase_TreeViewModelItem* theItem)
{
    return theItem->TypeId() == TornavellGui_TreeViewSubshapeItem::GetTypeId()
        || theItem->TypeId() == TornavellGui_TreeViewTempSubshapeItem::GetTypeId();
}

//! Every item below the item (it included), parents first.
void TornavellGui_ContextMenu_Walk (UZBase_TreeViewModelItem* theItem, const std::function<void (UZBase_TreeViewModelItem*)>& theDo)
{
    // The callback runs before the children are read, so the walk follows the children as the
    // callback leaves them.
    theDo (theItem);
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        TornavellGui_ContextMenu_Walk (aChild, theDo);
    }
}

} // namespace

// The document becomes the QObject parent and so deletes the menu together with itself.
TornavellGui_ContextMenu::TornavellGui_ContextMenu (TornavellGui_Document* theDocument)
    : QObject (theDocument),
      myX (0),
      myY (0),
      myIsEnabled (true),
      myIsPickPending (false),
      myDocument (theDocument),
      myIsManipulatorEnabled (false)
{
    myBox.Clear();
}

TornavellGui_ContextMenu::~TornavellGui_ContextMenu() = default;

bool TornavellGui_ContextMenu::hasSelection() const
{
    return myDocument && !myDocument->TreeModel()->Selection().empty();
}

// Only a fully checked root counts; a partially checked or loading one gives false.
bool TornavellGui_ContextMenu::rootChecked() const
{
    return myDocument && myDocument->TreeModel()->RootItem()->state() == UZBase_TreeViewModelItem::Checked;
}

bool TornavellGui_ContextMenu::hasTreeViewItems() const
{
    return myDocument && myDocument->TreeModel()->RootItem()->NumberOfChildren() > 0;
}

// An empty selection makes both this and selectedItemsUnchecked true, so only hasSelection tells
// that case apart. One checked and one unchecked item make both false.
bool TornavellGui_ContextMenu::selectedItemsChecked() const
{
    return AreAllSelected (UZBase_TreeViewModelItem::Checked);
}

bool TornavellGui_ContextMenu::selectedItemsUnchecked() const
{
    return AreAllSelected (UZBase_TreeViewModelItem::Unchecked);
}

bool TornavellGui_ContextMenu::AreAllSelected (int theState) const
{
    if (!myDocument) {
        return true;
    }
    for (const UZBase_TreeViewModelItem* anItem : myDocument->TreeModel()->Selection()) {
        if (anItem->state() != theState) {
            return false;
        }
    }
    return true;
}

// A single subshape in a mixed selection is enough for false; an empty selection gives true.
bool TornavellGui_ContextMenu::selectedItemsIsNotSubshapes() const
{
    if (!myDocument) {
        return true;
    }
    for (const UZBase_TreeViewModelItem* anItem : myDocument->TreeModel()->Selection()) {
        if (TornavellGui_ContextMenu_IsSubshape (anItem)) {
            return false;
        }
    }
    return true;
}

// The flag lives in the shared settings instance and not in this object, so a change made
// elsewhere shows up here without any call.
bool TornavellGui_ContextMenu::ghostHidden() const
{
    return TornavellLib_Settings::Instance()->ghostHidden;
}

bool TornavellGui_ContextMenu::selectedItemsCount() const
{
    return myDocument && myDocument->TreeModel()->Selection().size() > 1;
}

void TornavellGui_ContextMenu::setEnabled (bool theIsEnabled)
{
    myIsEnabled = theIsEnabled;
    Q_EMIT enabledChanged();
}

// The early return ends the round trip of a two-way binding that writes the value back after the
// signal.
void TornavellGui_ContextMenu::setManipulatorEnabled (bool theIsEnabled)
{
    if (theIsEnabled == myIsManipulatorEnabled) {
        return;
    }
    myIsManipulatorEnabled = theIsEnabled;
    Q_EMIT manipulatorEnabledChanged (theIsEnabled);
}

// The setting is stored even without a document. The view and the switch, which is looked up by
// its object name, follow only if they exist.
void TornavellGui_ContextMenu::setGhostHidden (bool theIsHidden)
{
    TornavellLib_Settings::Instance()->ghostHidden = theIsHidden;
    if (myDocument && myDocument->View3d()) {
        myDocument->View3d()->ChangeGhostHideModeEnabled (theIsHidden);
    }
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    if (QObject* aSwitch = anApp ? anApp->FindObject (QStringLiteral ("ghostHiddenSwitch")) : nullptr) {
        aSwitch->setProperty ("checked", theIsHidden);
    }
}

// Visits the whole tree, so a partially checked parent adds nothing itself while its checked
// children still do. A checked parent and its children may both add their boxes, which does no
// harm in a union.
void TornavellGui_ContextMenu::ComputeBndBox()
{
    myBox.Clear();
    if (!myDocument) {
        return;
    }
    const auto aMode = myDocument->PropertiesManager()->RepresentationMode();
    TornavellGui_ContextMenu_Walk (myDocument->TreeModel()->RootItem(), [&] (UZBase_TreeViewModelItem* theItem) {
        auto* anItem = dynamic_cast<TornavellGui_TreeViewPropertyProvidedItem*> (theItem);
        if (anItem && anItem->state() == UZBase_TreeViewModelItem::Checked) {
            const ModelData_Box aBox = anItem->BndBox (aMode);
            // One infinite box in the union would keep flyToVisible from fitting the view at all.
            if (!aBox.IsInfinite()) {
                myBox.Add (aBox);
            }
        }
    });
}

void TornavellGui_ContextMenu::onContextMenuRequired (int theX, int theY)
{
    if (!myIsEnabled || !myDocument) {
        return;
    }
    // Kept for onSelectionChanged, which may have to open the menu later and gets no position of
    // its own.
    myX = theX;
    myY = theY;
    // The root's state and child count are not watched here, so the bindings are made to read them
    // again before the menu appears.
    Q_EMIT hasTreeViewItemsChanged();
    Q_EMIT rootCheckedChanged();
    // sender() is null when the slot is called directly and not through a signal; such a call
    // counts as coming from the view.
    const bool isFromTree = qobject_cast<UZBase_TreeViewModel*> (sender()) != nullptr;
    // A right click in the tree with nothing selected matches neither branch and opens no menu.
    if (hasSelection()) {
        Q_EMIT ghostHiddenChanged();
        Q_EMIT selectionChanged();
        Q_EMIT showContextMenu (theX, theY, isFromTree ? 1 : 0);
        // QML sees only the last of two overloads, the two-argument one.
        Q_EMIT showContextMenu (theX, theY);
    } else if (!isFromTree) {
        // The view picks there first; the menu opens for what it selects.
        Q_EMIT tap (QPointF (theX, theY), Qt::NoModifier);
        myIsPickPending = true;
    }
}

// The argument is ignored, as the properties read the tree model's selection. The entries are
// therefore right only if the tree has taken over the pick before this slot runs.
void TornavellGui_ContextMenu::onSelectionChanged (const SelectionType&)
{
    if (!myIsEnabled) {
        return;
    }
    Q_EMIT selectionChanged();
    // Set only by a right click in the view that found nothing selected; other selection changes
    // just refresh the properties. It is cleared after the menu opens, so the next ordinary pick
    // doesn't open it again.
    if (myIsPickPending) {
        Q_EMIT ghostHiddenChanged();
        Q_EMIT showContextMenu (myX, myY, 0);
        Q_EMIT showContextMenu (myX, myY);
        myIsPickPending = false;
    }
    Q_EMIT selectedItemsCountChanged();
}

void TornavellGui_ContextMenu::hideSelected()
{
    if (!myDocument) {
        return;
    }
    // A copy, so that a handler of stateChangedByUI that alters the selection can't disturb the
    // loop.
    const std::list<UZBase_TreeViewModelItem*> aSelected = myDocument->TreeModel()->Selection();
    for (UZBase_TreeViewModelItem* anItem : aSelected) {
        anItem->setState (UZBase_TreeViewModelItem::Unchecked, true);
        Q_EMIT stateChangedByUI (anItem);
    }
    myDocument->TreeModel()->deselectAll();
}

// Leaves the selection as the only thing shown. Take a root with parts A and B, where A holds
// shapes S1 and S2 and S1 is selected: A becomes partially checked, S1 stays as it is, S2 and B
// become unchecked.
void TornavellGui_ContextMenu::isolateSelected()
{
    if (!myDocument) {
        return;
    }
    const std::list<UZBase_TreeViewModelItem*> aSelected = myDocument->TreeModel()->Selection();
    std::list<UZBase_TreeViewModelItem*>       aToShow;
    QSet<UZBase_TreeViewModelItem*>            aKeep;
    QSet<UZBase_TreeViewModelItem*>            aSelectedSet;
    for (UZBase_TreeViewModelItem* anItem : aSelected) {
        aSelectedSet.insert (anItem);
        // Checked and loading items are shown or on their way, so only the others have to be
        // displayed.
        if (anItem->state() == UZBase_TreeViewModelItem::Unchecked || anItem->state() == UZBase_TreeViewModelItem::PartiallyChecked) {
            aToShow.push_back (anItem);
        }
        // Collects the whole chain of ancestors up to the root, since unchecking one of them would
        // contradict the selected item below it.
        for (UZBase_TreeViewModelItem* aParent = anItem->Parent(); aParent; aParent = aParent->Parent()) {
            aKeep.insert (aParent);
        }
    }
    // Comes before the walk, so that the walk has the last word on the states of ancestors and
    // siblings.
    myDocument->DisplayTreeItems (aToShow, false);
    // A std::function, because the lambda has to call itself by name.
    std::function<void (UZBase_TreeViewModelItem*)> aWalk = [&] (UZBase_TreeViewModelItem* theItem) {
        for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
            if (aSelectedSet.contains (aChild)) {
                // The selection and what is below it stay as they are.
                continue;
            }
            // Items of other kinds keep their state, but the walk still goes on below them.
            const bool isPartOrShape = aChild->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()
                                    || aChild->TypeId() == TornavellGui_TreeViewShapeItem::GetTypeId()
                                    || dynamic_cast<TornavellGui_TreeViewModelObjectItem*> (aChild);
            if (isPartOrShape) {
                if (aKeep.contains (aChild)) {
                    // Looking at direct children is enough: an ancestor further up finds the next
                    // ancestor unselected among its children and becomes partially checked too. If
                    // all the children are selected, the state is left alone.
                    bool isAnyNotSelected = false;
                    for (UZBase_TreeViewModelItem* aGrandChild : aChild->Children()) {
                        isAnyNotSelected = isAnyNotSelected || !aSelectedSet.contains (aGrandChild);
                    }
                    if (isAnyNotSelected) {
                        aChild->setState (UZBase_TreeViewModelItem::PartiallyChecked, true);
                        Q_EMIT stateChangedByUI (aChild);
                    }
                } else {
                    aChild->setState (UZBase_TreeViewModelItem::Unchecked, true);
                    Q_EMIT stateChangedByUI (aChild);
                }
            }
            // Goes below unchecked items as well, so each part, object and shape there gets its
            // own state and signal.
            aWalk (aChild);
        }
    };
    // The walk sets only children, so the root's own state is not touched here.
    aWalk (myDocument->TreeModel()->RootItem());
    clearSelection();
}

void TornavellGui_ContextMenu::showAll()
{
    if (myDocument) {
        myDocument->DisplayAllTreeItems (false);
    }
    clearSelection();
}

void TornavellGui_ContextMenu::showSelected()
{
    if (!myDocument) {
        return;
    }
    const std::list<UZBase_TreeViewModelItem*> aSelected = myDocument->TreeModel()->Selection();
    myDocument->DisplayTreeItems (aSelected, false);
    clearSelection();
}

// The tree and the view each hold a selection, so both are cleared; otherwise the view would keep
// its picked objects after the tree has let go of them.
void TornavellGui_ContextMenu::clearSelection()
{
    if (!myDocument) {
        return;
    }
    myDocument->TreeModel()->deselectAll();
    if (myDocument->View3d()) {
        myDocument->View3d()->UnSelectAll();
    }
}

// The box is computed anew each time, because nothing updates it when item states change. The
// selection is dropped afterwards, whereas flyToSelected keeps it.
void TornavellGui_ContextMenu::flyToVisible()
{
    ComputeBndBox();
    if (!myBox.IsInfinite() && myDocument && myDocument->View3d()) {
        myDocument->View3d()->fitBox (myBox);
    }
    clearSelection();
}

// Uses a local box, so BndBox() keeps describing the checked items. The item states are not
// tested, so a hidden selected item counts as well.
void TornavellGui_ContextMenu::flyToSelected()
{
    if (!myDocument) {
        return;
    }
    const auto    aMode = myDocument->PropertiesManager()->RepresentationMode();
    ModelData_Box aBox;
    aBox.Clear();
    for (UZBase_TreeViewModelItem* anItem : myDocument->TreeModel()->Selection()) {
        if (auto* aProvided = dynamic_cast<TornavellGui_TreeViewPropertyProvidedItem*> (anItem)) {
            const ModelData_Box anItemBox = aProvided->BndBox (aMode);
            if (!anItemBox.IsInfinite()) {
                aBox.Add (anItemBox);
            }
        }
    }
    if (!aBox.IsInfinite() && myDocument->View3d()) {
        myDocument->View3d()->fitBox (aBox);
    }
}

} // namespace velto
