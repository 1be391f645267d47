/*
 * Holds PMI items, saved views and planes, filled directly or by providers that run on demand.
 * Making an iterator calls FlushProviders, which feeds the pending providers under a lock and
 * drops them, and then takes positions in the chosen vector; counting and IsEmpty leave them
 * pending. A provider that throws has its additions taken back and stays pending with those after
 * it, so a later iteration tries again.
 */
#include <ModelData_PMITable.hxx>

#include <ModelData_FeedApart.hxx>
#include <ModelData_FeedingScope.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMIIteratorTool.hxx>
#include <ModelData_PMITableImpl.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

namespace internal {

int ModelData_PMITableImpl::GetTypeId()
{
    return ModelData_TypeIds::PMITable;
}

int ModelData_PMITableImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMITableImpl::Construct()
{
    ModelData_PMITable aHandle (this);
    return aHandle;
}

bool ModelData_PMITableImpl::IsEmpty() const
{
    // A pending provider makes the table count as not empty, even if feeding it would add nothing.
    return myData.empty() && myViews.empty() && myPlanes.empty() && myProviders.empty();
}

void ModelData_PMITableImpl::AddView (const ModelData_PMISavedView& theView)
{
    const Base_UTF16String aName = theView.Name();
    // A linear scan in which the first view with a name wins: adding "Top" to views "Top" and
    // "Front" leaves two views.
    for (const ModelData_PMISavedView& aPresent : myViews) {
        if (aPresent.Name() == aName) {
            return;
        }
    }
    myViews.push_back (theView);
}

void ModelData_PMITableImpl::Add (const ModelData_PMITableImpl& theOther)
{
    // Inserting a vector's own range into itself is undefined behaviour, since growth can
    // invalidate the source iterators.
    if (&theOther == this) {
        return;
    }
    myData.insert (myData.end(), theOther.myData.begin(), theOther.myData.end());
    myViews.insert (myViews.end(), theOther.myViews.begin(), theOther.myViews.end());
    myPlanes.insert (myPlanes.end(), theOther.myPlanes.begin(), theOther.myPlanes.end());
    myProviders.insert (myProviders.end(), theOther.myProviders.begin(), theOther.myProviders.end());
}

void ModelData_PMITableImpl::Clear()
{
    myData.clear();
    myViews.clear();
    myPlanes.clear();
    DeleteProviders();
}

void ModelData_PMITableImpl::DeleteProviders()
{
    myProviders.clear();
}

bool ModelData_PMITableImpl::HasProviders() const
{
    // Tries the lock rather than waiting, so a call made during feeding returns at once. A failed
    // attempt counts as true, because the holder may still have providers to feed.
    tbb::spin_mutex::scoped_lock aLock;
    if (!aLock.try_acquire (myFlushLock)) {
        return true;
    }
    return !myProviders.empty();
}

void ModelData_PMITableImpl::FlushProviders()
{
    // A provider that reaches its own table again (through an element, say)
    // passes through instead of waiting for itself on the lock.
    if (ModelData_FeedingScope::IsFeeding (this)) {
        return;
    }
    tbb::spin_mutex::scoped_lock aLock (myFlushLock);
    // A thread that waited for the lock while another fed the table finds the list empty here, so
    // completed providers are not fed twice.
    if (myProviders.empty()) {
        return;
    }
    ModelData_PMITable     aTable (this);
    ModelData_FeedingScope aScope (this);
    // Index of the provider being fed, and so also the number that have finished; the catch block
    // uses it to know which to drop.
    size_t aFed = 0;
    size_t aNbData = 0, aNbViews = 0, aNbPlanes = 0;
    try {
        // The end is read afresh after each provider.
        for (; aFed < myProviders.size(); ++aFed) {
            // Taken before each provider, so that a failure undoes just that provider's additions
            // and keeps what earlier ones supplied.
            aNbData   = myData.size();
            aNbViews  = myViews.size();
            aNbPlanes = myPlanes.size();
            // A copy of the shared pointer keeps the provider alive through Feed even if the list
            // is changed meanwhile.
            const ProviderPtr aProvider = myProviders[aFed];
            // Apart: a provider that runs parallel work must not pick up
            // another task that waits for this lock on the same thread.
            ModelData_FeedApart ([&] { aProvider->Feed (aTable); });
        }
    } catch (...) {
        // With 5 items before the failing provider and 7 after, items 5 and 6 are kept in
        // myWithdrawn and the table goes back to 5. The size tests also stop resize from growing a
        // vector that became shorter.
        if (myData.size() > aNbData) {
            myWithdrawn.insert (myWithdrawn.end(), myData.begin() + aNbData, myData.end());
            myData.resize (aNbData);
        }
        if (myViews.size() > aNbViews) {
            myViews.resize (aNbViews);
        }
        if (myPlanes.size() > aNbPlanes) {
            myPlanes.resize (aNbPlanes);
        }
        // Drops the providers that completed. If the second of three throws, aFed is 1, so the
        // first goes and the second and third remain for the next flush.
        myProviders.erase (myProviders.begin(), myProviders.begin() + aFed);
        throw;
    }
    DeleteProviders();
}

} // namespace internal

ModelData_PMITable::Provider::~Provider() {}

namespace {

internal::ModelData_PMITableImpl* PMITable_Impl (const ModelData_PMITable& theTable)
{
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMITableImpl> (theTable);
}

// Used by the adders after their own null test, so a null argument does not create a table.
internal::ModelData_PMITableImpl* PMITable_Writable (ModelData_PMITable& theTable)
{
    if (theTable.IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_PMITableImpl(), theTable);
    }
    return PMITable_Impl (theTable);
}

//! Feeds the table, then snapshots the container that theGet selects.
template <typename Getter>
void PMITable_Start (internal::Base_Handle& theHandle, const ModelData_PMITable& theTable, Getter theGet)
{
    if (theTable.IsNull()) {
        return;
    }
    internal::ModelData_PMITableImpl* anImpl = PMITable_Impl (theTable);
    // Must precede the snapshot: feeding can grow the vectors and move their items, which would
    // leave earlier positions dangling.
    anImpl->FlushProviders();
    internal::ModelData_PMIIteratorTool::Start (theHandle, theGet (*anImpl));
}

} // namespace

ModelData_PMITable::PMIDataIterator::PMIDataIterator (const ModelData_PMITable& theTable)
{
    // The auto& return type matters: without it the lambda would return a copy of the vector, and
    // the positions would not point at the table's own items.
    PMITable_Start (myImpl, theTable, [] (internal::ModelData_PMITableImpl& theImpl) -> auto& { return theImpl.Data(); });
}

bool ModelData_PMITable::PMIDataIterator::HasNext() const
{
    return internal::ModelData_PMIIteratorTool::HasNext (myImpl);
}

ModelData_PMIData& ModelData_PMITable::PMIDataIterator::Next()
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMIData> (myImpl);
}

const ModelData_PMIData& ModelData_PMITable::PMIDataIterator::Next() const
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMIData> (myImpl);
}

ModelData_PMITable::SavedViewIterator::SavedViewIterator (const ModelData_PMITable& theTable)
{
    PMITable_Start (myImpl, theTable, [] (internal::ModelData_PMITableImpl& theImpl) -> auto& { return theImpl.Views(); });
}

bool ModelData_PMITable::SavedViewIterator::HasNext() const
{
    return internal::ModelData_PMIIteratorTool::HasNext (myImpl);
}

ModelData_PMISavedView& ModelData_PMITable::SavedViewIterator::Next()
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMISavedView> (myImpl);
}

const ModelData_PMISavedView& ModelData_PMITable::SavedViewIterator::Next() const
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMISavedView> (myImpl);
}

ModelData_PMITable::PlaneIterator::PlaneIterator (const ModelData_PMITable& theTable)
{
    PMITable_Start (myImpl, theTable, [] (internal::ModelData_PMITableImpl& theImpl) -> auto& { return theImpl.Planes(); });
}

bool ModelData_PMITable::PlaneIterator::HasNext() const
{
    return internal::ModelData_PMIIteratorTool::HasNext (myImpl);
}

ModelData_PMIPlane& ModelData_PMITable::PlaneIterator::Next()
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMIPlane> (myImpl);
}

const ModelData_PMIPlane& ModelData_PMITable::PlaneIterator::Next() const
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMIPlane> (myImpl);
}

ModelData_PMITable::ModelData_PMITable (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_PMITableImpl())
{}

ModelData_PMITable::ModelData_PMITable (const Base_UTF16String& theName)
    : ModelData_BaseObject (new internal::ModelData_PMITableImpl(), theName)
{}

ModelData_PMITable::ModelData_PMITable (internal::ModelData_PMITableImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

int ModelData_PMITable::GetTypeId()
{
    return internal::ModelData_TypeIds::PMITable;
}

bool ModelData_PMITable::IsEmpty() const
{
    return IsNull() || PMITable_Impl (*this)->IsEmpty();
}

uint64_t ModelData_PMITable::NumberOfPMIData() const
{
    return IsNull() ? 0 : PMITable_Impl (*this)->NumberOfPMIData();
}

uint64_t ModelData_PMITable::NumberOfSavedViews() const
{
    return IsNull() ? 0 : PMITable_Impl (*this)->NumberOfSavedViews();
}

uint64_t ModelData_PMITable::NumberOfPlanes() const
{
    return IsNull() ? 0 : PMITable_Impl (*this)->NumberOfPlanes();
}

void ModelData_PMITable::Clear()
{
    if (!IsNull()) {
        PMITable_Impl (*this)->Clear();
    }
}

void ModelData_PMITable::Add (const ModelData_PMIData& theData)
{
    if (!theData.IsNull()) {
        PMITable_Writable (*this)->Add (theData);
    }
}

void ModelData_PMITable::AddView (const ModelData_PMISavedView& theView)
{
    if (!theView.IsNull()) {
        PMITable_Writable (*this)->AddView (theView);
    }
}

void ModelData_PMITable::AddPlane (const ModelData_PMIPlane& thePlane)
{
    if (!thePlane.IsNull()) {
        PMITable_Writable (*this)->AddPlane (thePlane);
    }
}

void ModelData_PMITable::AddProvider (const std::shared_ptr<Provider>& theProvider)
{
    if (theProvider) {
        PMITable_Writable (*this)->AddProvider (theProvider);
    }
}

void ModelData_PMITable::Add (const ModelData_PMITable& theOther)
{
    // Tested before the target is made writable, so merging a null table into a null handle leaves
    // that handle null.
    if (!theOther.IsNull()) {
        PMITable_Writable (*this)->Add (*PMITable_Impl (theOther));
    }
}

} // namespace velto
