#include <TornavellGui_TreeViewPartItem.hxx>

namespace velto {

TornavellGui_TreeViewPartItem::TornavellGui_TreeViewPartItem (const ModelData_SceneGraphElement& theElement,
                                                              QObject*                           theParent)
    : TornavellGui_TreeViewModelObjectItem (theElement, theParent)
{}

TornavellGui_TreeViewPartItem::~TornavellGui_TreeViewPartItem() = default;

int TornavellGui_TreeViewPartItem::GetTypeId()
{
    return 888877;
}

int TornavellGui_TreeViewPartItem::TypeId() const
{
    return GetTypeId();
}

} // namespace velto
