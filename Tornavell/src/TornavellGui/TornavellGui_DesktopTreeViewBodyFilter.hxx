#ifndef _TornavellGui_DesktopTreeViewBodyFilter_HeaderFile
#define _TornavellGui_DesktopTreeViewBodyFilter_HeaderFile

#include <Base_Macro.hxx>
#include <UZBase_TreeViewModelItem.hxx>

#include <QAbstractListModel>
#include <QHash>

#include <array>

namespace velto {

class TornavellGui_DesktopTreeViewModel;
class TornavellGui_TreeViewShapeItem;

//! The structure panel's "Filter" list: one row per kind of shape (the four
//! body types, or the three kinds of polygonal sets) whose check box sums up
//! the check states of every shape of that kind and shows or hides them all.
class VELTO_EXPORT TornavellGui_DesktopTreeViewBodyFilter : public QAbstractListModel
{
public:
    enum Roles
    {
        IconPathRole    = 257,
        LabelRole       = 258,
        ItemStateRole   = 259,
        ItemEnabledRole = 260
    };

    explicit TornavellGui_DesktopTreeViewBodyFilter (TornavellGui_DesktopTreeViewModel* theModel);
    ~TornavellGui_DesktopTreeViewBodyFilter() override;

    int                    rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant               data (const QModelIndex& theIndex, int theRole) const override;
    bool                   setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole) override;
    QHash<int, QByteArray> roleNames() const override;

    bool IsBRepMode() const { return myIsBRepMode; }

    void Reset();
    //! Counts the whole tree again; the rows change kind with the shapes.
    void Update();
    //! Called before the item stores its new state.
    void onItemStateChanged (TornavellGui_TreeViewShapeItem* theItem, UZBase_TreeViewModelItem::ItemStates theState);
    void ChangeShapeItemVisibility (int theRow, bool theIsVisible);

    QString GetIconPath (int theRow) const;
    QString GetItemTitle (int theRow) const;
    int     GetItemState (int theRow) const;
    bool    GetItemEnabled (int theRow) const;

private:
    TornavellGui_DesktopTreeViewModel* TreeModel() const;

private:
    bool                                 myIsBRepMode;
    QHash<int, std::array<unsigned, 4>> myCounters;
};

} // namespace velto

#endif
