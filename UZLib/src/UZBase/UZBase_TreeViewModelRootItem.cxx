/*
 * Gives the root item a type number of its own, one below the base item's 999999.
 */
#include <UZBase_TreeViewModelRootItem.hxx>

namespace velto {

UZBase_TreeViewModelRootItem::UZBase_TreeViewModelRootItem() = default;

UZBase_TreeViewModelRootItem::~UZBase_TreeViewModelRootItem() = default;

int UZBase_TreeViewModelRootItem::TypeId() const
{
    return 999998;
}

} // namespace velto
