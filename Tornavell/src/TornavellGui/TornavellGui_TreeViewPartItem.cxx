/*
 * Keeps one record per rep mode, holding the shape items of that mode and the progress of their
 * interactive objects, and shows the shapes of one mode as the part's children. SaveChild() files
 * a shape in its record, AddChild() also shows it, and ReplaceChildren() switches the shown set
 * without deleting anything. The records own the shapes, so deletion goes through them, in
 * RemoveRepMode() and the destructor. Record access in the getters and setters is guarded by
 * myLock, and they hand out copies of the lists so that callers can work on the shapes after the
 * lock is released.
 */
#include <TornavellGui_TreeViewPartItem.hxx>

#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <ModelPrs_View3dObject.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

#include <AIS_InteractiveObject.hxx>

namespace velto {

// A new record starts with the same state that GetAISComputingState() reports for a mode without a
// record.
TornavellGui_TreeViewPartItem::Data::Data (const RepMode& theRepMode)
    : TornavellGui_TreeViewPropertyProvidedItem::Data (theRepMode),
      myAISComputingState (NotComputed)
{}

TornavellGui_TreeViewPartItem::Data::~Data() = default;

TornavellGui_TreeViewPartItem::TornavellGui_TreeViewPartItem (const ModelData_SceneGraphElement& theElement,
                                                              QObject*                           theParent)
    : TornavellGui_TreeViewModelObjectItem (theElement, theParent),
      myIsChanged (false)
{}

TornavellGui_TreeViewPartItem::~TornavellGui_TreeViewPartItem()
{
    DisconnectChildren();
    // Shown shapes also stand in a saved list. Detaching them first leaves the records as the one
    // route to their deletion below.
    DetachChildren();
    // Children of every rep mode are ours, shown or not.
    std::vector<std::shared_ptr<TornavellGui_TreeViewPropertyProvidedItem::Data>> aRecords;
    // Emptying myData before the deletions means that code reached from the signal or from a
    // child's destructor finds no record with half-deleted shapes.
    aRecords.swap (myData);
    for (const auto& aRecord : aRecords) {
        for (UZBase_TreeViewModelItem* aChild : static_cast<Data*> (aRecord.get())->mySavedChildren) {
            Q_EMIT childToBeRemoved (aChild);
            delete aChild;
        }
    }
}

int TornavellGui_TreeViewPartItem::GetTypeId()
{
    return 888877;
}

int TornavellGui_TreeViewPartItem::TypeId() const
{
    return GetTypeId();
}

QString TornavellGui_TreeViewPartItem::Label() const
{
    // The fallback text is looked up in the translation context of
    // TornavellGui_TreeViewPropertyProvidedItem, not of this class.
    const QString aLabel = TornavellGui_TreeViewModelObjectItem::Label();
    return aLabel.isEmpty() ? TornavellGui_TreeViewPropertyProvidedItem::tr ("Unnamed Part") : aLabel;
}

QString TornavellGui_TreeViewPartItem::IconPath() const
{
    return QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-part");
}

void TornavellGui_TreeViewPartItem::AddRepMode (const RepMode& theRepMode)
{
    if (theRepMode) {
        // The record must be this class's Data: PartData() and the destructor cast to it without a
        // check.
        myData.push_back (std::make_shared<Data> (theRepMode));
    }
}

bool TornavellGui_TreeViewPartItem::SaveChild (UZBase_TreeViewModelItem* theChild)
{
    TornavellGui_TreeViewShapeItem* aShape = dynamic_cast<TornavellGui_TreeViewShapeItem*> (theChild);
    const RepMode                   aRepMode = aShape ? aShape->FirstRepMode() : RepMode();
    if (!aRepMode) {
        return false;
    }
    Lock::scoped_lock aGuard (myLock);
    bool              aFound  = false;
    // The index is used without a look at aFound, so this form of the call, with true, has to
    // yield a valid record even for a mode not seen before.
    const size_t      anIndex = GetDataIndexForRepMode (aRepMode, true, aFound);
    // A shape comes here again when ReplaceChildren() shows it or when it was saved before being
    // added. A second entry would make the destructor delete it twice.
    if (!PartData (anIndex)->mySavedChildren.contains (theChild)) {
        PartData (anIndex)->mySavedChildren.append (theChild);
    }
    return true;
}

void TornavellGui_TreeViewPartItem::AddChild (UZBase_TreeViewModelItem* theChild)
{
    // Other kinds of item belong to no rep mode and go straight to the base class.
    if (!dynamic_cast<TornavellGui_TreeViewShapeItem*> (theChild)) {
        TornavellGui_TreeViewModelObjectItem::AddChild (theChild);
        return;
    }
    // A shape that cannot be filed is not shown either, since no record would own it.
    if (SaveChild (theChild)) {
        TornavellGui_TreeViewModelObjectItem::AddChild (theChild);
    }
}

void TornavellGui_TreeViewPartItem::AddChildren (const ListOfTreeViewModelItems& theChildren)
{
    for (UZBase_TreeViewModelItem* aChild : theChildren) {
        // Each child passes through AddChild() so that shapes are filed as well as shown.
        AddChild (aChild);
    }
}

ListOfTreeViewModelItems TornavellGui_TreeViewPartItem::GetSavedChildren (const RepMode& theRepMode) const
{
    if (!theRepMode) {
        return ListOfTreeViewModelItems();
    }
    Lock::scoped_lock aGuard (myLock);
    bool              aFound  = false;
    const size_t      anIndex = GetDataIndexForRepMode (theRepMode, aFound);
    return aFound ? PartData (anIndex)->mySavedChildren : ListOfTreeViewModelItems();
}

ListOfTreeViewModelItems TornavellGui_TreeViewPartItem::GetSavedChildren (size_t theIndex) const
{
    Lock::scoped_lock aGuard (myLock);
    // An index past the end gives an empty list. This matters because the number of records may
    // change between NumberOfSavedChildrenSet() and this call.
    return theIndex < myData.size() ? PartData (theIndex)->mySavedChildren : ListOfTreeViewModelItems();
}

std::vector<ListOfTreeViewModelItems> TornavellGui_TreeViewPartItem::AllSavedChildren() const
{
    std::vector<ListOfTreeViewModelItems> aLists;
    Lock::scoped_lock                     aGuard (myLock);
    for (size_t anIndex = 0; anIndex < myData.size(); ++anIndex) {
        aLists.push_back (PartData (anIndex)->mySavedChildren);
    }
    return aLists;
}

size_t TornavellGui_TreeViewPartItem::NumberOfSavedChildrenSet() const
{
    Lock::scoped_lock aGuard (myLock);
    return myData.size();
}

TornavellGui_TreeViewPartItem::StateOfComputing
TornavellGui_TreeViewPartItem::GetAISComputingState (const RepMode& theRepMode) const
{
    if (!theRepMode) {
        // A null mode reads as failed, so it is not mistaken for work still to be done.
        return ComputationFailed;
    }
    Lock::scoped_lock aGuard (myLock);
    bool              aFound  = false;
    const size_t      anIndex = GetDataIndexForRepMode (theRepMode, aFound);
    return aFound ? PartData (anIndex)->myAISComputingState : NotComputed;
}

void TornavellGui_TreeViewPartItem::SetAISComputingState (const RepMode& theRepMode, StateOfComputing theState)
{
    if (!theRepMode) {
        return;
    }
    Lock::scoped_lock aGuard (myLock);
    bool              aFound  = false;
    const size_t      anIndex = GetDataIndexForRepMode (theRepMode, true, aFound);
    PartData (anIndex)->myAISComputingState = theState;
}

void TornavellGui_TreeViewPartItem::AISComputationFinished (const RepMode& theRepMode)
{
    if (!theRepMode) {
        return;
    }
    // The signal goes out before the state is set, and outside the lock. A slot called directly
    // therefore still reads the earlier state.
    Q_EMIT bndBoxChanged (theRepMode);
    SetAISComputingState (theRepMode, ComputationFinished);
}

void TornavellGui_TreeViewPartItem::ClearAISInteractiveObjects (const RepMode& theRepMode)
{
    for (UZBase_TreeViewModelItem* aChild : GetSavedChildren (theRepMode)) {
        if (auto* aShape = dynamic_cast<TornavellGui_TreeViewShapeItem*> (aChild)) {
            aShape->ClearAISInteractiveObject();
        }
    }
}

void TornavellGui_TreeViewPartItem::RemoveRepMode (const RepMode& theRepMode)
{
    // The copy has to be taken before the base class drops the record, as it is then the remaining
    // list of the shapes to delete.
    const ListOfTreeViewModelItems aSaved  = GetSavedChildren (theRepMode);
    // The mode counts as shown when the children are the same pointers in the same order. The test
    // for an empty list keeps a part without children from matching a mode without shapes.
    const bool                     isShown = !aSaved.isEmpty() && Children() == aSaved;
    TornavellGui_TreeViewModelObjectItem::RemoveRepMode (theRepMode);
    if (isShown) {
        // Detaches the shapes and resets the state counters before the deletion, so the part keeps
        // no pointers to deleted children.
        ReplaceChildren (RepMode());
    }
    // The record owned these shapes: nobody else will delete them.
    for (UZBase_TreeViewModelItem* aChild : aSaved) {
        Q_EMIT childToBeRemoved (aChild);
        delete aChild;
    }
}

void TornavellGui_TreeViewPartItem::ReplaceChildren (const RepMode& theRepMode)
{
    DetachChildren();
    for (int aState = Checked; aState <= Loading; ++aState) {
        const ItemStates aKind = static_cast<ItemStates> (aState);
        // Adding the negated count brings each counter to zero: a count of 3 gets -3. Otherwise
        // the shapes of the previous mode would still be counted along with the new ones.
        AddToChildrenStateCounter (aKind, -static_cast<int> (ChildrenStateCounter (aKind)));
    }
    if (!theRepMode) {
        return;
    }
    ListOfTreeViewModelItems aSaved;
    {
        // The guard ends with this block because AddChildren() below takes the same lock again
        // through SaveChild().
        Lock::scoped_lock aGuard (myLock);
        bool              aFound  = false;
        const size_t      anIndex = GetDataIndexForRepMode (theRepMode, true, aFound);
        aSaved                    = PartData (anIndex)->mySavedChildren;
    }
    AddChildren (aSaved);
    for (UZBase_TreeViewModelItem* aChild : aSaved) {
        // The counters were zeroed above, so each shape shown is counted once under its present
        // state.
        AddToChildrenStateCounter (aChild->state(), 1);
    }
    // With no shapes to show, the part's own check state is left as it was.
    if (aSaved.isEmpty()) {
        return;
    }
    if (state() == PartiallyChecked) {
        checkState();
    } else {
        DoUpdateChildrenStates();
    }
}

bool TornavellGui_TreeViewPartItem::UpdateSavedChildrenTrsf (const RepMode& theRepMode)
{
    if (!theRepMode) {
        return false;
    }
    const ListOfTreeViewModelItems aSaved = GetSavedChildren (theRepMode);
    if (aSaved.isEmpty()) {
        return false;
    }
    // Factors further right act first: the shape's change, then the part's change, then the
    // placement in the model. With moves along X of 2, 5 and 100, the shape is expected at 107.
    const TopLoc_Location aPartPlace = GetCombinedTrsf() * myChangedLoc;
    auto* aFirst = dynamic_cast<TornavellGui_TreeViewShapeItem*> (aSaved.front());
    if (!aFirst) {
        return false;
    }
    // The children of one rep mode move together: the first tells.
    const ModelPrs_View3dObject aFirstObject = aFirst->GetAISInteractiveObject();
    const gp_Trsf               anExpected   = (aPartPlace * aFirst->GetChangedLoc().first).Transformation();
    const gp_Trsf               aCurrent     = aFirstObject.LocalTransformation();
    // The inverse of the expected place times the current one is the identity when they agree. In
    // the example, a current 107 leaves 0 and nothing is done, while a current 100 leaves -7 and
    // all shapes of the mode are placed anew.
    if (ModelData_Transformation (anExpected.Inverted().Multiplied (aCurrent)).IsIdentity()) {
        return false;
    }
    for (UZBase_TreeViewModelItem* aChild : aSaved) {
        auto* aShape = dynamic_cast<TornavellGui_TreeViewShapeItem*> (aChild);
        if (!aShape) {
            continue;
        }
        const ModelPrs_View3dObject anObject = aShape->GetAISInteractiveObject();
        // Each shape's own change is used here; the first shape's served only for the test above.
        const gp_Trsf aPlace = (aPartPlace * aShape->GetChangedLoc().first).Transformation();
        // The setter is called on a temporary copy of the const handle, which relies on both
        // referring to one presentation.
        ModelPrs_View3dObject (anObject).SetLocalTransformation (ModelData_Transformation (aPlace));
    }
    return true;
}

bool TornavellGui_TreeViewPartItem::SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy)
{
    const bool aResult = TornavellGui_TreeViewModelObjectItem::SetAppearance (theAppearance, theIsOwnCopy);
    // The view shows the colour at once, without a redisplay.
    for (const ListOfTreeViewModelItems& aSaved : AllSavedChildren()) {
        // Shapes of hidden modes are recoloured too, so a later switch of mode shows the new look.
        // Items without a presentation are skipped, and the result stays that of the base class.
        for (UZBase_TreeViewModelItem* aChild : aSaved) {
            auto* aShape = dynamic_cast<TornavellGui_TreeViewShapeItem*> (aChild);
            const ModelPrs_View3dObject anObject = aShape ? aShape->GetAISInteractiveObject() : ModelPrs_View3dObject();
            if (!anObject.IsNull()) {
                const_cast<internal::ModelPrs_View3dObjectImpl*> (anObject.Impl())->SetAppearance (theAppearance, -1);
            }
        }
    }
    return aResult;
}

ModelData_Appearance TornavellGui_TreeViewPartItem::PlacementAppearance() const
{
    TornavellGui_TreeViewModelHelper::PathType aPath = TornavellGui_TreeViewModelHelper::BuildAncestors (this);
    aPath.push_back (Element());
    const ModelData_SceneGraphElement aDefinition = GetReferenceOrSGE();
    // For an instance the path is ancestors, instance, definition. For any other element the
    // reference is the element itself, and adding it again would enter its look twice.
    if (!(aDefinition == Element())) {
        aPath.push_back (aDefinition);
    }
    ModelData_Appearance anAppearance;
    internal::ModelPrs_InteractiveObjectFactoryHelper::CombineAppearances (aPath, anAppearance);
    return anAppearance;
}

bool TornavellGui_TreeViewPartItem::ShownColor (ModelData_Color& theColor)
{
    // The combined look of the placement is worked out once and handed to each shape as the look
    // it stands under. Only shown children are asked, so the shapes of hidden modes do not affect
    // the colour.
    const ModelData_Appearance        aPlaced = PlacementAppearance();
    std::vector<ModelData_Appearance> aLooks;
    for (UZBase_TreeViewModelItem* aChild : Children()) {
        if (auto* aShape = qobject_cast<TornavellGui_TreeViewShapeItem*> (aChild)) {
            aShape->ShownAppearances (aPlaced, aLooks);
        }
    }
    // Shapes in different colours: the part's own colour, which its edit
    // gives them all.
    return CommonColor (aLooks, theColor) || TornavellGui_TreeViewPropertyProvidedItem::ShownColor (theColor);
}

void TornavellGui_TreeViewPartItem::ClearChildrenAppearance()
{
    TornavellGui_TreeViewModelObjectItem::ClearChildrenAppearance();
    // The saved lists are walked in addition to the base class's work because Children() holds the
    // shapes of one mode at most. Both the shape's own look and those beneath it are cleared, or a
    // body or face could keep a colour of its own after the reset.
    for (const ListOfTreeViewModelItems& aSaved : AllSavedChildren()) {
        for (UZBase_TreeViewModelItem* aChild : aSaved) {
            if (auto* aProvided = qobject_cast<TornavellGui_TreeViewPropertyProvidedItem*> (aChild)) {
                aProvided->ClearAppearance();
                aProvided->ClearChildrenAppearance();
            }
        }
    }
}

} // namespace velto
