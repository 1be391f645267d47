/*
 * Keeps a tree of items whose check states follow each other in both directions. setState() pushes
 * a new state down to the children and reports the change to the parent, which moves one unit
 * between its state counters. With notify the parent then derives its own state in checkState(),
 * and so on upwards. That derivation reads the counters, not the children, so whoever adds a child
 * must count its state with AddToChildrenStateCounter() before the next checkState().
 */
#include <UZBase_TreeViewModelItem.hxx>

#include <UZBase_TreeViewModel.hxx>

namespace velto {

// The QObject parent given here is separate from the tree parent, which starts as null and is set
// when the item is added to another.
UZBase_TreeViewModelItem::UZBase_TreeViewModelItem (QObject* theParent)
    : QObject (theParent),
      myIsSelected (false),
      myIsSearched (false),
      myIsSearchable (true),
      myState (Unchecked),
      myParent (nullptr),
      myChildrenStateCounters { { 0, 0, 0, 0 } },
      myModel (nullptr)
{}

UZBase_TreeViewModelItem::~UZBase_TreeViewModelItem()
{
    RemoveChildren();
}

int UZBase_TreeViewModelItem::GetTypeId()
{
    return 999999;
}

int UZBase_TreeViewModelItem::TypeId() const
{
    return GetTypeId();
}

void UZBase_TreeViewModelItem::AddChild (UZBase_TreeViewModelItem* theChild)
{
    if (!theChild) {
        return;
    }
    theChild->myParent = this;
    myChildren.append (theChild);
    Q_EMIT childAdded (theChild);
}

void UZBase_TreeViewModelItem::AddChildren (const ListOfTreeViewModelItems& theChildren)
{
    for (UZBase_TreeViewModelItem* aChild : theChildren) {
        if (aChild) {
            aChild->myParent = this;
            myChildren.append (aChild);
        }
    }
    Q_EMIT childrenAdded (theChildren);
}

void UZBase_TreeViewModelItem::RemoveChild (UZBase_TreeViewModelItem* theChild)
{
    // removeAll() gives 0 for an item that is not a child here, so a foreign item is neither
    // counted nor deleted.
    if (!theChild || myChildren.removeAll (theChild) == 0) {
        return;
    }
    // The state has to be read before the delete. This item's own state is not derived again; a
    // caller that needs it calls checkState() afterwards.
    AddToChildrenStateCounter (theChild->state(), -1);
    Q_EMIT childToBeRemoved (theChild);
    delete theChild;
}

void UZBase_TreeViewModelItem::RemoveChildren()
{
    // The list is emptied first, so a child that asks its parent while it is
    // destroyed finds no dangling sibling.
    const ListOfTreeViewModelItems aChildren = myChildren;
    myChildren.clear();
    for (UZBase_TreeViewModelItem* aChild : aChildren) {
        Q_EMIT childToBeRemoved (aChild);
        delete aChild;
    }
    myChildrenStateCounters.fill (0);
}

UZBase_TreeViewModelItem* UZBase_TreeViewModelItem::GetChild (int theIndex) const
{
    return theIndex >= 0 && theIndex < myChildren.size() ? myChildren.at (theIndex) : nullptr;
}

UZBase_TreeViewModelItem::ItemStates UZBase_TreeViewModelItem::state() const
{
    return myState;
}

void UZBase_TreeViewModelItem::setState (ItemStates theState, bool theToNotify)
{
    const ItemStates anOld = state();
    DoSetState (theState);
    if (anOld != theState) {
        // Children go first and without notify, so each one only moves this item's counters. Three
        // counted Unchecked children turn { 0, 3, 0, 0 } into { 3, 0, 0, 0 } when the item becomes
        // Checked.
        DoUpdateChildrenStates();
        if (myParent) {
            myParent->onChildStateChanged (anOld, theState, theToNotify);
        }
    }
    if (theToNotify) {
        if (myModel) {
            myModel->onItemStateChanged (this);
        }
        Q_EMIT stateChanged();
    } else if (myIsSelected) {
        // A selected item emits its signal even on a silent call, while the model is left out.
        Q_EMIT stateChanged();
    }
}

QString UZBase_TreeViewModelItem::Label() const
{
    return QStringLiteral ("%1 total children").arg (myChildren.size());
}

void UZBase_TreeViewModelItem::SetLabel (const QString&)
{}

QString UZBase_TreeViewModelItem::Detailes() const
{
    return QString();
}

QString UZBase_TreeViewModelItem::IconPath() const
{
    return QStringLiteral ("qrc:/images/nodpi/scrollbar.png");
}

void UZBase_TreeViewModelItem::onSearchedStrChanged (const QString& theText,
                                                     std::vector<UZBase_TreeViewModelItem*>& theFound,
                                                     bool theRecursive)
{
    if (!myIsSearchable) {
        return;
    }
    myIsSearched = Label().contains (theText, Qt::CaseInsensitive);
    if (myIsSearched) {
        theFound.push_back (this);
    }
    // Children are searched even when this item does not match, and a parent lands in the result
    // before its children.
    if (theRecursive) {
        for (UZBase_TreeViewModelItem* aChild : myChildren) {
            aChild->onSearchedStrChanged (theText, theFound, true);
        }
    }
}

void UZBase_TreeViewModelItem::setSelected (bool theIsSelected)
{
    if (myIsSelected == theIsSelected) {
        return;
    }
    myIsSelected = theIsSelected;
    if (myModel) {
        myModel->onItemSelectedChanged (this);
    }
}

bool UZBase_TreeViewModelItem::isSelectedByAncestors() const
{
    for (const UZBase_TreeViewModelItem* anItem = this; anItem; anItem = anItem->myParent) {
        if (anItem->myIsSelected) {
            return true;
        }
    }
    return false;
}

void UZBase_TreeViewModelItem::AddToChildrenStateCounter (ItemStates theState, int theDelta)
{
    unsigned& aCounter = myChildrenStateCounters.at (static_cast<size_t> (theState));
    if (theDelta < 0 && aCounter == 0) {
        return;
    }
    // The counter is unsigned, so a larger decrease has to stop at 0: 2 with -5 gives 0, where the
    // addition below would wrap to a huge number.
    if (theDelta < 0 && static_cast<unsigned> (-theDelta) > aCounter) {
        aCounter = 0;
        return;
    }
    aCounter += theDelta;
}

unsigned UZBase_TreeViewModelItem::ChildrenStateCounter (ItemStates theState) const
{
    return myChildrenStateCounters.at (static_cast<size_t> (theState));
}

bool UZBase_TreeViewModelItem::onChildStateChanged (ItemStates theOld, ItemStates theNew, bool theToNotify)
{
    AddToChildrenStateCounter (theOld, -1);
    AddToChildrenStateCounter (theNew, 1);
    // Without notify only the counters move and the answer is false, which lets setState() change
    // many children before a state is derived.
    return theToNotify ? checkState() : false;
}

bool UZBase_TreeViewModelItem::checkState()
{
    const unsigned aNb = static_cast<unsigned> (myChildren.size());
    const unsigned aC0 = myChildrenStateCounters[Checked];
    const unsigned aC2 = myChildrenStateCounters[PartiallyChecked];
    const unsigned aC3 = myChildrenStateCounters[Loading];
    ItemStates aDerived = Unchecked;
    // The order of the tests decides: for three children { 1, 1, 0, 1 } gives Loading, { 1, 2, 0,
    // 0 } PartiallyChecked and { 0, 3, 0, 0 } Unchecked. Without children 0 equals 0 and the item
    // becomes Checked.
    if (aC0 == aNb) {
        aDerived = Checked;
    } else if (aC3 > 0) {
        aDerived = Loading;
    } else if (aC0 + aC2 > 0) {
        aDerived = PartiallyChecked;
    }
    if (aDerived == state()) {
        return false;
    }
    const ItemStates anOld = state();
    // Not setState(), which could push the derived state down over the very children it came from.
    DoSetState (aDerived);
    if (myParent) {
        // When an ancestor changed too, its notification covers this item.
        if (myParent->onChildStateChanged (anOld, aDerived, true) && myParent->myParent) {
            return true;
        }
    }
    if (myModel) {
        myModel->onItemStateChanged (this);
    }
    Q_EMIT stateChanged();
    return true;
}

void UZBase_TreeViewModelItem::DoSetState (ItemStates theState)
{
    myState = theState;
}

void UZBase_TreeViewModelItem::DoUpdateChildrenStates()
{
    if (state() == PartiallyChecked) {
        return;
    }
    for (UZBase_TreeViewModelItem* aChild : myChildren) {
        aChild->setState (state(), false);
    }
}

} // namespace velto
