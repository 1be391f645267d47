#ifndef _UZBase_TreeViewModel_HeaderFile
#define _UZBase_TreeViewModel_HeaderFile

#include <UZBase_TreeViewModelItem.hxx>

#include <QAbstractItemModel>
#include <QModelIndexList>
#include <QSet>

#include <list>
#include <memory>
#include <vector>

namespace velto {

class UZBase_TreeViewModelRootItem;

//! A one-column item model over a tree of UZBase_TreeViewModelItem for QML
//! tree and list views: named roles, check states that parents derive from
//! their children, selection in both directions, a text search over labels
//! stepped through by the user, and the visible row of an index in a view.
//! Belongs to the Qt main thread.
class UZBASE_EXPORT UZBase_TreeViewModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_PROPERTY (bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY (int searchingItemsSize READ searchingItemsSize NOTIFY searchingItemsSizeChanged)

public:
    enum Roles
    {
        DetailesRole   = 257,
        ExpandableRole = 258,
        ExpandedRole   = 259,
        IconPathRole   = 260,
        LabelRole      = 261,
        ItemStateRole  = 262,
        SelectedRole   = 263,
        IsSearchedRole = 264
    };

    explicit UZBase_TreeViewModel (QObject* theParent = nullptr);
    ~UZBase_TreeViewModel() override;

    QModelIndex index (int theRow, int theColumn, const QModelIndex& theParent = QModelIndex()) const override;
    Q_INVOKABLE QModelIndex parent (const QModelIndex& theIndex) const override;
    int rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    int columnCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant data (const QModelIndex& theIndex, int theRole) const override;
    bool setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole) override;
    QHash<int, QByteArray> roleNames() const override;

    //! Appends a top-level row.
    virtual void AddItem (UZBase_TreeViewModelItem* theItem);
    //! Connects the item and its subtree: they report state, selection and
    //! appearance changes to this model.
    virtual void ConnectItemChanges (UZBase_TreeViewModelItem* theItem);
    virtual void DisconnectItemChanges (UZBase_TreeViewModelItem* theItem);
    //! Removes and deletes an item of the model with its subtree.
    virtual void RemoveItem (UZBase_TreeViewModelItem* theItem);
    //! Deletes every item.
    virtual void Clear();
    //! Selects again what hideSelection() hid (or the selection itself).
    virtual void showSelection();
    //! Unselects the selected items and remembers them for showSelection().
    virtual void hideSelection();
    Q_INVOKABLE virtual void deselectAll();
    //! Selects the items as the program's choice: the tree is expanded to each
    //! and the view asked to scroll.
    virtual void setSelection (const std::list<UZBase_TreeViewModelItem*>& theItems);
    virtual void onItemStateChanged (UZBase_TreeViewModelItem* theItem);
    virtual void onItemSelectedChanged (UZBase_TreeViewModelItem* theItem);
    virtual void onItemLabelChanged (UZBase_TreeViewModelItem* theItem);

    //! Connects the children of an item already in the model. After
    //! RemoveChildrenRows the children are inserted as rows again, whatever
    //! they now are; otherwise no row signals.
    void AddChildrenRows (UZBase_TreeViewModelItem* theItem);
    //! Removes all children rows of the item and disconnects them. The
    //! children stay in the item, unseen by views until AddChildrenRows, so
    //! that the caller may replace them.
    void RemoveChildrenRows (UZBase_TreeViewModelItem* theItem);

    //! Invalid for null, the root and items outside the model's tree.
    QModelIndex GetModelIndex (UZBase_TreeViewModelItem* theItem) const;
    UZBase_TreeViewModelItem* Item (const QModelIndex& theIndex) const;
    UZBase_TreeViewModelRootItem* RootItem() const { return myRoot.get(); }

    void ExpandItem (UZBase_TreeViewModelItem* theItem);
    void CollapseItem (UZBase_TreeViewModelItem* theItem);

    bool hasSelection() const { return !mySelection.empty(); }
    const std::list<UZBase_TreeViewModelItem*>& Selection() const { return mySelection; }
    int searchingItemsSize() const { return static_cast<int> (myFoundItems.size()); }
    const std::vector<UZBase_TreeViewModelItem*>& FoundItems() const { return myFoundItems; }

    //! Marks the items whose labels hold the text (the first top-level
    //! subtree only) and selects the first of them. A text that extends the
    //! previous one only re-checks the previous results.
    Q_INVOKABLE void searchItems (QString theStr);
    //! The zero-based row of the index as the view shows it; the view answers
    //! "isExpanded(QModelIndex)". -1 for an index the view does not show.
    Q_INVOKABLE int getRowIndex (QModelIndex theIndex, QObject* theObj);
    Q_INVOKABLE bool isValidIndex (QModelIndex theIndex) { return theIndex.isValid(); }
    //! The view's selection changed from the first list to the second.
    Q_INVOKABLE void itemsSelectionChanged (QModelIndexList thePreviousSelected, QModelIndexList theCurrentSelected);

public Q_SLOTS:
    void onItemAppearanceChanged();
    //! Selects the found item theIndex (counted from 1) and shows it.
    void moveToItemOfListView (int theIndex);

Q_SIGNALS:
    void stateChangedByUI (velto::UZBase_TreeViewModelItem* theItem);
    void labelChanged (velto::UZBase_TreeViewModelItem* theItem);
    void appearanceChanged (velto::UZBase_TreeViewModelItem* theItem);
    void selectionChanged (velto::UZBase_TreeViewModelItem* theItem);
    void needExpand (QModelIndex theIndex);
    void needCollapse (QModelIndex theIndex);
    void needSelect (QModelIndex theIndex);
    void clearSelection();
    void searchingItemsSizeChanged();
    void needChangePositionView();
    void contextMenuRequired (int x, int y);

protected:
    void ExpandToAndSelect (const QModelIndex& theIndex);
    //! For models that show the items otherwise and keep the list themselves.
    std::list<UZBase_TreeViewModelItem*>& SelectionList() { return mySelection; }
    void UpdateChildrenRecursively (UZBase_TreeViewModelItem* theItem, int theRole);

private:
    //! Drops an item and its subtree from the selection and search lists.
    void Forget (UZBase_TreeViewModelItem* theItem);
    void onItemDestroyed (QObject* theObject);
    bool IsExpandedInView (QObject* theView, const QModelIndex& theIndex) const;

private:
    std::vector<UZBase_TreeViewModelItem*>        myFoundItems;
    std::shared_ptr<UZBase_TreeViewModelRootItem> myRoot;
    std::list<UZBase_TreeViewModelItem*>          mySelection;
    std::list<UZBase_TreeViewModelItem*>          myHiddenSelection;
    //! Items whose children rows were removed; compared by address only.
    QSet<const QObject*>                          myRowsRemoved;
    QString                                       mySearchText;
    bool                                          myIsSelectionByProgram;
};

} // namespace velto

#endif
