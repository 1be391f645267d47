#include <TornavellGui_TreeViewShapeItem.hxx>

#include <TornavellGui_TreeViewPartItem.hxx>

namespace velto {

TornavellGui_TreeViewShapeItem::TornavellGui_TreeViewShapeItem (QObject* theParent)
    : TornavellGui_TreeViewPropertyProvidedItem (theParent)
{}

TornavellGui_TreeViewShapeItem::~TornavellGui_TreeViewShapeItem() = default;

int TornavellGui_TreeViewShapeItem::GetTypeId()
{
    return 888833;
}

int TornavellGui_TreeViewShapeItem::TypeId() const
{
    return GetTypeId();
}

TornavellGui_TreeViewPartItem* TornavellGui_TreeViewShapeItem::PartParent() const
{
    for (UZBase_TreeViewModelItem* anItem = Parent(); anItem; anItem = anItem->Parent()) {
        if (anItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
            return static_cast<TornavellGui_TreeViewPartItem*> (anItem);
        }
    }
    return nullptr;
}

TornavellGui_TreeViewPropertyProvidedItem::PropertiesResult TornavellGui_TreeViewShapeItem::GetProperties (const RepMode&)
{
    return PropertiesResult (TornavellLib_Helper::ValidationProperties(), false);
}

} // namespace velto
