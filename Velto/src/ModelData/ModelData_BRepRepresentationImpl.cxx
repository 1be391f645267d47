/*
 * Keeps a part's root bodies, the queue of providers that still have to fill them, and a table of
 * attribute records keyed by subshape. The first read through Get() or FlushProviders() takes the
 * lock and runs the queue, and providers add their shapes through a handle to this same object. An
 * atomic provider count lets later readers skip the lock. The attribute table is separate from
 * that path: it takes no lock, runs no provider and is made on demand. Setters go through Set() to
 * one record per topological entity, while lookups go through FindRecord() and create nothing.
 */
#include <ModelData_BRepRepresentationImpl.hxx>
#include <Base_ConversionErrors.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_ShapeHash.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_AppearanceDatum.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_FeedApart.hxx>
#include <ModelData_FeedingScope.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LayerImpl.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIDataImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableDatum.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_SubshapeImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <algorithm>
#include <vector>

namespace velto {
namespace internal {

// Providers ------------------------------------------------------------------

void ModelData_BRepRepresentationImpl::Provider::Feed (ModelData_BRepRepresentation& theRep) const
{
    // Progress reported to this local status reaches no caller; FlushProviders() is the route that
    // hands over the caller's own status.
    velto::Base_ProgressStatus aStatus;
    Feed (theRep, aStatus);
}

// Subshape records -------------------------------------------------------------

ModelData_BRepRepresentationImpl::Subshape::Subshape()
    : myObject (new ModelData_SubshapeImpl())
{
}

ModelData_Appearance ModelData_BRepRepresentationImpl::Subshape::Appearance() const
{
    return myObject.Impl()->Appearance();
}

ModelData_PropertyTable ModelData_BRepRepresentationImpl::Subshape::PropertyTable() const
{
    const auto* aDatum = myObject.Impl()->FindDatum<ModelData_PropertyTableDatum>();
    return aDatum ? aDatum->Value() : ModelData_PropertyTable();
}

const ModelData_LayersDatum::LayerList* ModelData_BRepRepresentationImpl::Subshape::Layers() const
{
    // The pointer leads into the datum's own list, so it sees later additions and must not outlive
    // the record.
    const auto* aDatum = myObject.Impl()->FindDatum<ModelData_LayersDatum>();
    return aDatum ? &aDatum->Value() : nullptr;
}

const ModelData_PMIDataImplList* ModelData_BRepRepresentationImpl::Subshape::PMIData() const
{
    const auto* aDatum = myObject.Impl()->FindDatum<ModelData_PMIDataDatum>();
    return aDatum ? &aDatum->Value() : nullptr;
}

void ModelData_BRepRepresentationImpl::Subshape::RemoveAppearance()
{
    myObject.Impl()->RemoveAttribute<ModelData_AppearanceDatum>();
}

bool ModelData_BRepRepresentationImpl::Subshape::RemoveFromLayer (ModelData_LayerImpl* theLayer)
{
    auto* aDatum = myObject.Impl()->FindDatum<ModelData_LayersDatum>();
    if (!aDatum) {
        return false;
    }
    auto& aList = aDatum->Value();
    // Layers are matched by implementation pointer, so two handles to one layer count as the same.
    // Set() keeps the list free of duplicates, which is why erasing a single entry is enough.
    auto anIt   = std::find (aList.begin(), aList.end(), theLayer);
    if (anIt == aList.end()) {
        return false;
    }
    // Erasing the last layer leaves the datum in place with an empty list, so Layers() then gives
    // a non-null pointer to an empty list.
    aList.erase (anIt);
    return true;
}

void ModelData_BRepRepresentationImpl::Subshape::Set (const Base_UTF16String& theName)
{
    myObject.SetName (theName);
}

// An existing datum is changed in place, so repeated calls leave one appearance in the record, the
// last one given. A null appearance removes the datum; the representation's Set() filters null
// values out earlier, so this branch serves direct calls on a record.
void ModelData_BRepRepresentationImpl::Subshape::Set (const ModelData_Appearance& theAppearance)
{
    ModelData_BaseObjectImpl* anImpl = myObject.Impl();
    if (theAppearance.IsNull()) {
        anImpl->RemoveAttribute<ModelData_AppearanceDatum>();
    } else if (auto* aDatum = anImpl->FindDatum<ModelData_AppearanceDatum>()) {
        aDatum->SetValue (theAppearance);
    } else {
        anImpl->AddAttribute (new ModelData_AppearanceDatum (theAppearance));
    }
}

void ModelData_BRepRepresentationImpl::Subshape::Set (const ModelData_PropertyTable& theTable)
{
    ModelData_BaseObjectImpl* anImpl = myObject.Impl();
    if (theTable.IsNull()) {
        anImpl->RemoveAttribute<ModelData_PropertyTableDatum>();
    } else if (auto* aDatum = anImpl->FindDatum<ModelData_PropertyTableDatum>()) {
        aDatum->SetValue (theTable);
    } else {
        anImpl->AddAttribute (new ModelData_PropertyTableDatum (theTable));
    }
}

// Joining a layer twice has no effect and keeps the first position: layers A, B, A give the list
// A, B.
void ModelData_BRepRepresentationImpl::Subshape::Set (const ModelData_Layer& theLayer)
{
    ModelData_BaseObjectImpl* anImpl = myObject.Impl();
    ModelData_LayerImpl* aLayer      = theLayer.Impl();
    if (auto* aDatum = anImpl->FindDatum<ModelData_LayersDatum>()) {
        auto& aList = aDatum->Value();
        if (std::find (aList.begin(), aList.end(), aLayer) == aList.end()) {
            aList.push_back (aLayer);
        }
    } else {
        // The smart pointer owns the new datum while its list is filled, so an exception from
        // push_back does not leak it.
        boost::intrusive_ptr<ModelData_LayersDatum> aNew (new ModelData_LayersDatum());
        aNew->Value().push_back (aLayer);
        anImpl->AddAttribute (aNew);
    }
}

// PMI data follow the same rule as layers: compared by implementation pointer, kept in order of
// attachment, without duplicates.
void ModelData_BRepRepresentationImpl::Subshape::Set (const ModelData_PMIData& theData)
{
    ModelData_BaseObjectImpl* anImpl = myObject.Impl();
    ModelData_PMIDataImpl* aData     = ModelData_ImplTool::ImplOf<ModelData_PMIDataImpl> (theData);
    if (auto* aDatum = anImpl->FindDatum<ModelData_PMIDataDatum>()) {
        auto& aList = aDatum->Value();
        if (std::find (aList.begin(), aList.end(), aData) == aList.end()) {
            aList.push_back (aData);
        }
    } else {
        ModelData_PMIDataImplList aList;
        aList.push_back (aData);
        anImpl->AddAttribute (new ModelData_PMIDataDatum (aList));
    }
}

// Must stay consistent with SubshapeKeyEqual: keys that compare equal have to hash equally, or the
// map would miss existing records. Change the two functors together.
size_t ModelData_BRepRepresentationImpl::SubshapeKeyHash::operator() (const ModelData_Shape& theShape) const
{
    return TShapeMapHash() (static_cast<const TopoDS_Shape&> (theShape));
}

bool ModelData_BRepRepresentationImpl::SubshapeKeyEqual::operator() (const ModelData_Shape& theLeft,
                                                                      const ModelData_Shape& theRight) const
{
    return TShapeMapEqual() (static_cast<const TopoDS_Shape&> (theLeft), static_cast<const TopoDS_Shape&> (theRight));
}

// The representation -----------------------------------------------------------

ModelData_BRepRepresentationImpl::ModelData_BRepRepresentationImpl()
    : myNbProviders (0)
{
}

ModelData_BRepRepresentationImpl::~ModelData_BRepRepresentationImpl() {}

int ModelData_BRepRepresentationImpl::GetTypeId()
{
    return ModelData_TypeIds::BRepRepresentation;
}

int ModelData_BRepRepresentationImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_BRepRepresentationImpl::Construct()
{
    return ModelData_BRepRepresentation (this);
}

void ModelData_BRepRepresentationImpl::Accept (ModelData_Part::RepresentationVisitor& theVisitor)
{
    theVisitor (ModelData_BRepRepresentation (this));
}

// Reads the atomic count rather than the list, which another thread may be changing under the
// lock. The acquire pairs with the release stores of the count, so a reader that sees zero after a
// run also sees the bodies that run added.
bool ModelData_BRepRepresentationImpl::HasProviders() const
{
    return myNbProviders.load (std::memory_order_acquire) != 0;
}

// Relies on the body list staying null until its first Append. TruncateBodies (0) and Clear() both
// put back a default list, so the answer becomes false again.
bool ModelData_BRepRepresentationImpl::HasShape() const
{
    return !myBodies.IsNull();
}

// With 5 bodies and theCount 3, elements 0, 1 and 2 are copied to a new list in the same order.
// When theCount is not below the current size, the list is left untouched.
void ModelData_BRepRepresentationImpl::TruncateBodies (size_t theCount)
{
    if (myBodies.Size() <= theCount) {
        return;
    }
    // A body list only grows; the bodies that stay are put in a new one.
    ModelData_BodyList aKept;
    for (size_t i = 0; i < theCount; ++i) {
        aKept.Append (myBodies.Element (i));
    }
    myBodies = aKept;
}

void ModelData_BRepRepresentationImpl::RunProviders (velto::Base_ProgressStatus* theStatus)
{
    ModelData_BRepRepresentation aHandle (this);
    // Marks this representation as being fed, so that a provider calling Get() on it receives the
    // bodies so far instead of trying to take the lock its own thread already holds.
    ModelData_FeedingScope       aScope (this);
    // Made once and reused when a failed run is tried again, so errors recorded by providers that
    // completed earlier are kept.
    if (!myErrors) {
        myErrors = std::make_shared<Base_ConversionErrors>();
    }
    // A provider leaves the list only once it has completed. When one
    // throws, the bodies it added so far are taken back and it stays first
    // in the list, so the next read neither repeats the providers that
    // completed nor duplicates shapes.
    while (!myProviders.empty()) {
        const ProviderPtr aProvider = myProviders.front();
        // Sizes before the provider starts are the rollback marks. If A completed with 3 bodies
        // and B adds 2 before throwing, the list goes from 5 back to 3, and B alone remains
        // queued.
        const size_t      aNbBodies = myBodies.Size();
        const size_t      aNbErrors = myErrors->Size();
        try {
            // Apart: while this thread holds the representation's lock it
            // must only take up tasks of the provider's own parallel work,
            // never an outer task that could wait for this representation;
            // and no failure of a representation read beside it cuts that
            // work short.
            ModelData_FeedApart ([&] {
                // A provider that can report gets the caller's status when there is one. Otherwise
                // the one-argument Feed runs, which for a reporting provider substitutes a
                // temporary status.
                const auto* aReporting = dynamic_cast<const Provider*> (aProvider.get());
                if (theStatus && aReporting) {
                    aReporting->Feed (aHandle, *theStatus);
                } else {
                    aProvider->Feed (aHandle);
                }
            });
        } catch (...) {
            TruncateBodies (aNbBodies);
            myErrors->Truncate (aNbErrors);
            // The failed provider is still queued, so the count stays above zero and the next read
            // enters RunProviders() again.
            myNbProviders.store (myProviders.size(), std::memory_order_release);
            throw;
        }
        myProviders.pop_front();
        // Set after the first completed provider, so it stays true even if a later one in the same
        // run throws.
        myIsConverted.store (true, std::memory_order_release);
    }
    // Stored last: until now the count was non-zero and other readers went to the lock. An earlier
    // zero would let them read the bodies without the lock while they were still being appended.
    myNbProviders.store (0, std::memory_order_release);
}

const ModelData_BodyList& ModelData_BRepRepresentationImpl::Get()
{
    // The count is tested before locking, so several threads may pass the test together. The first
    // one in runs the queue; those behind it find the queue empty, and RunProviders() falls
    // straight through its loop. The feeding test comes before the lock because the mutex is not
    // recursive.
    if (HasProviders() && !ModelData_FeedingScope::IsFeeding (this)) {
        // Readers that come while the providers run wait here, blocked.
        tbb::mutex::scoped_lock aLock (myLock);
        RunProviders (nullptr);
    }
    return myBodies;
}

void ModelData_BRepRepresentationImpl::FlushProviders (velto::Base_ProgressStatus& theStatus)
{
    // Same protocol as Get(), but the caller's status is passed on. A Get() after a successful
    // flush finds no pending provider and returns at once.
    if (HasProviders() && !ModelData_FeedingScope::IsFeeding (this)) {
        tbb::mutex::scoped_lock aLock (myLock);
        RunProviders (&theStatus);
    }
}

// Takes no lock, since a provider adding shapes runs on a thread that already holds it. The caller
// gets back the root actually stored, which for a bare solid or face is the newly created body
// rather than the argument.
ModelData_Shape ModelData_BRepRepresentationImpl::Add (const ModelData_Shape& theShape)
{
    if (theShape.IsNull()) {
        return theShape;
    }
    const ModelData_ShapeType aType = theShape.Type();
    const ModelData_Shape aRoot = (aType == ModelData_ST_BodyList || aType == ModelData_ST_Body)
                                    ? theShape
                                    : ModelData_ShapeFactory::CreateRoot (static_cast<const TopoDS_Shape&> (theShape));
    // A body list is flattened: a list of 3 bodies appends 3 entries to myBodies, not the list
    // itself.
    for (ModelData_Shape::Iterator anIt (aRoot, ModelData_ST_Body); anIt.HasNext();) {
        myBodies.Append (ModelData_Body::Cast (anIt.Next()));
    }
    return aRoot;
}

void ModelData_BRepRepresentationImpl::AddProvider (const ProviderPtr& theProvider)
{
    // RunProviders() dereferences queued entries without a test, so null pointers are kept out
    // here.
    if (!theProvider) {
        return;
    }
    myProviders.push_back (theProvider);
    myNbProviders.store (myProviders.size(), std::memory_order_release);
}

void ModelData_BRepRepresentationImpl::DeleteProviders()
{
    myProviders.clear();
    myNbProviders.store (0, std::memory_order_release);
}

// Puts the conversion state back as well as the contents, so providers added afterwards start as
// on a new object. Dropping the table invalidates record pointers and the key pointers obtained
// from GetSubshapes().
void ModelData_BRepRepresentationImpl::Clear()
{
    DeleteProviders();
    myBodies = ModelData_BodyList();
    mySubshapes.reset();
    myIsLeftEmpty = false;
    myIsConverted.store (false, std::memory_order_release);
    myErrors.reset();
}

std::vector<std::string> ModelData_BRepRepresentationImpl::ErrorLines() const
{
    // There is no error store before the first run or after Clear(), which gives an empty vector.
    return myErrors ? myErrors->Lines() : std::vector<std::string>();
}

// The subshape table -----------------------------------------------------------

ModelData_BRepRepresentationImpl::SubshapeTable& ModelData_BRepRepresentationImpl::Table()
{
    if (!mySubshapes) {
        mySubshapes.reset (new SubshapeTable());
    }
    return *mySubshapes;
}

// thePos is meaningful only when the result is true; without a table it is not assigned at all.
bool ModelData_BRepRepresentationImpl::FindSubshape (const ModelData_Shape& theShape,
                                                     SubshapeMap::const_iterator& thePos) const
{
    if (!mySubshapes) {
        return false;
    }
    thePos = mySubshapes->myMap.find (theShape);
    return thePos != mySubshapes->myMap.end();
}

const ModelData_BRepRepresentationImpl::Subshape* ModelData_BRepRepresentationImpl::FindRecord (
    const ModelData_Shape& theShape) const
{
    SubshapeMap::const_iterator aPos;
    // A body list never has a record of its own through Set(), which spreads the value over its
    // bodies, so a query on the list itself finds nothing.
    if (theShape.IsNull() || theShape.Type() == ModelData_ST_BodyList || !FindSubshape (theShape, aPos)) {
        return nullptr;
    }
    return &aPos->second;
}

ModelData_BRepRepresentationImpl::Subshape& ModelData_BRepRepresentationImpl::FindOrAddSubshape (
    const ModelData_Shape& theShape)
{
    SubshapeTable& aTable = Table();
    // When the key exists, emplace keeps the old record and key, including the location and
    // orientation of the shape first given.
    const auto anInserted = aTable.myMap.emplace (theShape, Subshape());
    if (anInserted.second) {
        // The order list points at keys inside the map. Rehashing an unordered_map does not move
        // its elements, so these pointers survive later insertions, but erasing a single map entry
        // would leave one dangling. Setting attributes on face F, edge E and F again gives the
        // order F, E.
        aTable.myOrder.push_back (&anInserted.first->first);
    }
    return anInserted.first->second;
}

const ModelData_BRepRepresentationImpl::SubshapeList& ModelData_BRepRepresentationImpl::GetSubshapes()
{
    // Not const because it creates an empty table when none exists; NumberOfSubshapes() answers
    // without doing so.
    return Table().myOrder;
}

ModelData_BRepRepresentationImpl::SubshapeMap& ModelData_BRepRepresentationImpl::GetSubshapeMap()
{
    return Table().myMap;
}

size_t ModelData_BRepRepresentationImpl::NumberOfSubshapes() const
{
    return mySubshapes ? mySubshapes->myMap.size() : 0;
}

namespace {

template <typename T>
bool ModelData_BRepRepImpl_IsNullValue (const T& theValue)
{
    return theValue.IsNull();
}

// Overload resolution prefers this non-template function for strings, so the generic IsNull() test
// is not applied to them.
bool ModelData_BRepRepImpl_IsNullValue (const Base_UTF16String&)
{
    return false; // an empty name is a value: it creates the record
}

} // namespace

// Naming a list of 3 bodies writes three records with the same name and none for the list. A list
// without bodies changes nothing, yet still returns true.
template <typename T>
bool ModelData_BRepRepresentationImpl::Set (const ModelData_Shape& theShape, const T& theValue)
{
    if (theShape.IsNull() || ModelData_BRepRepImpl_IsNullValue (theValue)) {
        return false;
    }
    if (theShape.Type() == ModelData_ST_BodyList) {
        for (ModelData_Shape::Iterator anIt (theShape); anIt.HasNext();) {
            FindOrAddSubshape (anIt.Next()).Set (theValue);
        }
        return true;
    }
    FindOrAddSubshape (theShape).Set (theValue);
    return true;
}

// The template body lives in this source file, so other translation units can link only to the
// instantiations listed here. A new attribute type needs a line here, a matching Subshape::Set
// overload and a null test that accepts it.
template VELTO_EXPORT bool ModelData_BRepRepresentationImpl::Set<Base_UTF16String> (const ModelData_Shape&,
                                                                                   const Base_UTF16String&);
template VELTO_EXPORT bool ModelData_BRepRepresentationImpl::Set<ModelData_Appearance> (const ModelData_Shape&,
                                                                                       const ModelData_Appearance&);
template VELTO_EXPORT bool ModelData_BRepRepresentationImpl::Set<ModelData_PropertyTable> (const ModelData_Shape&,
                                                                                          const ModelData_PropertyTable&);
template VELTO_EXPORT bool ModelData_BRepRepresentationImpl::Set<ModelData_Layer> (const ModelData_Shape&,
                                                                                  const ModelData_Layer&);
template VELTO_EXPORT bool ModelData_BRepRepresentationImpl::Set<ModelData_PMIData> (const ModelData_Shape&,
                                                                                    const ModelData_PMIData&);

// The record stays in the table even if this was its last attribute, so NumberOfSubshapes() and
// the iteration order do not change.
void ModelData_BRepRepresentationImpl::RemoveAppearance (const ModelData_Shape& theShape)
{
    if (const Subshape* aRecord = FindRecord (theShape)) {
        const_cast<Subshape*> (aRecord)->RemoveAppearance();
    }
}

bool ModelData_BRepRepresentationImpl::RemoveFromLayer (const ModelData_Shape& theShape, ModelData_LayerImpl* theLayer)
{
    const Subshape* aRecord = FindRecord (theShape);
    // The cast is legitimate because the records live in a non-const map and this method is not
    // const; FindRecord() returns const for the sake of queries.
    return aRecord && const_cast<Subshape*> (aRecord)->RemoveFromLayer (theLayer);
}

} // namespace internal
} // namespace velto
