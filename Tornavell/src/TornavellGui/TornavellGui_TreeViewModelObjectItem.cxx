/*
 * Ties a tree item to a scene element that may be an instance of a shared definition. Properties,
 * PMI and new appearances go to the definition, so they affect its other instances too, while a
 * new name goes to the element itself. GetReferenceOrSGE makes that choice for most of the methods
 * and can return null, which they check for.
 */
#include <TornavellGui_TreeViewModelObjectItem.hxx>

#include <TornavellGui_Helper.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>
#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <UZBase_TreeViewModel.hxx>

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
        // Resolves one level only, and gives null for an instance whose reference is not set, even
        // though the instance itself exists.
        return static_cast<const ModelData_Instance&> (myElement).Reference();
    }
    return myElement;
}

QString TornavellGui_TreeViewModelObjectItem::Label() const
{
    if (myElement.IsNull()) {
        return QString();
    }
    QString aLabel = TornavellGui_Helper::ToQString (myElement.Name());
    // An instance's own name wins, and the definition's name is only borrowed for display.
    // Clearing an instance's name therefore brings the definition's name back.
    if (aLabel.isEmpty() && myElement.TypeId() == ModelData_Instance::GetTypeId()) {
        const ModelData_SceneGraphElement aReference = static_cast<const ModelData_Instance&> (myElement).Reference();
        if (!aReference.IsNull()) {
            aLabel = TornavellGui_Helper::ToQString (aReference.Name());
        }
    }
    return aLabel;
}

void TornavellGui_TreeViewModelObjectItem::SetLabel (const QString& theText)
{
    if (!myElement.IsNull()) {
        // The member cannot be renamed through a shared name lookup: the copy refers to the same
        // element, and for an instance only that instance is renamed, not its definition.
        ModelData_SceneGraphElement anElement (myElement);
        anElement.SetName (Base_UTF16String (theText.toUtf8().constData()));
    }
    if (UZBase_TreeViewModel* aModel = Model()) {
        aModel->onItemLabelChanged (this);
    }
    Q_EMIT labelChanged();
}

ModelData_PropertyTable TornavellGui_TreeViewModelObjectItem::CustomProperties() const
{
    const ModelData_SceneGraphElement anElement = GetReferenceOrSGE();
    return anElement.IsNull() ? ModelData_PropertyTable() : anElement.Properties();
}

void TornavellGui_TreeViewModelObjectItem::FlushCustomPropertiesProviders() const
{
    // CustomProperties is virtual, so a subclass that overrides it has its own table flushed here.
    const ModelData_PropertyTable aTable = CustomProperties();
    if (!aTable.IsNull()) {
        aTable.Impl()->FlushProviders();
    }
}

ModelData_Appearance TornavellGui_TreeViewModelObjectItem::Appearance()
{
    const ModelData_SceneGraphElement anElement = GetReferenceOrSGE();
    ModelData_Appearance              anAppearance;
    if (!anElement.IsNull()) {
        anAppearance = anElement.Appearance();
    }
    // The definition's appearance comes first and the element's own is the fallback. A red
    // instance of an uncoloured definition shows red, but turns blue once the definition is made
    // blue.
    if (anAppearance.IsNull() && !myElement.IsNull()) {
        anAppearance = myElement.Appearance();
    }
    return anAppearance;
}

bool TornavellGui_TreeViewModelObjectItem::SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy)
{
    SetOwnAppearance (theIsOwnCopy);
    ModelData_SceneGraphElement anElement = GetReferenceOrSGE();
    if (!anElement.IsNull()) {
        anElement.SetAppearance (theAppearance);
    }
    Q_EMIT appearanceChanged();
    // Checks the element written to, not Appearance(), whose fallback could report the instance's
    // colour instead. A null element gives false, though the signal is still emitted.
    return !anElement.IsNull() && anElement.Appearance() == theAppearance;
}

void TornavellGui_TreeViewModelObjectItem::ClearAppearance()
{
    TornavellGui_TreeViewPropertyProvidedItem::ClearAppearance();
    if (myElement.IsNull()) {
        return;
    }
    if (myElement.TypeId() == ModelData_Instance::GetTypeId()) {
        const ModelData_SceneGraphElement aReference = static_cast<const ModelData_Instance&> (myElement).Reference();
        if (!aReference.IsNull() && !aReference.Appearance().IsNull()) {
            static_cast<internal::ModelData_SceneGraphElementImpl*> (aReference.Impl())->RemoveAppearance();
        }
    }
    // Both levels have to be cleared, because Appearance falls back from the definition to the
    // instance and would otherwise still find a colour.
    static_cast<internal::ModelData_SceneGraphElementImpl*> (myElement.Impl())->RemoveAppearance();
}

bool TornavellGui_TreeViewModelObjectItem::HasPMITable() const
{
    const ModelData_SceneGraphElement anElement = GetReferenceOrSGE();
    // A table that exists counts even if it is empty, as its contents are not examined.
    return !anElement.IsNull() && !anElement.PMI().IsNull();
}

TopLoc_Location TornavellGui_TreeViewModelObjectItem::GetCombinedTrsf() const
{
    TornavellGui_TreeViewModelHelper::PathType aPath = TornavellGui_TreeViewModelHelper::BuildAncestors (this);
    // BuildAncestors leaves the item out, so its element is added last, keeping the path in
    // top-down order; without it the item's own placement would be missing from the result.
    aPath.push_back (myElement);
    TopLoc_Location aLocation;
    internal::ModelPrs_InteractiveObjectFactoryHelper::CombineTransformations (aPath, aLocation);
    return aLocation;
}

} // namespace velto
