#ifndef _UZBase_TreeViewModelRootItem_HeaderFile
#define _UZBase_TreeViewModelRootItem_HeaderFile

#include <UZBase_TreeViewModelItem.hxx>

namespace velto {

//! The invisible item whose children are a model's top-level rows.
class UZBASE_EXPORT UZBase_TreeViewModelRootItem : public UZBase_TreeViewModelItem
{
public:
    UZBase_TreeViewModelRootItem();
    ~UZBase_TreeViewModelRootItem() override;

    //! 999998
    int TypeId() const override;

    //! Detaches a child without deleting it: models whose top-level items
    //! live elsewhere show and hide them. The child keeps its parent link.
    void TakeChild (UZBase_TreeViewModelItem* theChild) { DetachChild (theChild); }
    //! Detaches every child without deleting it.
    void TakeChildren() { DetachChildren(); }
};

} // namespace velto

#endif
