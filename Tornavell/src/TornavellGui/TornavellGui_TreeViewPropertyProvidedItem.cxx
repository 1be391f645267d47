/*
 * Keeps a bounding box per representation mode for a tree node, builds it from the boxes of the
 * children and passes each change up the tree by signals. A child's signal makes the parent
 * recompute its own box, and the parent signals in turn only if that box really changed. Nodes
 * with many children also remember what each child gave, which must be dropped whenever that
 * memory could be out of date. Area, volume and triangle counts are not kept here but summed by
 * walking down the tree on request. The per-mode records are guarded by myLock, which is not held
 * while other items are asked or signals are emitted.
 */
#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>

#include <TornavellGui_Helper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelData_Appearance.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <ModelData_RepresentationSelector.hxx>

#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Quantity_Color.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace velto {

namespace {

// Corners closer than this (squared) count as one point.
constexpr double THE_TreeItemSquareTolerance = 1e-14;
// A plain length for one axis, whereas the tolerance above is a squared one; both mean the same
// distance, as 1e-7 squared is 1e-14.
constexpr double THE_TreeItemFlatTolerance   = 1e-7;
// Below this many children a full pass is as cheap as keeping what each
// child gave.
constexpr int THE_TreeItemWideNode = 16;

// Stays squared to spare the root, so results may be compared only with a squared tolerance.
double TreeItemSquareDistance (const ModelData_Point& theA, const ModelData_Point& theB)
{
    const double aDX = theA.X() - theB.X();
    const double aDY = theA.Y() - theB.Y();
    const double aDZ = theA.Z() - theB.Z();
    return aDX * aDX + aDY * aDY + aDZ * aDZ;
}

// Tolerant test that decides whether a box change is worth storing and passing on;
// TreeItemSameCorners is the exact counterpart.
bool TreeItemSameBoxes (const ModelData_Box& theA, const ModelData_Box& theB)
{
    return TreeItemSquareDistance (theA.MinCorner(), theB.MinCorner()) <= THE_TreeItemSquareTolerance
        && TreeItemSquareDistance (theA.MaxCorner(), theB.MaxCorner()) <= THE_TreeItemSquareTolerance;
}

// Gives null for tree items of other classes, so callers must test the result; such items have no
// box or properties to offer.
TornavellGui_TreeViewPropertyProvidedItem* TreeItemAsProvided (UZBase_TreeViewModelItem* theItem)
{
    return qobject_cast<TornavellGui_TreeViewPropertyProvidedItem*> (theItem);
}

// What a child adds to its parent's box: nothing while it is unchecked or
// its box is not set.
ModelData_Box TreeItemShare (const TornavellGui_TreeViewPropertyProvidedItem*                 theChild,
                             const TornavellGui_TreeViewPropertyProvidedItem::RepMode&        theRepMode)
{
    // Only Unchecked takes a child out. One that is still loading, or in some other state, counts
    // with the box it has so far.
    if (theChild->state() == UZBase_TreeViewModelItem::Unchecked) {
        return ModelData_Box();
    }
    const ModelData_Box aBox = theChild->BndBox (theRepMode);
    return aBox.IsInfinite() ? ModelData_Box() : aBox;
}

// Exact on purpose: it tells whether a remembered share is still the very one read earlier, where
// even a tiny difference means that another pass has stepped in.
bool TreeItemSameCorners (const ModelData_Box& theA, const ModelData_Box& theB)
{
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        if (theA.MinCorner().Coord (anAxis) != theB.MinCorner().Coord (anAxis)
            || theA.MaxCorner().Coord (anAxis) != theB.MaxCorner().Coord (anAxis)) {
            return false;
        }
    }
    return true;
}

// Add takes both corners of a box on every axis, so a box stands for the
// lowest and highest of its two corners.
double TreeItemLow (const ModelData_Box& theBox, int theAxis)
{
    return std::min (theBox.MinCorner().Coord (theAxis), theBox.MaxCorner().Coord (theAxis));
}

double TreeItemHigh (const ModelData_Box& theBox, int theAxis)
{
    return std::max (theBox.MinCorner().Coord (theAxis), theBox.MaxCorner().Coord (theAxis));
}

// The union without the old share equals the union with it when the new
// share covers the old one, or when the old one touches no face of the union
// (every face is then reached by another child). Only then may the new share
// simply be added.
bool TreeItemCanAddShare (const ModelData_Box& theOld, const ModelData_Box& theNew, const ModelData_Box& theUnion)
{
    // A child that gave nothing before cannot have held up any face of the union, so whatever it
    // gives now may be added.
    if (theOld.IsInfinite()) {
        return true;
    }
    // Take a union of 0..10 on every axis. An old share 0..5 growing to 0..6 is covered, and an
    // old share 2..5 shrinking to 3..4 lies inside, so both may be added. An old share 0..5
    // shrinking to 1..5 is neither, because it touched the face at 0 and perhaps no other child
    // reaches it.
    bool isCovered = !theNew.IsInfinite();
    bool isInside  = true;
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        const double aLow  = TreeItemLow (theOld, anAxis);
        const double aHigh = TreeItemHigh (theOld, anAxis);
        if (isCovered && (TreeItemLow (theNew, anAxis) > aLow || TreeItemHigh (theNew, anAxis) < aHigh)) {
            isCovered = false;
        }
        // Strict comparisons: an old share that merely touches a face counts as not inside, since
        // it may be the only one that reaches that face.
        if (!(aLow > TreeItemLow (theUnion, anAxis) && aHigh < TreeItemHigh (theUnion, anAxis))) {
            isInside = false;
        }
    }
    return isCovered || isInside;
}

// Shape items give their own sums and are not descended into; every other
// item passes the visit on to all its children whatever their state.
void TreeItemCollectProperties (UZBase_TreeViewModelItem*                                    theItem,
                                const TornavellGui_TreeViewPropertyProvidedItem::RepMode&   theRepMode,
                                TornavellLib_Helper::ValidationProperties&                   theSum,
                                bool&                                                        theIsComplete,
                                bool&                                                        theNoShapeSeen,
                                const TornavellGui_TreeViewPropertyProvidedItem*             theOrigin)
{
    // The origin is exempt so that a shape item running this walk on itself has its children
    // visited; asking it for its properties again would recurse without end.
    if (theItem->TypeId() == TornavellGui_TreeViewShapeItem::GetTypeId() && theItem != theOrigin) {
        const UZBase_TreeViewModelItem::ItemStates aState = theItem->state();
        // Shapes in any other state are passed over without a trace: they neither add values nor
        // make the result incomplete nor count as seen.
        if (aState != UZBase_TreeViewModelItem::Checked && aState != UZBase_TreeViewModelItem::Loading) {
            return;
        }
        TornavellGui_TreeViewPropertyProvidedItem* aShape = TreeItemAsProvided (theItem);
        if (!aShape) {
            return;
        }
        theNoShapeSeen = false;
        const TornavellGui_TreeViewPropertyProvidedItem::PropertiesResult aResult = aShape->GetProperties (theRepMode);
        // Partial values are left out, but the flag remembers them. With areas 2 (complete) and 3
        // (incomplete) the sum is 2 and the result is marked incomplete.
        if (aResult.second) {
            theSum += aResult.first;
        }
        theIsComplete = theIsComplete && aResult.second;
        return;
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        TreeItemCollectProperties (aChild, theRepMode, theSum, theIsComplete, theNoShapeSeen, theOrigin);
    }
}

} // namespace

// The exact union of the shares of a wide node's children, and every listed
// child with its share (a cleared box for none), as last read. Kept exact, so
// that a child's change costs one box instead of a pass over its siblings;
// dropped whenever the list of children changes.
class TornavellGui_TreeViewPropertyProvidedItem::ChildBoxes
{
public:
    ModelData_Box                                     myUnion;
    // The address serves as a key for lookup. A sender that is not listed finds no share and so
    // leads to a full pass, without being dereferenced.
    std::unordered_map<const QObject*, ModelData_Box> myShares;
};

TornavellGui_TreeViewPropertyProvidedItem::Data::Data (const RepMode& theRepMode)
    : myRepMode (theRepMode)
{}

// Defined here, where ChildBoxes is a complete type, because destroying the unique_ptr that holds
// it needs the full definition.
TornavellGui_TreeViewPropertyProvidedItem::Data::~Data() = default;

TornavellGui_TreeViewPropertyProvidedItem::TornavellGui_TreeViewPropertyProvidedItem (QObject* theParent)
    : UZBase_TreeViewModelItem (theParent),
      myIsOwnAppearance (false),
      myWasShownOnce (false)
{
    // Qt must know the type by name to carry it through queued connections. The static local makes
    // the registration run once, however many items are built.
    static const int aRegistered = qRegisterMetaType<RepMode>();
    (void) aRegistered;
}

TornavellGui_TreeViewPropertyProvidedItem::~TornavellGui_TreeViewPropertyProvidedItem()
{
    // Done while this object is still whole, so that no child can signal into its slots during the
    // base class teardown that follows.
    DisconnectChildren();
}

// Item kinds are told apart by comparing this number for equality, so a derived kind that has to
// be recognised needs a value of its own.
int TornavellGui_TreeViewPropertyProvidedItem::GetTypeId()
{
    return 888899;
}

int TornavellGui_TreeViewPropertyProvidedItem::TypeId() const
{
    return GetTypeId();
}

// These two connections are the whole upward path: a child added without them would change its box
// or properties unnoticed by this node. Items of other classes are skipped, as they have neither
// signal.
void TornavellGui_TreeViewPropertyProvidedItem::ConnectChild (UZBase_TreeViewModelItem* theChild)
{
    TornavellGui_TreeViewPropertyProvidedItem* aChild = TreeItemAsProvided (theChild);
    if (!aChild) {
        return;
    }
    connect (aChild, &TornavellGui_TreeViewPropertyProvidedItem::bndBoxChanged,
             this,   &TornavellGui_TreeViewPropertyProvidedItem::onChildBndBoxChanged);
    connect (aChild, &TornavellGui_TreeViewPropertyProvidedItem::validationPropertiesChanged,
             this,   &TornavellGui_TreeViewPropertyProvidedItem::onChildValidationPropertiesChanged);
}

void TornavellGui_TreeViewPropertyProvidedItem::AddChild (UZBase_TreeViewModelItem* theChild)
{
    // The kept union does not include the new child, and a sibling's later change would go on from
    // that union and leave the newcomer out. Dropping it makes the next change read every child.
    ForgetChildBoxes();
    UZBase_TreeViewModelItem::AddChild (theChild);
    ConnectChild (theChild);
}

void TornavellGui_TreeViewPropertyProvidedItem::AddChildren (const ListOfTreeViewModelItems& theChildren)
{
    ForgetChildBoxes();
    UZBase_TreeViewModelItem::AddChildren (theChildren);
    for (UZBase_TreeViewModelItem* aChild : theChildren) {
        ConnectChild (aChild);
    }
}

void TornavellGui_TreeViewPropertyProvidedItem::RemoveChild (UZBase_TreeViewModelItem* theChild)
{
    // Otherwise the removed child's box would live on in the union, and its address in the map
    // could later match an unrelated new child.
    ForgetChildBoxes();
    UZBase_TreeViewModelItem::RemoveChild (theChild);
}

void TornavellGui_TreeViewPropertyProvidedItem::DetachChildren()
{
    ForgetChildBoxes();
    UZBase_TreeViewModelItem::DetachChildren();
}

void TornavellGui_TreeViewPropertyProvidedItem::DetachChild (UZBase_TreeViewModelItem* theChild)
{
    ForgetChildBoxes();
    UZBase_TreeViewModelItem::DetachChild (theChild);
}

void TornavellGui_TreeViewPropertyProvidedItem::ForgetChildBoxes()
{
    // Declared before the guard, so it is destroyed after it: the maps are only moved out under
    // the lock and freed once it is released. The stored boxes themselves stay as they are.
    std::vector<std::unique_ptr<ChildBoxes>> aDropped;
    Lock::scoped_lock                        aGuard (myLock);
    for (const std::shared_ptr<Data>& aData : myData) {
        if (aData->myChildBoxes) {
            aDropped.push_back (std::move (aData->myChildBoxes));
        }
    }
}

// Takes the parent's lock, so it is called only after this item's own lock has been released.
void TornavellGui_TreeViewPropertyProvidedItem::ForgetParentChildBoxes()
{
    if (TornavellGui_TreeViewPropertyProvidedItem* aParent = TreeItemAsProvided (Parent())) {
        aParent->ForgetChildBoxes();
    }
}

void TornavellGui_TreeViewPropertyProvidedItem::DisconnectChildren()
{
    for (UZBase_TreeViewModelItem* aChild : Children()) {
        TornavellGui_TreeViewPropertyProvidedItem* aProvided = TreeItemAsProvided (aChild);
        if (!aProvided) {
            continue;
        }
        disconnect (aProvided, &TornavellGui_TreeViewPropertyProvidedItem::bndBoxChanged,
                    this,      &TornavellGui_TreeViewPropertyProvidedItem::onChildBndBoxChanged);
        disconnect (aProvided, &TornavellGui_TreeViewPropertyProvidedItem::validationPropertiesChanged,
                    this,      &TornavellGui_TreeViewPropertyProvidedItem::onChildValidationPropertiesChanged);
    }
}

void TornavellGui_TreeViewPropertyProvidedItem::RemoveChildren()
{
    // Must come before the base call, because the children to disconnect are found through the
    // list which that call empties.
    DisconnectChildren();
    ForgetChildBoxes();
    UZBase_TreeViewModelItem::RemoveChildren();
}

void TornavellGui_TreeViewPropertyProvidedItem::setState (ItemStates theState, bool theToNotify)
{
    UZBase_TreeViewModelItem::setState (theState, theToNotify);
    // Read back instead of using the argument, as the base class decides which state the item ends
    // up in.
    const ItemStates aState = state();
    // A selected item reports even a silent change. The empty mode in the signal stands for all
    // modes; states other than Checked and Unchecked announce nothing.
    if ((theToNotify || isSelected()) && (aState == Checked || aState == Unchecked)) {
        Q_EMIT validationPropertiesChanged (RepMode());
    }
}

void TornavellGui_TreeViewPropertyProvidedItem::DoSetState (ItemStates theState)
{
    const ItemStates anOld = state();
    UZBase_TreeViewModelItem::DoSetState (theState);
    if (anOld == theState) {
        return;
    }
    // Set at the first change to Checked and not reset here, so it outlasts later unchecking.
    if (theState == Checked && !myWasShownOnce) {
        myWasShownOnce = true;
    }
    // This item's own box is left alone; the signal makes the parent ask again, and TreeItemShare
    // then leaves out or takes in the box according to the new state. With an empty mode the
    // parent goes through every mode it has a record for.
    if (theState == Checked || theState == Unchecked) {
        Q_EMIT bndBoxChanged (RepMode());
    }
}

QString TornavellGui_TreeViewPropertyProvidedItem::TypeName() const
{
    return QString();
}

// Dereferences theRepMode, so callers rule out an empty one first, and they hold myLock because
// the records can change in another thread. Records without a mode are never matched.
size_t TornavellGui_TreeViewPropertyProvidedItem::GetDataIndexForRepMode (const RepMode& theRepMode, bool& theFound) const
{
    for (size_t anIndex = 0; anIndex < myData.size(); ++anIndex) {
        const RepMode& aStored = myData[anIndex]->myRepMode;
        if (aStored && theRepMode->IsEqual (*aStored)) {
            theFound = true;
            return anIndex;
        }
    }
    theFound = false;
    // The size, not a valid index, marks a miss. It is also the place the next appended record
    // will take, which the adding overload relies on.
    return myData.size();
}

size_t TornavellGui_TreeViewPropertyProvidedItem::GetDataIndexForRepMode (const RepMode& theRepMode,
                                                                         bool           theAddIfMissing,
                                                                         bool&          theFound)
{
    const size_t anIndex = static_cast<const TornavellGui_TreeViewPropertyProvidedItem*> (this)->GetDataIndexForRepMode (
        theRepMode, theFound);
    // With three records and no match the index is 3; AddRepMode then appends the fourth record at
    // exactly that place. This works only while AddRepMode adds one record at the end.
    if (!theFound && theAddIfMissing) {
        AddRepMode (theRepMode);
        theFound = true;
    }
    return anIndex;
}

// Takes no lock, as RecomputeBndBox gets here with myLock already held. It does not look for an
// existing record either: a second one for the same mode would stay hidden behind the first.
void TornavellGui_TreeViewPropertyProvidedItem::AddRepMode (const RepMode& theRepMode)
{
    myData.push_back (std::make_shared<Data> (theRepMode));
}

void TornavellGui_TreeViewPropertyProvidedItem::RemoveRepMode (const RepMode& theRepMode)
{
    if (!theRepMode) {
        return;
    }
    // The record dies outside the lock: a subclass record may hold objects
    // whose release takes time.
    std::shared_ptr<Data> aRemoved;
    {
        Lock::scoped_lock aGuard (myLock);
        bool         aFound  = false;
        const size_t anIndex = GetDataIndexForRepMode (theRepMode, aFound);
        if (aFound) {
            aRemoved = myData[anIndex];
            myData.erase (myData.begin() + static_cast<std::ptrdiff_t> (anIndex));
        }
    }
    // The parent may still remember a share taken from the removed record. Nothing is emitted, so
    // dropping its memory is what makes its next change read this item afresh.
    if (aRemoved) {
        ForgetParentChildBoxes();
    }
}

size_t TornavellGui_TreeViewPropertyProvidedItem::NumberOfRepModes() const
{
    Lock::scoped_lock aGuard (myLock);
    return myData.size();
}

// Returns a copy that stays valid after the lock is released. An empty mode, an unknown mode and
// an unset box all give a cleared box, and asking does not create a record.
ModelData_Box TornavellGui_TreeViewPropertyProvidedItem::BndBox (const RepMode& theRepMode) const
{
    ModelData_Box aBox;
    if (!theRepMode) {
        return aBox;
    }
    Lock::scoped_lock aGuard (myLock);
    bool         aFound  = false;
    const size_t anIndex = GetDataIndexForRepMode (theRepMode, aFound);
    if (aFound && !myData[anIndex]->myBndBox.IsInfinite()) {
        aBox.Add (myData[anIndex]->myBndBox);
    }
    return aBox;
}

// Reads all children, as no changed child is named, and returns whether the stored box moved.
// Telling the rest of the tree is left to the caller.
bool TornavellGui_TreeViewPropertyProvidedItem::UpdateBndBox (const RepMode& theRepMode)
{
    const bool isChanged = RecomputeBndBox (theRepMode, nullptr);
    if (isChanged) {
        // Nothing is emitted here, so the parent cannot go on from the box
        // it last read of this item.
        ForgetParentChildBoxes();
    }
    return isChanged;
}

// Works in three steps: read the child's old share under the lock, ask the children without it,
// then lock again and store. If a wide node's union is 0..10 and one child grows from 0..5 to
// 0..12, the union becomes 0..12 without a look at the siblings. Returns true only if the stored
// box changed.
bool TornavellGui_TreeViewPropertyProvidedItem::RecomputeBndBox (const RepMode&  theRepMode,
                                                                 const QObject* theChangedChild)
{
    if (!theRepMode) {
        return false;
    }
    // Sixteen children make a node wide, fifteen do not; narrow nodes keep no shares and go
    // through all children each time.
    const bool isWide = NumberOfChildren() >= THE_TreeItemWideNode;
    ModelData_Box anOldShare;
    bool          isKnown = false;
    {
        Lock::scoped_lock aGuard (myLock);
        bool         aFound  = false;
        const size_t anIndex = GetDataIndexForRepMode (theRepMode, true, aFound);
        const std::unique_ptr<ChildBoxes>& aBoxes = myData[anIndex]->myChildBoxes;
        if (aBoxes && theChangedChild) {
            const auto aShare = aBoxes->myShares.find (theChangedChild);
            if (aShare != aBoxes->myShares.end()) {
                // Copied, because the map may be changed or dropped by another thread as soon as
                // the lock is released.
                anOldShare = aShare->second;
                isKnown    = true;
            }
        }
    }
    // Children are asked without our lock: no item lock is held while taking
    // another's.
    ModelData_Box               aNewBox;
    // Filled only by a full pass over a wide node. In the other cases it stays null, and storing
    // it below discards the old shares.
    std::unique_ptr<ChildBoxes> aFullPass;
    bool                        isOneChild = false;
    ModelData_Box               aNewShare;
    if (state() == Unchecked) {
        // Nothing is read: the next change reads every child again.
    } else if (isKnown) {
        // Only a listed child has a share, so the sender is alive.
        aNewShare  = TreeItemShare (static_cast<const TornavellGui_TreeViewPropertyProvidedItem*> (theChangedChild),
                                    theRepMode);
        isOneChild = true;
    } else {
        if (isWide) {
            aFullPass.reset (new ChildBoxes());
            aFullPass->myShares.reserve (static_cast<size_t> (NumberOfChildren()));
        }
        for (UZBase_TreeViewModelItem* aChild : Children()) {
            TornavellGui_TreeViewPropertyProvidedItem* aProvided = TreeItemAsProvided (aChild);
            if (!aProvided) {
                continue;
            }
            const ModelData_Box aShare = TreeItemShare (aProvided, theRepMode);
            if (!aShare.IsInfinite()) {
                aNewBox.Add (aShare);
            }
            // Children without a box are listed as well, so that when one is checked later its
            // change is a known share growing from nothing and needs no full pass.
            if (aFullPass) {
                aFullPass->myShares[aProvided] = aShare;
            }
        }
        if (aFullPass) {
            aFullPass->myUnion = aNewBox;
        }
    }

    // Comes before the guard so that the replaced map is freed after the lock is released.
    std::unique_ptr<ChildBoxes> aDropped;
    Lock::scoped_lock           aGuard (myLock);
    // Another thread may have removed records meanwhile: look again.
    bool aFound = false;
    // Neither the index nor the record found earlier may be reused here. If the record was removed
    // in between, a new one is made.
    const size_t anIndex = GetDataIndexForRepMode (theRepMode, true, aFound);
    Data* aData = myData[anIndex].get();
    if (isOneChild) {
        ChildBoxes*    aBoxes = aData->myChildBoxes.get();
        ModelData_Box* aShare = nullptr;
        if (aBoxes) {
            const auto aFoundShare = aBoxes->myShares.find (theChangedChild);
            // Another pass may have run meanwhile: go on only from the share
            // read above.
            if (aFoundShare != aBoxes->myShares.end() && TreeItemSameCorners (aFoundShare->second, anOldShare)) {
                aShare = &aFoundShare->second;
            }
        }
        // No share is found if the memory was dropped or altered while the lock was open, so this
        // path also covers changes made by other threads.
        if (!aShare || !TreeItemCanAddShare (anOldShare, aNewShare, aBoxes->myUnion)) {
            // A child shrank or went away: only a full pass knows the union.
            aGuard.release();
            // Goes at most one level deep: without a named child the one-child path cannot be
            // taken again. The lock has to be free by now, since the call takes it itself.
            return RecomputeBndBox (theRepMode, nullptr);
        }
        *aShare = aNewShare;
        // A cleared new share gets this far only if the old one was cleared too or touched no
        // face, so the union stands without any change.
        if (!aNewShare.IsInfinite()) {
            aBoxes->myUnion.Add (aNewShare);
        }
        aNewBox = aBoxes->myUnion;
    } else {
        aDropped = std::move (aData->myChildBoxes);
        aData->myChildBoxes = std::move (aFullPass);
    }
    // The comparison is with the last stored box, so small moves cannot creep by unnoticed. A
    // corner moving 4e-8 at a time along one axis is ignored twice, and at 1.2e-7 the square,
    // 1.44e-14, exceeds the tolerance and the box is stored. The kept union is exact throughout.
    if (TreeItemSameBoxes (aNewBox, aData->myBndBox)) {
        return false;
    }
    aData->myBndBox = aNewBox;
    return true;
}

void TornavellGui_TreeViewPropertyProvidedItem::onChildBndBoxChanged (RepMode theRepMode)
{
    // A part item that is loading keeps its box and stays silent, which spares it and its
    // ancestors a recomputation for each child that arrives.
    if (TypeId() == TornavellGui_TreeViewPartItem::GetTypeId() && state() == Loading) {
        // The change is not taken now; a later one must read every child.
        ForgetChildBoxes();
        return;
    }
    // sender() walks every connection to this item: only a wide node, which
    // goes on from the child's last box, needs to know the child.
    PassChildBndBoxChange (NumberOfChildren() >= THE_TreeItemWideNode ? sender() : nullptr, theRepMode);
}

void TornavellGui_TreeViewPropertyProvidedItem::PassChildBndBoxChange (const QObject* theChild, const RepMode& theRepMode)
{
    if (theRepMode) {
        // An unchanged box ends the climb here. The signal goes out after the lock is released,
        // because the parent's slot calls back into BndBox, which takes it.
        if (RecomputeBndBox (theRepMode, theChild)) {
            Q_EMIT bndBoxChanged (theRepMode);
        }
        return;
    }
    // An empty mode means all of them. They are copied first because each round takes the lock
    // itself and runs foreign slots, during which the records may change. The copies are not
    // empty, so the nested call takes the branch above.
    std::vector<RepMode> aRepModes;
    {
        Lock::scoped_lock aGuard (myLock);
        for (const std::shared_ptr<Data>& aData : myData) {
            if (aData->myRepMode) {
                aRepModes.push_back (aData->myRepMode);
            }
        }
    }
    for (const RepMode& aRepMode : aRepModes) {
        PassChildBndBoxChange (theChild, aRepMode);
    }
}

void TornavellGui_TreeViewPropertyProvidedItem::onChildValidationPropertiesChanged (RepMode theRepMode)
{
    // Passed on unfiltered, unlike a box change: no sums are stored here to compare with, so
    // listeners have to call GetProperties again.
    Q_EMIT validationPropertiesChanged (theRepMode);
}

ModelData_PropertyTable TornavellGui_TreeViewPropertyProvidedItem::CustomProperties() const
{
    return ModelData_PropertyTable();
}

void TornavellGui_TreeViewPropertyProvidedItem::FlushCustomPropertiesProviders() const
{}

void TornavellGui_TreeViewPropertyProvidedItem::FlushProviders (const ModelData_PropertyTable& theTable)
{
    if (!theTable.IsNull()) {
        theTable.Impl()->FlushProviders();
    }
}

// Writes the name, reads it back and returns whether the stored text equals the wanted one. With a
// null representation nothing is written, and only an empty text counts as stored.
bool TornavellGui_TreeViewPropertyProvidedItem::RenameInRepresentation (const ModelData_BRepRepresentation& theRep,
                                                                        const ModelData_Shape&              theShape,
                                                                        const QString&                      theText)
{
    ModelData_BRepRepresentation aRep = theRep;
    if (!aRep.IsNull()) {
        aRep.SetName (theShape, Base_UTF16String (theText.toUtf8().constData()));
    }
    const QString aStored = aRep.IsNull() ? QString() : TornavellGui_Helper::ToQString (aRep.Name (theShape));
    // Sent whether or not the name was taken, so that a view showing the typed text returns to the
    // actual label.
    if (UZBase_TreeViewModel* aModel = Model()) {
        aModel->onItemLabelChanged (this);
    }
    Q_EMIT labelChanged();
    return aStored == theText;
}

ModelData_Appearance TornavellGui_TreeViewPropertyProvidedItem::Appearance()
{
    return ModelData_Appearance();
}

bool TornavellGui_TreeViewPropertyProvidedItem::SetAppearance (const ModelData_Appearance&, bool theIsOwnCopy)
{
    // There is no look to store at this level, hence the false below, but the ownership flag is
    // still recorded.
    myIsOwnAppearance = theIsOwnCopy;
    return false;
}

bool TornavellGui_TreeViewPropertyProvidedItem::ShownColor (ModelData_Color& theColor)
{
    return Appearance().ToColor (theColor);
}

// Returns true only if the list is not empty and every look has a colour equal to the first. Alpha
// is not compared. On false theColor may already hold the first colour, so callers must go by the
// result.
bool TornavellGui_TreeViewPropertyProvidedItem::CommonColor (const std::vector<ModelData_Appearance>& theLooks,
                                                             ModelData_Color&                         theColor)
{
    // Channels are compared as bytes, so differences that vanish at eight bits do not count: 0.5
    // and 0.501 both become 128, while 0.498 becomes 127.
    auto aByte = [] (float theChannel) { return std::lround (std::clamp (theChannel, 0.f, 1.f) * 255.f); };
    bool isFirst = true;
    for (const ModelData_Appearance& aLook : theLooks) {
        ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
        if (!aLook.ToColor (aColor)) {
            return false;
        }
        if (isFirst) {
            theColor = aColor;
            isFirst  = false;
        } else if (aByte (aColor.R()) != aByte (theColor.R()) || aByte (aColor.G()) != aByte (theColor.G())
                   || aByte (aColor.B()) != aByte (theColor.B())) {
            return false;
        }
    }
    return !isFirst;
}

void TornavellGui_TreeViewPropertyProvidedItem::ClearAppearance()
{
    ClearChildrenAppearance();
}

// Goes down level by level, as the default ClearAppearance of each child calls this again. This
// item's own flag is not touched, only those below it.
void TornavellGui_TreeViewPropertyProvidedItem::ClearChildrenAppearance()
{
    for (UZBase_TreeViewModelItem* aChild : Children()) {
        if (TornavellGui_TreeViewPropertyProvidedItem* aProvided = TreeItemAsProvided (aChild)) {
            aProvided->myIsOwnAppearance = false;
            aProvided->ClearAppearance();
        }
    }
}

ModelPrs_View3dObject TornavellGui_TreeViewPropertyProvidedItem::VisualBndBox (const RepMode& theRepMode)
{
    if (!theRepMode) {
        return ModelPrs_View3dObject();
    }
    {
        Lock::scoped_lock aGuard (myLock);
        bool         aFound  = false;
        const size_t anIndex = GetDataIndexForRepMode (theRepMode, aFound);
        if (!aFound) {
            return ModelPrs_View3dObject();
        }
        // An object already held by the record is handed out as it is; one built below is returned
        // without being stored.
        if (!myData[anIndex]->myVisualBndBox.IsNull()) {
            return myData[anIndex]->myVisualBndBox;
        }
    }
    // Outside the lock scope, because BndBox takes the same lock.
    return VisualBndBox (BndBox (theRepMode));
}

// Lets other classes judge boxes by the same tolerance that decides here whether a change is
// passed on.
bool TornavellGui_TreeViewPropertyProvidedItem::IsSameBox (const ModelData_Box& theA, const ModelData_Box& theB)
{
    return TreeItemSameBoxes (theA, theB);
}

ModelPrs_View3dObject TornavellGui_TreeViewPropertyProvidedItem::VisualBndBox (const ModelData_Box& theBox)
{
    // An unset box, or one whose diagonal is at most 1e-7, has nothing to draw and gives an empty
    // object.
    if (theBox.IsInfinite()
        || TreeItemSquareDistance (theBox.MinCorner(), theBox.MaxCorner()) <= THE_TreeItemSquareTolerance) {
        return ModelPrs_View3dObject();
    }
    const double aX0 = theBox.MinCorner().X(), aY0 = theBox.MinCorner().Y(), aZ0 = theBox.MinCorner().Z();
    const double aX1 = theBox.MaxCorner().X(), aY1 = theBox.MaxCorner().Y(), aZ1 = theBox.MaxCorner().Z();

    // A flat box has no solid: its outline is the open four-corner polyline
    // in its plane.
    TopoDS_Shape aShape;
    // The flat cases must come before the solid one, which cannot be built with a zero edge. A box
    // of 0 x 4 x 2 at the origin runs through (0,0,0), (0,0,2), (0,4,2) and (0,4,0), giving three
    // edges. X is tested first, so it decides for a box that is flat along several axes.
    if (std::abs (aX1 - aX0) < THE_TreeItemFlatTolerance) {
        aShape = BRepBuilderAPI_MakePolygon (gp_Pnt (aX0, aY0, aZ0), gp_Pnt (aX0, aY0, aZ1),
                                             gp_Pnt (aX0, aY1, aZ1), gp_Pnt (aX0, aY1, aZ0)).Shape();
    } else if (std::abs (aY1 - aY0) < THE_TreeItemFlatTolerance) {
        aShape = BRepBuilderAPI_MakePolygon (gp_Pnt (aX0, aY0, aZ0), gp_Pnt (aX0, aY0, aZ1),
                                             gp_Pnt (aX1, aY0, aZ1), gp_Pnt (aX1, aY0, aZ0)).Shape();
    } else if (std::abs (aZ1 - aZ0) < THE_TreeItemFlatTolerance) {
        aShape = BRepBuilderAPI_MakePolygon (gp_Pnt (aX0, aY0, aZ0), gp_Pnt (aX0, aY1, aZ0),
                                             gp_Pnt (aX1, aY1, aZ0), gp_Pnt (aX1, aY0, aZ0)).Shape();
    } else {
        aShape = BRepPrimAPI_MakeBox (gp_Pnt (aX0, aY0, aZ0), gp_Pnt (aX1, aY1, aZ1)).Shape();
    }
    Handle (AIS_Shape) anObject = new AIS_Shape (aShape);
    anObject->SetColor (Quantity_Color (117. / 255., 1., 69. / 255., Quantity_TOC_RGB));
    return ModelPrs_View3dObject (anObject);
}

TornavellGui_TreeViewPropertyProvidedItem::PropertiesResult
TornavellGui_TreeViewPropertyProvidedItem::GetProperties (const RepMode& theRepMode)
{
    TornavellLib_Helper::ValidationProperties aSum;
    // The running sums start from explicit zeros. If no shape counted, a default-constructed
    // record is returned in place of these zeros.
    aSum.myNumberOfTriangles = 0;
    aSum.mySurfaceArea       = 0.;
    aSum.myVolume            = 0.;
    bool anIsComplete  = true;
    bool aNoShapeSeen  = true;
    // Passing this item as the origin too keeps a shape item from being asked for the very result
    // being computed.
    TreeItemCollectProperties (this, theRepMode, aSum, anIsComplete, aNoShapeSeen, this);
    // No counted shape is a complete answer, not a pending one, so the flag is true.
    if (aNoShapeSeen) {
        return PropertiesResult (TornavellLib_Helper::ValidationProperties(), true);
    }
    return PropertiesResult (aSum, anIsComplete);
}

} // namespace velto
