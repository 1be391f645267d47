/*
 * Presents a tree as a flat, one-column list of the children of one level item, which expand moves
 * down and up moves back. Rows, indexes and change signals are worked out from that level, and a
 * move between levels reaches the views as a removal of the old rows followed by an insertion of
 * the new ones. Changes to items outside the shown level still update the selection but emit no
 * dataChanged.
 */
#include <TornavellGui_AndroidTreeViewModel.hxx>

#include <UZBase_TreeViewModelRootItem.hxx>

namespace velto {

TornavellGui_AndroidTreeViewModel::TornavellGui_AndroidTreeViewModel (QObject* theParent)
    : UZBase_TreeViewModel (theParent),
      myLevel (RootItem()),
      myIsSwitching (false)
{}

TornavellGui_AndroidTreeViewModel::~TornavellGui_AndroidTreeViewModel() = default;

bool TornavellGui_AndroidTreeViewModel::isRoot() const
{
    return myLevel == RootItem();
}

// The parent is compared before the search, so an item elsewhere in the tree costs no scan of the
// level's children. During a switch no item has a row.
int TornavellGui_AndroidTreeViewModel::ShownRow (UZBase_TreeViewModelItem* theItem) const
{
    return theItem && !myIsSwitching && theItem->Parent() == myLevel ? myLevel->Children().indexOf (theItem) : -1;
}

int TornavellGui_AndroidTreeViewModel::rowCount (const QModelIndex& theParent) const
{
    // Only the top level has rows; views ask children of rows too.
    return theParent.isValid() || myIsSwitching ? 0 : myLevel->NumberOfChildren();
}

int TornavellGui_AndroidTreeViewModel::columnCount (const QModelIndex& theParent) const
{
    return theParent.isValid() ? 0 : 1;
}

bool TornavellGui_AndroidTreeViewModel::hasChildren (const QModelIndex& theParent) const
{
    return !theParent.isValid() && rowCount() > 0;
}

QModelIndex TornavellGui_AndroidTreeViewModel::index (int theRow, int theColumn, const QModelIndex& theParent) const
{
    // hasIndex checks against rowCount and columnCount, so any valid parent is refused: both are 0
    // there.
    if (!hasIndex (theRow, theColumn, theParent)) {
        return QModelIndex();
    }
    UZBase_TreeViewModelItem* aChild = myIsSwitching ? nullptr : myLevel->GetChild (theRow);
    return aChild ? createIndex (theRow, theColumn, aChild) : QModelIndex();
}

QModelIndex TornavellGui_AndroidTreeViewModel::parent (const QModelIndex&) const
{
    return QModelIndex();
}

QModelIndex TornavellGui_AndroidTreeViewModel::sibling (int theRow, int theColumn, const QModelIndex&) const
{
    return index (theRow, theColumn);
}

QVariant TornavellGui_AndroidTreeViewModel::data (const QModelIndex& theIndex, int theRole) const
{
    return theIndex.isValid() ? UZBase_TreeViewModel::data (theIndex, theRole) : QVariant();
}

Qt::ItemFlags TornavellGui_AndroidTreeViewModel::flags (const QModelIndex& theIndex) const
{
    Qt::ItemFlags aFlags = UZBase_TreeViewModel::flags (theIndex);
    if (theIndex.isValid()) {
        // The item may well have children in the tree, but views must not look for them under the
        // row; expand is the way to reach them.
        aFlags |= Qt::ItemNeverHasChildren;
    }
    return aFlags;
}

void TornavellGui_AndroidTreeViewModel::AddItem (UZBase_TreeViewModelItem* theItem)
{
    if (!theItem) {
        return;
    }
    if (isRoot()) {
        UZBase_TreeViewModel::AddItem (theItem);
        return;
    }
    // The rows on show belong to another item, so no row signals are due. The item's changes are
    // connected here because the base AddItem does not run on this path.
    RootItem()->AddChild (theItem);
    ConnectItemChanges (theItem);
}

void TornavellGui_AndroidTreeViewModel::SwitchLevel (UZBase_TreeViewModelItem* theLevel)
{
    // Between the removal and the insertion the list is empty, so views and
    // checkers see consistent counts at every step.
    const int aShown = myLevel->NumberOfChildren();
    // An empty level is skipped because beginRemoveRows needs a real range: three rows give 0 to
    // 2, none would give 0 to -1.
    if (aShown > 0) {
        beginRemoveRows (QModelIndex(), 0, aShown - 1);
        myIsSwitching = true;
        endRemoveRows();
    }
    // Set again for the case where the old level had no rows to remove.
    myIsSwitching = true;
    const int aNew = theLevel->NumberOfChildren();
    if (aNew > 0) {
        beginInsertRows (QModelIndex(), 0, aNew - 1);
    }
    // The level changes between the begin and end calls, so views that react to endInsertRows
    // already count the new rows.
    myLevel       = theLevel;
    myIsSwitching = false;
    if (aNew > 0) {
        endInsertRows();
    }
}

void TornavellGui_AndroidTreeViewModel::expand (int theIndex)
{
    UZBase_TreeViewModelItem* aChild = myLevel->GetChild (theIndex);
    // A leaf is not entered, so the user never lands on an empty list this way.
    if (!aChild || aChild->NumberOfChildren() == 0) {
        return;
    }
    SwitchLevel (aChild);
    Q_EMIT isRootChanged();
}

void TornavellGui_AndroidTreeViewModel::up()
{
    if (isRoot()) {
        return;
    }
    deselectAll();
    SwitchLevel (myLevel->Parent() ? myLevel->Parent() : RootItem());
    if (isRoot()) {
        // Emitted only on arrival at the root, since isRoot stays false between two deeper levels.
        Q_EMIT isRootChanged();
    }
}

void TornavellGui_AndroidTreeViewModel::onItemStateChanged (UZBase_TreeViewModelItem* theItem)
{
    const int aRow = ShownRow (theItem);
    if (aRow >= 0) {
        const QModelIndex anIndex = index (aRow, 0);
        Q_EMIT dataChanged (anIndex, anIndex, { ItemStateRole });
    }
}

void TornavellGui_AndroidTreeViewModel::onItemSelectedChanged (UZBase_TreeViewModelItem* theItem)
{
    if (!theItem) {
        return;
    }
    std::list<UZBase_TreeViewModelItem*>& aSelection = SelectionList();
    // The list is updated before selectionChanged goes out, so listeners see the new selection,
    // also for items that are not on screen.
    if (theItem->isSelected()) {
        aSelection.push_back (theItem);
    } else {
        aSelection.remove (theItem);
    }
    Q_EMIT selectionChanged (theItem);
    const int aRow = ShownRow (theItem);
    if (aRow >= 0) {
        const QModelIndex anIndex = index (aRow, 0);
        Q_EMIT dataChanged (anIndex, anIndex, { SelectedRole });
    }
}

} // namespace velto
