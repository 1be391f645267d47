#include <UZBase_TreeViewModel.hxx>

#include <UZBase_TreeViewModelRootItem.hxx>

#include <QMetaObject>

#include <algorithm>

namespace velto {

UZBase_TreeViewModel::UZBase_TreeViewModel (QObject* theParent)
    : QAbstractItemModel (theParent),
      myRoot (std::make_shared<UZBase_TreeViewModelRootItem>()),
      myIsSelectionByProgram (false)
{}

UZBase_TreeViewModel::~UZBase_TreeViewModel()
{
    Clear();
}

UZBase_TreeViewModelItem* UZBase_TreeViewModel::Item (const QModelIndex& theIndex) const
{
    return theIndex.isValid() ? static_cast<UZBase_TreeViewModelItem*> (theIndex.internalPointer()) : nullptr;
}

QModelIndex UZBase_TreeViewModel::index (int theRow, int theColumn, const QModelIndex& theParent) const
{
    if (!hasIndex (theRow, theColumn, theParent)) {
        return QModelIndex();
    }
    UZBase_TreeViewModelItem* aParent = theParent.isValid() ? Item (theParent) : myRoot.get();
    UZBase_TreeViewModelItem* aChild  = aParent ? aParent->GetChild (theRow) : nullptr;
    return aChild ? createIndex (theRow, theColumn, aChild) : QModelIndex();
}

QModelIndex UZBase_TreeViewModel::parent (const QModelIndex& theIndex) const
{
    UZBase_TreeViewModelItem* anItem = Item (theIndex);
    return anItem ? GetModelIndex (anItem->Parent()) : QModelIndex();
}

int UZBase_TreeViewModel::rowCount (const QModelIndex& theParent) const
{
    if (theParent.column() > 0) {
        return 0;
    }
    UZBase_TreeViewModelItem* anItem = theParent.isValid() ? Item (theParent) : myRoot.get();
    return anItem && !myRowsRemoved.contains (anItem) ? anItem->NumberOfChildren() : 0;
}

int UZBase_TreeViewModel::columnCount (const QModelIndex&) const
{
    return 1;
}

QVariant UZBase_TreeViewModel::data (const QModelIndex& theIndex, int theRole) const
{
    UZBase_TreeViewModelItem* anItem = Item (theIndex);
    if (!anItem) {
        return QVariant();
    }
    switch (theRole) {
        case DetailesRole:   return anItem->Detailes();
        case ExpandableRole: return anItem->NumberOfChildren() > 0 && !myRowsRemoved.contains (anItem);
        case IconPathRole:   return anItem->IconPath();
        case ItemStateRole:  return static_cast<int> (anItem->state());
        case SelectedRole:   return anItem->isSelected();
        case IsSearchedRole: return anItem->isSearched();
        case LabelRole: {
            QString aLabel = anItem->Label();
            const int aPos = mySearchText.isEmpty() ? -1 : aLabel.indexOf (mySearchText, 0, Qt::CaseInsensitive);
            if (anItem->isSearched() && aPos >= 0) {
                aLabel.insert (aPos + mySearchText.size(), QLatin1String ("</b>"));
                aLabel.insert (aPos, QLatin1String ("<b>"));
            }
            return aLabel;
        }
        default: return QVariant();
    }
}

bool UZBase_TreeViewModel::setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
    UZBase_TreeViewModelItem* anItem = Item (theIndex);
    if (!anItem) {
        return false;
    }
    if (theRole == ItemStateRole) {
        // A state outside the four values would reach the counters of the
        // parents; a view must not be able to bring the program down that way.
        bool isInt = false;
        const int aState = theValue.toInt (&isInt);
        if (!isInt || aState < UZBase_TreeViewModelItem::Checked || aState > UZBase_TreeViewModelItem::Loading) {
            return false;
        }
        anItem->setState (static_cast<UZBase_TreeViewModelItem::ItemStates> (aState), true);
        Q_EMIT stateChangedByUI (anItem);
        return true;
    }
    if (theRole == SelectedRole) {
        anItem->setSelected (theValue.toBool());
        return true;
    }
    return QAbstractItemModel::setData (theIndex, theValue, theRole);
}

QHash<int, QByteArray> UZBase_TreeViewModel::roleNames() const
{
    return { { DetailesRole, "detailes" },   { ExpandableRole, "expandable" }, { ExpandedRole, "expanded" },
             { IconPathRole, "iconPath" },   { LabelRole, "label" },           { ItemStateRole, "itemState" },
             { SelectedRole, "selected" },   { IsSearchedRole, "isSearched" } };
}

QModelIndex UZBase_TreeViewModel::GetModelIndex (UZBase_TreeViewModelItem* theItem) const
{
    if (!theItem || theItem == myRoot.get()) {
        return QModelIndex();
    }
    UZBase_TreeViewModelItem* aParent = theItem->Parent();
    if (!aParent || aParent->NumberOfChildren() == 0 || myRowsRemoved.contains (aParent)) {
        return QModelIndex();
    }
    const int aRow = aParent->Children().indexOf (theItem);
    return aRow < 0 ? QModelIndex() : createIndex (aRow, 0, theItem);
}

void UZBase_TreeViewModel::ConnectItemChanges (UZBase_TreeViewModelItem* theItem)
{
    if (!theItem) {
        return;
    }
    theItem->SetModel (this);
    connect (theItem, &UZBase_TreeViewModelItem::appearanceChanged, this, &UZBase_TreeViewModel::onItemAppearanceChanged,
             Qt::UniqueConnection);
    connect (theItem, &QObject::destroyed, this, &UZBase_TreeViewModel::onItemDestroyed, Qt::UniqueConnection);
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        ConnectItemChanges (aChild);
    }
}

void UZBase_TreeViewModel::DisconnectItemChanges (UZBase_TreeViewModelItem* theItem)
{
    if (!theItem) {
        return;
    }
    theItem->SetModel (nullptr);
    disconnect (theItem, &UZBase_TreeViewModelItem::appearanceChanged, this, &UZBase_TreeViewModel::onItemAppearanceChanged);
    disconnect (theItem, &QObject::destroyed, this, &UZBase_TreeViewModel::onItemDestroyed);
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        DisconnectItemChanges (aChild);
    }
}

void UZBase_TreeViewModel::AddItem (UZBase_TreeViewModelItem* theItem)
{
    if (!theItem) {
        return;
    }
    const int aRow = myRoot->NumberOfChildren();
    beginInsertRows (QModelIndex(), aRow, aRow);
    myRoot->AddChild (theItem);
    ConnectItemChanges (theItem);
    endInsertRows();
}

void UZBase_TreeViewModel::AddChildrenRows (UZBase_TreeViewModelItem* theItem)
{
    if (!theItem) {
        return;
    }
    const bool isRemoved = myRowsRemoved.contains (theItem);
    const int  aCount    = theItem->NumberOfChildren();
    if (isRemoved && aCount > 0) {
        beginInsertRows (GetModelIndex (theItem), 0, aCount - 1);
    }
    myRowsRemoved.remove (theItem);
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        ConnectItemChanges (aChild);
    }
    if (isRemoved && aCount > 0) {
        endInsertRows();
    }
}

void UZBase_TreeViewModel::RemoveChildrenRows (UZBase_TreeViewModelItem* theItem)
{
    const QModelIndex anIndex = GetModelIndex (theItem);
    if (!anIndex.isValid() || theItem->NumberOfChildren() == 0 || myRowsRemoved.contains (theItem)) {
        return;
    }
    // Views must find the rows gone by the time the removal ends.
    beginRemoveRows (anIndex, 0, theItem->NumberOfChildren() - 1);
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        Forget (aChild);
        DisconnectItemChanges (aChild);
    }
    myRowsRemoved.insert (theItem);
    endRemoveRows();
}

void UZBase_TreeViewModel::RemoveItem (UZBase_TreeViewModelItem* theItem)
{
    const QModelIndex anIndex = GetModelIndex (theItem);
    if (!anIndex.isValid()) {
        return;
    }
    Forget (theItem);
    DisconnectItemChanges (theItem);
    UZBase_TreeViewModelItem* aParent = theItem->Parent();
    beginRemoveRows (GetModelIndex (aParent), anIndex.row(), anIndex.row());
    aParent->RemoveChild (theItem);
    endRemoveRows();
}

void UZBase_TreeViewModel::Clear()
{
    beginResetModel();
    for (UZBase_TreeViewModelItem* anItem : myRoot->Children()) {
        DisconnectItemChanges (anItem);
    }
    mySelection.clear();
    myHiddenSelection.clear();
    myFoundItems.clear();
    myRowsRemoved.clear();
    myRoot->RemoveChildren();
    endResetModel();
}

void UZBase_TreeViewModel::Forget (UZBase_TreeViewModelItem* theItem)
{
    mySelection.remove (theItem);
    myHiddenSelection.remove (theItem);
    myRowsRemoved.remove (theItem);
    myFoundItems.erase (std::remove (myFoundItems.begin(), myFoundItems.end(), theItem), myFoundItems.end());
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        Forget (aChild);
    }
}

void UZBase_TreeViewModel::onItemDestroyed (QObject* theObject)
{
    // Only the address is compared: the item is no longer alive.
    auto anIsGone = [theObject] (UZBase_TreeViewModelItem* theItem) { return static_cast<QObject*> (theItem) == theObject; };
    mySelection.remove_if (anIsGone);
    myHiddenSelection.remove_if (anIsGone);
    myRowsRemoved.remove (theObject);
    myFoundItems.erase (std::remove_if (myFoundItems.begin(), myFoundItems.end(), anIsGone), myFoundItems.end());
}

void UZBase_TreeViewModel::showSelection()
{
    const std::list<UZBase_TreeViewModelItem*> anItems = myHiddenSelection.empty() ? mySelection : myHiddenSelection;
    myHiddenSelection.clear();
    for (UZBase_TreeViewModelItem* anItem : anItems) {
        anItem->setSelected (true);
    }
}

void UZBase_TreeViewModel::hideSelection()
{
    if (mySelection.empty()) {
        return;
    }
    myHiddenSelection = mySelection;
    const std::list<UZBase_TreeViewModelItem*> anItems = mySelection;
    for (UZBase_TreeViewModelItem* anItem : anItems) {
        anItem->setSelected (false);
    }
}

void UZBase_TreeViewModel::deselectAll()
{
    const std::list<UZBase_TreeViewModelItem*> anItems = mySelection;
    for (UZBase_TreeViewModelItem* anItem : anItems) {
        anItem->setSelected (false);
    }
    mySelection.clear();
    Q_EMIT clearSelection();
}

void UZBase_TreeViewModel::setSelection (const std::list<UZBase_TreeViewModelItem*>& theItems)
{
    deselectAll();
    for (UZBase_TreeViewModelItem* anItem : theItems) {
        myIsSelectionByProgram = true;
        if (anItem) {
            anItem->setSelected (true);
        }
    }
}

void UZBase_TreeViewModel::onItemStateChanged (UZBase_TreeViewModelItem* theItem)
{
    const QModelIndex anIndex = GetModelIndex (theItem);
    if (anIndex.isValid()) {
        Q_EMIT dataChanged (anIndex, anIndex, { ItemStateRole });
    }
    UpdateChildrenRecursively (theItem, ItemStateRole);
}

void UZBase_TreeViewModel::UpdateChildrenRecursively (UZBase_TreeViewModelItem* theItem, int theRole)
{
    if (!theItem || theItem->NumberOfChildren() == 0) {
        return;
    }
    const QModelIndex aFirst = GetModelIndex (theItem->Children().first());
    const QModelIndex aLast  = GetModelIndex (theItem->Children().last());
    if (aFirst.isValid() && aLast.isValid()) {
        Q_EMIT dataChanged (aFirst, aLast, { theRole });
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        UpdateChildrenRecursively (aChild, theRole);
    }
}

void UZBase_TreeViewModel::onItemSelectedChanged (UZBase_TreeViewModelItem* theItem)
{
    const QModelIndex anIndex = GetModelIndex (theItem);
    if (theItem->isSelected()) {
        if (anIndex.isValid() && myIsSelectionByProgram) {
            ExpandToAndSelect (anIndex);
            Q_EMIT needChangePositionView();
        }
        mySelection.push_back (theItem);
    } else {
        mySelection.remove (theItem);
    }
    Q_EMIT selectionChanged (theItem);
    if (anIndex.isValid()) {
        Q_EMIT dataChanged (anIndex, anIndex, { SelectedRole });
    }
}

void UZBase_TreeViewModel::onItemLabelChanged (UZBase_TreeViewModelItem* theItem)
{
    const QModelIndex anIndex = GetModelIndex (theItem);
    if (anIndex.isValid()) {
        Q_EMIT dataChanged (anIndex, anIndex, { LabelRole });
    }
}

void UZBase_TreeViewModel::onItemAppearanceChanged()
{
    if (auto anItem = qobject_cast<UZBase_TreeViewModelItem*> (sender())) {
        Q_EMIT appearanceChanged (anItem);
    }
}

void UZBase_TreeViewModel::ExpandItem (UZBase_TreeViewModelItem* theItem)
{
    Q_EMIT needExpand (GetModelIndex (theItem));
}

void UZBase_TreeViewModel::CollapseItem (UZBase_TreeViewModelItem* theItem)
{
    Q_EMIT needCollapse (GetModelIndex (theItem));
}

void UZBase_TreeViewModel::ExpandToAndSelect (const QModelIndex& theIndex)
{
    UZBase_TreeViewModelItem* anItem = Item (theIndex);
    if (!anItem) {
        return;
    }
    // From the root (an invalid index) down to the item's parent.
    QModelIndexList anAncestors;
    for (UZBase_TreeViewModelItem* aParent = anItem->Parent(); aParent; aParent = aParent->Parent()) {
        anAncestors.prepend (GetModelIndex (aParent));
    }
    for (const QModelIndex& anAncestor : anAncestors) {
        Q_EMIT needExpand (anAncestor);
    }
    Q_EMIT needSelect (theIndex);
}

void UZBase_TreeViewModel::itemsSelectionChanged (QModelIndexList thePreviousSelected, QModelIndexList theCurrentSelected)
{
    myIsSelectionByProgram = false;
    if (theCurrentSelected.isEmpty()) {
        for (const QModelIndex& anIndex : thePreviousSelected) {
            setData (anIndex, false, SelectedRole);
        }
        return;
    }
    if (!mySelection.empty()) {
        for (const QModelIndex& anIndex : thePreviousSelected) {
            if (!theCurrentSelected.contains (anIndex)) {
                setData (anIndex, false, SelectedRole);
            }
        }
    }
    for (const QModelIndex& anIndex : theCurrentSelected) {
        setData (anIndex, true, SelectedRole);
    }
}

void UZBase_TreeViewModel::searchItems (QString theStr)
{
    for (UZBase_TreeViewModelItem* anItem : myFoundItems) {
        anItem->setSearched (false);
        const QModelIndex anIndex = GetModelIndex (anItem);
        if (anIndex.isValid()) {
            Q_EMIT dataChanged (anIndex, anIndex, { IsSearchedRole, LabelRole });
        }
    }
    if (!theStr.isEmpty() && !mySearchText.isEmpty() && theStr.contains (mySearchText)) {
        std::vector<UZBase_TreeViewModelItem*> aRefined;
        for (UZBase_TreeViewModelItem* anItem : myFoundItems) {
            anItem->onSearchedStrChanged (theStr, aRefined, false);
        }
        myFoundItems.swap (aRefined);
    } else {
        myFoundItems.clear();
        if (!theStr.isEmpty() && myRoot->NumberOfChildren() > 0) {
            myRoot->GetChild (0)->onSearchedStrChanged (theStr, myFoundItems, true);
        }
    }
    // The text is stored before the first result is shown, so that its label
    // is highlighted with this search.
    mySearchText = theStr;
    moveToItemOfListView (1);
    for (UZBase_TreeViewModelItem* anItem : myFoundItems) {
        const QModelIndex anIndex = GetModelIndex (anItem);
        if (anIndex.isValid()) {
            Q_EMIT dataChanged (anIndex, anIndex, { IsSearchedRole, LabelRole });
        }
    }
    Q_EMIT searchingItemsSizeChanged();
}

void UZBase_TreeViewModel::moveToItemOfListView (int theIndex)
{
    if (theIndex < 1 || theIndex > static_cast<int> (myFoundItems.size())) {
        return;
    }
    UZBase_TreeViewModelItem* anItem = myFoundItems[theIndex - 1];
    deselectAll();
    ExpandToAndSelect (GetModelIndex (anItem));
    Q_EMIT needChangePositionView();
}

bool UZBase_TreeViewModel::IsExpandedInView (QObject* theView, const QModelIndex& theIndex) const
{
    bool isExpanded = false;
    if (!theView
        || !QMetaObject::invokeMethod (theView, "isExpanded", Qt::DirectConnection, Q_RETURN_ARG (bool, isExpanded),
                                       Q_ARG (QModelIndex, theIndex))) {
        return false;
    }
    return isExpanded;
}

int UZBase_TreeViewModel::getRowIndex (QModelIndex theIndex, QObject* theObj)
{
    UZBase_TreeViewModelItem* aTarget = Item (theIndex);
    if (!aTarget || myRoot->NumberOfChildren() == 0) {
        return 0;
    }
    UZBase_TreeViewModelItem* aCurrent = myRoot->GetChild (0);
    int aSteps = 0;
    while (aCurrent != aTarget) {
        UZBase_TreeViewModelItem* aNext = nullptr;
        if (aCurrent->NumberOfChildren() > 0 && IsExpandedInView (theObj, GetModelIndex (aCurrent))) {
            aNext = aCurrent->GetChild (0);
        } else {
            // The next sibling, or that of the nearest ancestor that has one.
            for (UZBase_TreeViewModelItem* anItem = aCurrent; anItem && anItem != myRoot.get() && !aNext;
                 anItem = anItem->Parent()) {
                UZBase_TreeViewModelItem* aParent = anItem->Parent();
                if (aParent) {
                    aNext = aParent->GetChild (aParent->Children().indexOf (anItem) + 1);
                }
            }
        }
        if (!aNext) {
            return -1; // past the last visible row: the view does not show the index
        }
        aCurrent = aNext;
        ++aSteps;
    }
    return aSteps;
}

} // namespace velto
