#ifndef _TornavellGui_AndroidTreeViewModel_HeaderFile
#define _TornavellGui_AndroidTreeViewModel_HeaderFile

#include <Base_Macro.hxx>
#include <UZBase_TreeViewModel.hxx>

namespace velto {

//! The structure tree for small screens: one level at a time as a flat
//! list, entered with expand and left with up.
class VELTO_EXPORT TornavellGui_AndroidTreeViewModel : public UZBase_TreeViewModel
{
    Q_OBJECT
    Q_PROPERTY (bool isRoot READ isRoot NOTIFY isRootChanged)

public:
    explicit TornavellGui_AndroidTreeViewModel (QObject* theParent = nullptr);
    ~TornavellGui_AndroidTreeViewModel() override;

    bool isRoot() const;
    //! The item whose children are shown.
    UZBase_TreeViewModelItem* CurrentLevel() const { return myLevel; }

    QModelIndex   index (int theRow, int theColumn, const QModelIndex& theParent = QModelIndex()) const override;
    QModelIndex   parent (const QModelIndex& theIndex) const override;
    QModelIndex   sibling (int theRow, int theColumn, const QModelIndex& theIndex) const override;
    int           rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    int           columnCount (const QModelIndex& theParent = QModelIndex()) const override;
    bool          hasChildren (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant      data (const QModelIndex& theIndex, int theRole) const override;
    Qt::ItemFlags flags (const QModelIndex& theIndex) const override;

    //! Below the shown level the item joins the root silently: its row is
    //! not on screen.
    void AddItem (UZBase_TreeViewModelItem* theItem) override;
    void onItemStateChanged (UZBase_TreeViewModelItem* theItem) override;
    void onItemSelectedChanged (UZBase_TreeViewModelItem* theItem) override;

public Q_SLOTS:
    virtual void expand (int theIndex);
    void         up();

Q_SIGNALS:
    void isRootChanged();

private:
    //! The row of the item in the shown level; -1 elsewhere.
    int ShownRow (UZBase_TreeViewModelItem* theItem) const;
    void SwitchLevel (UZBase_TreeViewModelItem* theLevel);

private:
    UZBase_TreeViewModelItem* myLevel;
    bool                      myIsSwitching;
};

} // namespace velto

#endif
