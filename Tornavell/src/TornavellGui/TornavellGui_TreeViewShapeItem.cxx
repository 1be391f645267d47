/*
 * Keeps one leaf of the structure tree in step with the object that draws it, and carries its
 * validation properties from request to result. The object, box, values and computing state share
 * the first record, guarded by the item's lock, so dropping the records resets them together. A
 * request marks the item, and ComputeProperties claims it once the part's objects exist, computes
 * through the cache without the item lock and stores the result or a failure. Boxes are stored
 * unmoved, and the object's displacement is applied when they are read. Changes to the box or
 * object reach the parent by signal or by making it forget what it last read.
 */
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <TornavellGui_AISInteractiveObjectOwner.hxx>
#include <TornavellGui_DesktopTreeViewBodyFilter.hxx>
#include <TornavellGui_DesktopTreeViewModel.hxx>
#include <TornavellGui_TreeViewModelObjectItem.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_ValidationPropertiesCache.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <ModelPrs_ConnectedInteractive.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <X3DAIS_Geometry.hxx>

#include <AIS_InteractiveObject.hxx>

namespace velto {

namespace {

// Negative numbers mean "no value", so zero counts as one: a shape with 0 triangles and everything
// else at -1 has a value, while -1 everywhere without a centroid has none.
bool ShapeItemHasAnyValue (const TornavellLib_Helper::ValidationProperties& theProps)
{
    return theProps.myNumberOfTriangles >= 0 || theProps.mySurfaceArea >= 0. || theProps.myVolume >= 0.
        || theProps.myHasCentroid;
}

} // namespace

// A new record starts at NotComputed, the one state from which PropertiesShouldBeComputed accepts
// a request.
TornavellGui_TreeViewShapeItem::Data::Data (const RepMode& theRepMode)
    : TornavellGui_TreeViewPropertyProvidedItem::Data (theRepMode),
      myComputingState (TornavellGui_TreeViewPartItem::NotComputed)
{}

TornavellGui_TreeViewShapeItem::Data::~Data() = default;

TornavellGui_TreeViewShapeItem::TornavellGui_TreeViewShapeItem (const RepMode& theRepMode, QObject* theParent)
    : TornavellGui_TreeViewPropertyProvidedItem (theParent),
      myIsChanged (false),
      myShouldBeRecomputed (false)
{
    // With a null rep mode the item starts without a record; SetBndBox and SetProperties then do
    // nothing until SetAISInteractiveObject or AddRepMode brings one.
    if (theRepMode) {
        myData.push_back (std::make_shared<Data> (theRepMode));
    }
}

TornavellGui_TreeViewShapeItem::~TornavellGui_TreeViewShapeItem() = default;

int TornavellGui_TreeViewShapeItem::GetTypeId()
{
    return 888833;
}

int TornavellGui_TreeViewShapeItem::TypeId() const
{
    return GetTypeId();
}

// Takes no lock, because SetAISInteractiveObject calls it while holding the spin mutex, which a
// thread cannot take twice. The record must be of this class's Data, as FirstData casts to it
// unchecked.
void TornavellGui_TreeViewShapeItem::AddRepMode (const RepMode& theRepMode)
{
    if (theRepMode) {
        myData.push_back (std::make_shared<Data> (theRepMode));
    }
}

void TornavellGui_TreeViewShapeItem::setState (ItemStates theState, bool theToNotify)
{
    // The filter reads the old state from the item, so it hears first.
    if (theState != state()) {
        if (auto* aModel = dynamic_cast<TornavellGui_DesktopTreeViewModel*> (Model())) {
            aModel->BodyFilter()->onItemStateChanged (this, theState);
        }
    }
    TornavellGui_TreeViewPropertyProvidedItem::setState (theState, theToNotify);
}

TornavellGui_TreeViewShapeItem::Data* TornavellGui_TreeViewShapeItem::FirstData() const
{
    return myData.empty() ? nullptr : static_cast<Data*> (myData.front().get());
}

TornavellGui_TreeViewPropertyProvidedItem::RepMode TornavellGui_TreeViewShapeItem::FirstRepMode() const
{
    // The shared pointer is copied under the lock, so the caller's rep mode stays valid even if
    // the records are dropped right after.
    Lock::scoped_lock aGuard (myLock);
    return myData.empty() ? RepMode() : myData.front()->myRepMode;
}

void TornavellGui_TreeViewShapeItem::SetAISInteractiveObject (const ModelPrs_View3dObject& theObject,
                                                               const RepMode&               theRepMode)
{
    if (!theRepMode) {
        return;
    }
    if (!theObject.IsNull()) {
        theObject.Impl()->Object()->SetOwner (new TornavellGui_AISInteractiveObjectOwner (this));
    }
    {
        Lock::scoped_lock aGuard (myLock);
        // Only a real object creates a record; a null one just empties the first record. An
        // existing first record takes the object whatever its own rep mode is, as theRepMode is
        // not compared with it.
        if (!theObject.IsNull() && myData.empty()) {
            AddRepMode (theRepMode);
        }
        if (Data* aData = FirstData()) {
            aData->myObject = theObject;
        }
    }
    // The box moves with the object's displacement, unannounced.
    ForgetParentChildBoxes();
}

ModelPrs_View3dObject TornavellGui_TreeViewShapeItem::GetAISInteractiveObject() const
{
    Lock::scoped_lock aGuard (myLock);
    const Data*       aData = FirstData();
    return aData ? aData->myObject : ModelPrs_View3dObject();
}

// Afterwards the item has no first record: GetProperties reports incomplete, and the next object
// stored gets a fresh record at NotComputed, so the properties have to be requested again.
void TornavellGui_TreeViewShapeItem::ClearAISInteractiveObject()
{
    // Objects are released outside the lock: dropping one may take time.
    std::vector<std::shared_ptr<TornavellGui_TreeViewPropertyProvidedItem::Data>> aDropped;
    {
        Lock::scoped_lock aGuard (myLock);
        aDropped.swap (myData);
    }
    // The boxes went with the records, and nothing tells the parent.
    ForgetParentChildBoxes();
}

void TornavellGui_TreeViewShapeItem::ChangeGhostHideEnabled (bool theIsEnabled)
{
    const ModelPrs_View3dObject anObject = GetAISInteractiveObject();
    if (anObject.IsNull()) {
        return;
    }
    const Handle (AIS_InteractiveObject)& aKernel = anObject.Impl()->Object();
    // The flag is a separate member of each of these classes, so each type is tried in turn; an
    // object of another kind is left as it is.
    if (auto* aBRep = dynamic_cast<internal::ModelPrs_BRepRepresentationInteractiveObject*> (aKernel.get())) {
        aBRep->myGhostHideEnabled = theIsEnabled;
    } else if (auto* aX3D = dynamic_cast<internal::X3DAIS_Geometry*> (aKernel.get())) {
        aX3D->myGhostHideEnabled = theIsEnabled;
    } else if (auto* aConnected = dynamic_cast<internal::ModelPrs_ConnectedInteractive*> (aKernel.get())) {
        aConnected->myGhostHideEnabled = theIsEnabled;
    }
}

TornavellGui_TreeViewPartItem* TornavellGui_TreeViewShapeItem::PartParent() const
{
    // The walk starts at the parent, so intermediate nodes of other types are skipped; the equal
    // type id is what justifies the static_cast.
    for (UZBase_TreeViewModelItem* anItem = Parent(); anItem; anItem = anItem->Parent()) {
        if (anItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
            return static_cast<TornavellGui_TreeViewPartItem*> (anItem);
        }
    }
    return nullptr;
}

// Without a look of its own the shape passes the inherited one on even if that is null; ShownColor
// then gets no common colour and falls back to the base class.
void TornavellGui_TreeViewShapeItem::ShownAppearances (const ModelData_Appearance&        theInherited,
                                                       std::vector<ModelData_Appearance>& theLooks)
{
    const ModelData_Appearance anOwn = Appearance();
    if (anOwn.IsNull()) {
        theLooks.push_back (theInherited);
        return;
    }
    // What the factory gives the shape's object: the placement's look with
    // every part of the shape's own over it.
    ModelData_Appearance aLook;
    aLook.CopyAndOverrideWith (theInherited);
    aLook.CopyAndCombineWith (anOwn);
    theLooks.push_back (aLook);
}

bool TornavellGui_TreeViewShapeItem::ShownColor (ModelData_Color& theColor)
{
    const TornavellGui_TreeViewPartItem* aPart = PartParent();
    std::vector<ModelData_Appearance>    aLooks;
    ShownAppearances (aPart ? aPart->PlacementAppearance() : ModelData_Appearance(), aLooks);
    return CommonColor (aLooks, theColor) || TornavellGui_TreeViewPropertyProvidedItem::ShownColor (theColor);
}

std::pair<TopLoc_Location, bool> TornavellGui_TreeViewShapeItem::GetChangedLoc() const
{
    return std::make_pair (myChangedLoc, myIsChanged);
}

// The flag is only handed back by GetChangedLoc; DoComputeProperties goes by whether the location
// is the identity.
void TornavellGui_TreeViewShapeItem::SetChangedLoc (const TopLoc_Location& theLocation, bool theIsChanged)
{
    myChangedLoc = theLocation;
    myIsChanged  = theIsChanged;
}

void TornavellGui_TreeViewShapeItem::SetBndBox (const ModelData_Box& theBox)
{
    RepMode aChanged;
    {
        Lock::scoped_lock aGuard (myLock);
        Data*             aData = FirstData();
        if (!aData || IsSameBox (theBox, aData->myBndBox)) {
            return;
        }
        aData->myBndBox = theBox;
        aChanged        = aData->myRepMode;
    }
    // Emitted after the lock is released: a directly connected listener that calls BndBox takes
    // the same lock and would otherwise spin forever.
    Q_EMIT bndBoxChanged (aChanged);
}

ModelData_Box TornavellGui_TreeViewShapeItem::BndBoxWithoutTrsf (const RepMode& theRepMode) const
{
    return TornavellGui_TreeViewPropertyProvidedItem::BndBox (theRepMode);
}

ModelData_Box TornavellGui_TreeViewShapeItem::BndBox (const RepMode& theRepMode) const
{
    ModelData_Box                aBox    = BndBoxWithoutTrsf (theRepMode);
    const ModelPrs_View3dObject anObject = GetAISInteractiveObject();
    // Without an object there is no displacement to apply, and an infinite box is returned
    // unmoved.
    if (anObject.IsNull() || aBox.IsInfinite()) {
        return aBox;
    }
    // How far the object moved since it was made: the manipulator and the
    // exploded view move objects, not the model.
    const internal::ModelPrs_View3dObjectImpl* anImpl = anObject.Impl();
    gp_Trsf aCurrent;
    if (anImpl->Object()->HasTransformation()) {
        aCurrent = anImpl->Object()->LocalTransformation();
    }
    // Undoes the placement the object was made with, then applies the current one. Made at X = 10
    // and now at X = 15, it gives a move of 5, so a stored box from 10 to 12 is returned as 15 to
    // 17.
    const gp_Trsf aDisplacement = aCurrent.Multiplied (anImpl->BaseTransformation().Inverted());
    if (aDisplacement.Form() != gp_Identity) {
        aBox.Transform (ModelData_Transformation (aDisplacement));
    }
    return aBox;
}

void TornavellGui_TreeViewShapeItem::UpdateBndBox (const ModelData_Transformation&)
{}

TornavellGui_TreeViewPropertyProvidedItem::PropertiesResult TornavellGui_TreeViewShapeItem::GetProperties (const RepMode&)
{
    Lock::scoped_lock aGuard (myLock);
    const Data*       aData = FirstData();
    if (!aData) {
        return PropertiesResult (TornavellLib_Helper::ValidationProperties(), false);
    }
    // A failure counts as complete too, so a shape that cannot be computed does not leave a sum
    // over it waiting.
    const bool anIsComplete = aData->myComputingState == TornavellGui_TreeViewPartItem::ComputationFinished
                           || aData->myComputingState == TornavellGui_TreeViewPartItem::ComputationFailed;
    return PropertiesResult (aData->myProperties, anIsComplete);
}

// Takes no lock: the methods below call it and its setter with the lock already held, so that the
// test and the change of state are one step.
TornavellGui_TreeViewShapeItem::StateOfComputing TornavellGui_TreeViewShapeItem::GetPropertiesComputingState() const
{
    const Data* aData = FirstData();
    return aData ? aData->myComputingState : TornavellGui_TreeViewPartItem::NotComputed;
}

void TornavellGui_TreeViewShapeItem::SetPropertiesComputingState (StateOfComputing theState)
{
    if (Data* aData = FirstData()) {
        aData->myComputingState = theState;
    }
}

void TornavellGui_TreeViewShapeItem::PropertiesShouldBeComputed()
{
    Lock::scoped_lock aGuard (myLock);
    if (GetPropertiesComputingState() == TornavellGui_TreeViewPartItem::NotComputed) {
        SetPropertiesComputingState (TornavellGui_TreeViewPartItem::ShouldBeComputed);
    }
}

// Withdraws a request only while no task has claimed it; a computation already started runs on to
// its end.
void TornavellGui_TreeViewShapeItem::PropertiesShouldntBeComputed()
{
    Lock::scoped_lock aGuard (myLock);
    if (GetPropertiesComputingState() == TornavellGui_TreeViewPartItem::ShouldBeComputed) {
        SetPropertiesComputingState (TornavellGui_TreeViewPartItem::NotComputed);
    }
}

// Test and change happen under one lock, so when two tasks try to claim the same request, only one
// gets true.
bool TornavellGui_TreeViewShapeItem::PropertiesComputationStarted()
{
    Lock::scoped_lock aGuard (myLock);
    if (GetPropertiesComputingState() != TornavellGui_TreeViewPartItem::ShouldBeComputed) {
        return false;
    }
    SetPropertiesComputingState (TornavellGui_TreeViewPartItem::ComputationStarted);
    return true;
}

// Accepted only from ComputationStarted: if the records were dropped and replaced meanwhile, the
// new record stays at NotComputed.
void TornavellGui_TreeViewShapeItem::PropertiesComputationFinished()
{
    Lock::scoped_lock aGuard (myLock);
    if (GetPropertiesComputingState() == TornavellGui_TreeViewPartItem::ComputationStarted) {
        SetPropertiesComputingState (TornavellGui_TreeViewPartItem::ComputationFinished);
    }
}

void TornavellGui_TreeViewShapeItem::PropertiesComputationFailed()
{
    Lock::scoped_lock aGuard (myLock);
    if (GetPropertiesComputingState() == TornavellGui_TreeViewPartItem::ComputationStarted) {
        SetPropertiesComputingState (TornavellGui_TreeViewPartItem::ComputationFailed);
    }
}

// Finishes from any state, without checking that there is a value; ComputeProperties makes that
// check before calling. Without a record the values are lost.
void TornavellGui_TreeViewShapeItem::SetProperties (const TornavellLib_Helper::ValidationProperties& theProperties)
{
    Lock::scoped_lock aGuard (myLock);
    if (Data* aData = FirstData()) {
        aData->myProperties     = theProperties;
        aData->myComputingState = TornavellGui_TreeViewPartItem::ComputationFinished;
    }
}

// Leaves the computing state and stored values alone; the flag is looked at when
// DoComputeProperties next finds a filled cache entry.
void TornavellGui_TreeViewShapeItem::PropertiesShouldBeRecomputed()
{
    myShouldBeRecomputed = true;
}

void TornavellGui_TreeViewShapeItem::ComputeProperties (TornavellGui_ValidationPropertiesCache& theCache)
{
    {
        Lock::scoped_lock aGuard (myLock);
        const Data*       aData = FirstData();
        if (!aData || aData->myComputingState != TornavellGui_TreeViewPartItem::ShouldBeComputed) {
            return;
        }
        // Properties wait for the part's objects: the display task meshes
        // the shapes they are computed on.
        const TornavellGui_TreeViewPartItem* aPart = PartParent();
        // Returning here leaves the state at ShouldBeComputed, so a later call can take the
        // request up once the objects are there.
        if (!aPart
            || aPart->GetAISComputingState (aData->myRepMode) != TornavellGui_TreeViewPartItem::ComputationFinished) {
            return;
        }
        SetPropertiesComputingState (TornavellGui_TreeViewPartItem::ComputationStarted);
    }
    const TornavellLib_Helper::ValidationProperties aResult = DoComputeProperties (theCache);
    // Called outside the guarded block because SetProperties takes the lock itself. A result
    // without a single value is recorded as a failure instead.
    if (ShapeItemHasAnyValue (aResult)) {
        SetProperties (aResult);
        return;
    }
    Lock::scoped_lock aGuard (myLock);
    SetPropertiesComputingState (TornavellGui_TreeViewPartItem::ComputationFailed);
}

// Leaves the entry empty, so an item whose class does not override this ends in ComputationFailed.
void TornavellGui_TreeViewShapeItem::ComputeInto (TornavellLib_Helper::ValidationProperties&) const
{}

bool TornavellGui_TreeViewShapeItem::RecountTriangles (TornavellLib_Helper::ValidationProperties&) const
{
    return false;
}

TornavellLib_Helper::ValidationProperties
TornavellGui_TreeViewShapeItem::DoComputeProperties (TornavellGui_ValidationPropertiesCache& theCache)
{
    const std::shared_ptr<TornavellGui_ValidationPropertiesCache::Entry> anEntry = theCache.GetProperties (this);
    TornavellLib_Helper::ValidationProperties                            aResult;
    {
        // The entry's lock is held through the computation, so a second task on the same entry
        // waits and then finds the values instead of computing them again.
        tbb::spin_mutex::scoped_lock aGuard (anEntry->first);
        if (ShapeItemHasAnyValue (anEntry->second)) {
            // A filled entry needs only its triangles counted again, as a re-mesh leaves area,
            // volume and centroid valid. The flag is cleared only on success, so a failed recount
            // is tried again.
            if (myShouldBeRecomputed && RecountTriangles (anEntry->second)) {
                myShouldBeRecomputed = false;
            }
        } else {
            ComputeInto (anEntry->second);
        }
        // Copied so that the placement below changes the copy and not the cached values, which
        // would otherwise be placed again on each call.
        aResult = anEntry->second;
    }
    // The entry keeps the values in the shape's own frame, so a later move
    // needs no recomputation; a part placed with a scale (a JT part's inches
    // placed in millimetres) shows its area and volume as placed.
    TopLoc_Location aLocation;
    if (const TornavellGui_TreeViewPartItem* aPart = PartParent()) {
        aLocation = aPart->GetCombinedTrsf();
    }
    if (!myChangedLoc.IsIdentity()) {
        // The item's own move applies first, then the part's placement. With a move of 10 in X and
        // a part turned 90 degrees about Z and shifted 100 in X, the origin lands at (100, 10, 0);
        // the other order would give (110, 0, 0).
        aLocation = aLocation * myChangedLoc;
    }
    if (!aLocation.IsIdentity()) {
        aResult.Place (aLocation.Transformation());
    }
    return aResult;
}

} // namespace velto
