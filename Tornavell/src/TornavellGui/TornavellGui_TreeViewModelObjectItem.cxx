#include <TornavellGui_TreeViewModelObjectItem.hxx>

#include <ModelData_Instance.hxx>

namespace velto {

TornavellGui_TreeViewModelObjectItem::TornavellGui_TreeViewModelObjectItem (const ModelData_SceneGraphElement& theElement,
                                                                            QObject*                           theParent)
    : TornavellGui_TreeViewPropertyProvidedItem (theParent),
      myElement (theElement)
{}

TornavellGui_TreeViewModelObjectItem::~TornavellGui_TreeViewModelObjectItem() = default;

int TornavellGui_TreeViewModelObjectItem::GetTypeId()
{
    return 888888;
}

int TornavellGui_TreeViewModelObjectItem::TypeId() const
{
    return GetTypeId();
}

ModelData_SceneGraphElement TornavellGui_TreeViewModelObjectItem::GetReferenceOrSGE() const
{
    if (!myElement.IsNull() && myElement.TypeId() == ModelData_Instance::GetTypeId()) {
        return static_cast<const ModelData_Instance&> (myElement).Reference();
    }
    return myElement;
}

} // namespace velto
