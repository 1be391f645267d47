#ifndef _UZBase_TreeViewModelItem_HeaderFile
#define _UZBase_TreeViewModelItem_HeaderFile

#include <UZBase_Macro.hxx>

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

namespace velto {

class UZBase_TreeViewModel;
class UZBase_TreeViewModelItem;

typedef QList<UZBase_TreeViewModelItem*> ListOfTreeViewModelItems;

//! One node of a tree view model: owns its children, keeps a four-valued
//! check state that a parent derives from counters of its children's states,
//! a selected flag and the flags of the text search. It knows its model only
//! while connected to it; changes of an unconnected item touch the item alone.
class UZBASE_EXPORT UZBase_TreeViewModelItem : public QObject
{
    Q_OBJECT

public:
    enum ItemStates
    {
        Checked          = 0,
        Unchecked        = 1, //!< the state of a new item
        PartiallyChecked = 2,
        Loading          = 3
    };
    Q_ENUM (ItemStates)

    explicit UZBase_TreeViewModelItem (QObject* theParent = nullptr);
    //! Deletes the children.
    ~UZBase_TreeViewModelItem() override;

    //! 999999
    static int GetTypeId();
    virtual int TypeId() const;

    //! Takes ownership; the state counters are left to the caller.
    virtual void AddChild (UZBase_TreeViewModelItem* theChild);
    virtual void AddChildren (const ListOfTreeViewModelItems& theChildren);
    //! Removes every occurrence, lowers the counter of the child's state and
    //! deletes the child.
    virtual void RemoveChild (UZBase_TreeViewModelItem* theChild);
    //! Deletes every child and resets the counters.
    virtual void RemoveChildren();
    //! Null outside 0 to the number of children - 1.
    virtual UZBase_TreeViewModelItem* GetChild (int theIndex) const;

    virtual ItemStates state() const;
    //! Stores the state; a real change goes down to the children (unless it
    //! is PartiallyChecked) and up to the parent's counters. With notify the
    //! model and the views hear of it.
    virtual void setState (ItemStates theState, bool theToNotify);

    //! "%1 total children" by default.
    virtual QString Label() const;
    virtual void    SetLabel (const QString& theLabel);
    virtual QString Detailes() const;
    virtual QString IconPath() const;

    //! Marks the item as searched when its label holds the text (case
    //! ignored) and appends it to theFound; with theRecursive the children
    //! follow in order. An item that is not searchable is skipped with its
    //! whole subtree.
    virtual void onSearchedStrChanged (const QString& theText, std::vector<UZBase_TreeViewModelItem*>& theFound, bool theRecursive);

    UZBase_TreeViewModelItem*       Parent() const { return myParent; }
    const ListOfTreeViewModelItems& Children() const { return myChildren; }
    int                             NumberOfChildren() const { return myChildren.size(); }

    bool isSelected() const { return myIsSelected; }
    //! A change reaches the model when connected.
    void setSelected (bool theIsSelected);
    //! The item or one of its ancestors is selected.
    bool isSelectedByAncestors() const;

    bool isSearched() const { return myIsSearched; }
    void setSearched (bool theIsSearched) { myIsSearched = theIsSearched; }
    bool isSearchable() const { return myIsSearchable; }
    void setSearchable (bool theIsSearchable) { myIsSearchable = theIsSearchable; }

    //! Adds theDelta to the counter of theState; a negative delta leaves a
    //! counter of 0 as it is. A state outside 0 to 3 throws std::out_of_range.
    void     AddToChildrenStateCounter (ItemStates theState, int theDelta);
    unsigned ChildrenStateCounter (ItemStates theState) const;

    //! A child went from theOld to theNew: the counters follow; with notify
    //! the item derives its own state again (checkState()).
    bool onChildStateChanged (ItemStates theOld, ItemStates theNew, bool theToNotify);

    //! Derives the state from the children's counters; true when it changed.
    bool checkState();

    UZBase_TreeViewModel* Model() const { return myModel; }
    void SetModel (UZBase_TreeViewModel* theModel) { myModel = theModel; }

Q_SIGNALS:
    void selectedChanged();
    void stateChanged();
    void labelChanged();
    void appearanceChanged();
    void childAdded (velto::UZBase_TreeViewModelItem* theChild);
    void childrenAdded (velto::ListOfTreeViewModelItems theChildren);
    void childToBeRemoved (velto::UZBase_TreeViewModelItem* theChild);
    void childrenRemoved();

protected:
    virtual void DoSetState (ItemStates theState);
    //! Gives the children the item's state, unless it is PartiallyChecked.
    virtual void DoUpdateChildrenStates();
    //! Empties the children list without deleting, signalling or touching
    //! the counters: for items that keep and own children elsewhere.
    void DetachChildren() { myChildren.clear(); }
    //! Takes every occurrence of one child out of the list in the same way.
    void DetachChild (UZBase_TreeViewModelItem* theChild) { myChildren.removeAll (theChild); }
    //! Points the parent link at an item without becoming its child: for
    //! items that stand beside the tree but look up through it.
    void SetParentLink (UZBase_TreeViewModelItem* theParent) { myParent = theParent; }

private:
    bool                      myIsSelected;
    bool                      myIsSearched;
    bool                      myIsSearchable;
    ItemStates                myState;
    UZBase_TreeViewModelItem* myParent;
    ListOfTreeViewModelItems  myChildren;
    std::array<unsigned, 4>   myChildrenStateCounters;
    UZBase_TreeViewModel*     myModel;
};

} // namespace velto

#endif
