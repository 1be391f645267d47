/*
 * Presents a structure-tree item a second time, as the root of its element's PMI. Label, icon and
 * element are read through the bound item on each call, and its label changes are passed on as
 * this item's own. Without a bound item these getters return empty values. The placement follows
 * the item's own element, while the reading state follows the PMI table of the referenced
 * definition.
 */
#include <TornavellGui_TreeViewPMIModelObjectItem.hxx>

#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewModelObjectItem.hxx>

#include <ModelData_Instance.hxx>
#include <ModelData_Transformation.hxx>
#include <TopLoc_Location.hxx>
#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>

#include <ModelData_PMITable.hxx>
#include <ModelData_PMITableImpl.hxx>

namespace velto {

TornavellGui_TreeViewPMIModelObjectItem::TornavellGui_TreeViewPMIModelObjectItem (TornavellGui_TreeViewModelObjectItem* theItem)
    : myItem (theItem),
      myState (NotComputed),
      myCurrentModelView (0)
{
    if (theItem) {
        myLabelConnection = connect (theItem, &UZBase_TreeViewModelItem::labelChanged, this, &UZBase_TreeViewModelItem::labelChanged);
    }
}

TornavellGui_TreeViewPMIModelObjectItem::~TornavellGui_TreeViewPMIModelObjectItem()
{
    // Without a bound item the connection is a default one, which Qt accepts here and ignores.
    disconnect (myLabelConnection);
}

int TornavellGui_TreeViewPMIModelObjectItem::GetTypeId()
{
    return 888988;
}

int TornavellGui_TreeViewPMIModelObjectItem::TypeId() const
{
    return GetTypeId();
}

QString TornavellGui_TreeViewPMIModelObjectItem::Label() const
{
    return myItem ? myItem->Label() : QString();
}

QString TornavellGui_TreeViewPMIModelObjectItem::IconPath() const
{
    return myItem ? myItem->IconPath() : QString();
}

ModelData_SceneGraphElement TornavellGui_TreeViewPMIModelObjectItem::GetReferenceOrSGE() const
{
    return myItem ? myItem->GetReferenceOrSGE() : ModelData_SceneGraphElement();
}

ModelData_SceneGraphElement TornavellGui_TreeViewPMIModelObjectItem::GetSGE() const
{
    return myItem ? myItem->Element() : ModelData_SceneGraphElement();
}

TopLoc_Location TornavellGui_TreeViewPMIModelObjectItem::Placement() const
{
    TopLoc_Location                   aPlacement;
    const ModelData_SceneGraphElement anElement = GetSGE();
    // The null test must come first, as the type is asked of the element itself.
    if (anElement.IsNull() || anElement.TypeId() != ModelData_Instance::GetTypeId()) {
        return aPlacement;
    }
    internal::ModelPrs_InteractiveObjectFactoryHelper::CombineTransformations (TornavellGui_TreeViewModelHelper::BuildAncestors (myItem),
                                                                           aPlacement);
    // The right factor acts first. With ancestors moving by 10 along X and an own turn of 90
    // degrees about Z, the point (1,0,0) goes to (0,1,0) and then to (10,1,0); the reverse order
    // would give (0,11,0).
    return aPlacement * TopLoc_Location (static_cast<const ModelData_Instance&> (anElement).Transformation());
}

bool TornavellGui_TreeViewPMIModelObjectItem::HasPMIProviders() const
{
    const ModelData_PMITable aTable = GetReferenceOrSGE().PMI();
    return !aTable.IsNull() && static_cast<const internal::ModelData_PMITableImpl*> (aTable.Impl())->HasProviders();
}

TornavellGui_TreeViewPMIModelObjectItem::StateOfComputing TornavellGui_TreeViewPMIModelObjectItem::GetComputingState()
{
    // This getter may change the state, but only from NotComputed. Requested and Computing stay
    // until SetComputingState() is called, even when no provider is left.
    if (myState == NotComputed && !HasPMIProviders()) {
        myState = Computed;
    }
    return myState;
}

} // namespace velto
