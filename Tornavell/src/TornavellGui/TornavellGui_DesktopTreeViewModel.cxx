/*
 * Adds two roles, a body filter and loading on selection to the generic tree model. data() answers
 * the sub-shape and PMI roles from the type id of the item and leaves the other roles to the base
 * class. With delayed parsing of external files set, the constructor connects selectionChanged to
 * onSelected(), which flushes the provider of the selected element and then builds the missing
 * children below its item. The setting is read at construction, so a later change does not reach a
 * model that already exists.
 */
#include <TornavellGui_DesktopTreeViewModel.hxx>

#include <TornavellGui_DesktopTreeViewBodyFilter.hxx>
#include <TornavellGui_SceneGraphBrowser.hxx>
#include <TornavellGui_TreeViewModelObjectItem.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>

#include <Base_Settings.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>

namespace velto {

namespace {

// Sub-shape items and their temporary kind picked in the view.
constexpr int THE_DesktopTreeSubshapeTypeId     = 888844;
constexpr int THE_DesktopTreeTempSubshapeTypeId = 888822;

} // namespace

TornavellGui_DesktopTreeViewModel::TornavellGui_DesktopTreeViewModel (QObject* theParent)
    : UZBase_TreeViewModel (theParent)
{
    if (Base_Settings::Default()->BoolValue (Base_Settings::Reader_DelayedExternalFileParsing, false)) {
        connect (this, &UZBase_TreeViewModel::selectionChanged, this, &TornavellGui_DesktopTreeViewModel::onSelected);
    }
    myBodyFilter = std::make_shared<TornavellGui_DesktopTreeViewBodyFilter> (this);
}

TornavellGui_DesktopTreeViewModel::~TornavellGui_DesktopTreeViewModel()
{
    // The filter was built with a pointer to this model, so the model's share is given up while
    // the model is still whole. A copy taken through BodyFilter() keeps the filter alive past this
    // point.
    myBodyFilter.reset();
}

QHash<int, QByteArray> TornavellGui_DesktopTreeViewModel::roleNames() const
{
    QHash<int, QByteArray> aNames = UZBase_TreeViewModel::roleNames();
    aNames.insert (IsSubshapeRole, "isSubshape");
    aNames.insert (HasPMIRole, "hasPMI");
    return aNames;
}

QVariant TornavellGui_DesktopTreeViewModel::data (const QModelIndex& theIndex, int theRole) const
{
    if (theRole != IsSubshapeRole && theRole != HasPMIRole) {
        return UZBase_TreeViewModel::data (theIndex, theRole);
    }
    const UZBase_TreeViewModelItem* anItem = Item (theIndex);
    if (!anItem) {
        return QVariant();
    }
    const int aType = anItem->TypeId();
    if (theRole == IsSubshapeRole) {
        return aType == THE_DesktopTreeSubshapeTypeId || aType == THE_DesktopTreeTempSubshapeTypeId;
    }
    // The static cast below rests on this test: an id added here must belong to a class derived
    // from TornavellGui_TreeViewModelObjectItem.
    if (aType == TornavellGui_TreeViewModelObjectItem::GetTypeId() || aType == TornavellGui_TreeViewPartItem::GetTypeId()) {
        return static_cast<const TornavellGui_TreeViewModelObjectItem*> (anItem)->HasPMITable();
    }
    return false;
}

void TornavellGui_DesktopTreeViewModel::onSelected (UZBase_TreeViewModelItem* theItem)
{
    auto* anItem = dynamic_cast<TornavellGui_TreeViewModelObjectItem*> (theItem);
    if (!anItem || !anItem->isSelected()) {
        return;
    }
    const ModelData_SceneGraphElement anElement = anItem->GetReferenceOrSGE();
    if (anElement.IsNull()) {
        return;
    }
    auto* anImpl = static_cast<internal::ModelData_SceneGraphElementImpl*> (anElement.Impl());
    if (anImpl->HasProvider()) {
        // Flushed before the children are looked at, so that the walk below reads the element with
        // its provider already run.
        anImpl->FlushProvider (false);
    }
    // An item with children was built before; walking it again would add the same children twice.
    if (anItem->NumberOfChildren() > 0) {
        return;
    }
    TornavellGui_SceneGraphBrowser aBrowser (anItem);
    for (ModelData_Model::ElementIterator anIt (anElement); anIt.HasNext();) {
        anIt.Next().Accept (aBrowser);
    }
    ConnectItemChanges (anItem);
}

} // namespace velto
