/*
 * Keeps named values of several kinds in insertion order and fills itself late from registered
 * providers. Entries point at strings in the name pool, so an entry must go before its name does.
 * Lookups, removals and visits can first run the pending providers, whose number is mirrored in an
 * atomic so that the common case of none pending costs no lock. Only the flush takes the lock;
 * storing, merging and clearing do not.
 */
#include <ModelData_PropertyTableImpl.hxx>

#include <ModelData_FeedApart.hxx>
#include <ModelData_FeedingScope.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {
namespace internal {

namespace {

//! Hands each entry to the visitor operation of its kind.
class ModelData_PropertyTableImpl_Dispatcher : public boost::static_visitor<void>
{
public:
    ModelData_PropertyTableImpl_Dispatcher (ModelData_PropertyTable::Visitor& theVisitor,
                                            const Base_UTF16String& theName)
        : myVisitor (theVisitor), myName (theName) {}

    void operator() (int theValue) const { myVisitor (myName, theValue); }
    void operator() (long theValue) const { myVisitor (myName, theValue); }
    void operator() (float theValue) const { myVisitor (myName, theValue); }
    void operator() (double theValue) const { myVisitor (myName, theValue); }
    void operator() (ModelData_PropertyTable::TimeType theValue) const { myVisitor (myName, theValue); }
    void operator() (const Base_UTF16String& theValue) const { myVisitor (myName, theValue); }
    void operator() (const ModelData_Point& theValue) const { myVisitor (myName, theValue); }
    // Boxes are stored behind a shared pointer; the visitor gets the box itself.
    void operator() (const boost::shared_ptr<ModelData_Box>& theValue) const { myVisitor (myName, *theValue); }

private:
    ModelData_PropertyTable::Visitor& myVisitor;
    const Base_UTF16String&           myName;
};

} // namespace

ModelData_PropertyTableImpl::ModelData_PropertyTableImpl()
    : myNbProviders (0)
{
}

ModelData_PropertyTableImpl::ModelData_PropertyTableImpl (const Base_Allocator<char>&)
    : myNbProviders (0)
{
}

int ModelData_PropertyTableImpl::GetTypeId()
{
    return ModelData_TypeIds::PropertyTable;
}

int ModelData_PropertyTableImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PropertyTableImpl::Construct()
{
    return ModelData_PropertyTable (this);
}

// Overwrites in place or appends: storing A=1, B=2, then A=3.5 leaves A=3.5, B=2, with A now a
// double.
void ModelData_PropertyTableImpl::Store (const Base_UTF16String& theName, const ValueType& theValue)
{
    const auto anInserted = myNames.insert (theName);
    // The set is node-based, so this address survives rehashing and can serve as the entry's key;
    // a known name yields its existing address, which the loop below compares without reading
    // characters.
    const Base_UTF16String* aName = &*anInserted.first;
    if (anInserted.second) {
        myEntries.emplace_back (aName, theValue);
        return;
    }
    for (EntryType& anEntry : myEntries) {
        if (anEntry.first == aName) {
            // Assigning the variant keeps the entry's place whatever the kind.
            anEntry.second = theValue;
            return;
        }
    }
}

void ModelData_PropertyTableImpl::Add (const Base_UTF16String& theName, const ModelData_Box& theValue)
{
    // Boxes are never changed in place, so tables may share one copy.
    Store (theName, ValueType (boost::shared_ptr<ModelData_Box> (new ModelData_Box (theValue))));
}

// Values from the other table win on equal names. Its providers are not run: they become pending
// here too, shared by both tables.
void ModelData_PropertyTableImpl::Add (ModelData_PropertyTableImpl& theOther)
{
    // Merging a table with itself would append to the provider list while walking it, and the walk
    // would never end.
    if (&theOther == this) {
        return;
    }
    for (const EntryType& anEntry : theOther.myEntries) {
        Store (*anEntry.first, anEntry.second);
    }
    for (const ProviderPtr& aProvider : theOther.myProviders) {
        AddProvider (aProvider);
    }
}

void ModelData_PropertyTableImpl::AddProvider (const ProviderPtr& theProvider)
{
    if (!theProvider) {
        return;
    }
    myProviders.push_back (theProvider);
    // Stored after the list has changed; the release pairs with the acquire in HasProviders.
    myNbProviders.store (myProviders.size(), std::memory_order_release);
}

bool ModelData_PropertyTableImpl::HasProviders() const
{
    return myNbProviders.load (std::memory_order_acquire) != 0;
}

void ModelData_PropertyTableImpl::DeleteProviders()
{
    myProviders.clear();
    myNbProviders.store (0, std::memory_order_release);
}

void ModelData_PropertyTableImpl::FlushProviders()
{
    // A provider that reads this table with a flush comes back here while the lock is held;
    // tbb::mutex is not recursive, so without the feeding test it would block on itself.
    if (!HasProviders() || ModelData_FeedingScope::IsFeeding (this)) {
        return;
    }
    // A thread that waited here finds the list empty and falls through the loop. The scope below
    // is declared after the lock and so ends before the lock is released.
    tbb::mutex::scoped_lock aLock (myFlushLock);
    ModelData_PropertyTable aTable (this);
    ModelData_FeedingScope  aScope (this);
    // A provider registered during the flush is appended and fed in the same
    // pass. A provider leaves the list only once it has completed, so after
    // a failure the next flush neither repeats the completed ones nor skips
    // the failed one.
    while (!myProviders.empty()) {
        const ProviderPtr aProvider = myProviders.front();
        try {
            ModelData_FeedApart ([&] { aProvider->Feed (aTable); });
        } catch (...) {
            // With three providers of which the second throws, two stay listed and the count
            // becomes 2, so the next flush starts at the failed one.
            myNbProviders.store (myProviders.size(), std::memory_order_release);
            throw;
        }
        myProviders.pop_front();
    }
    // Zeroed only after the last provider: a thread arriving earlier still sees a non-zero count
    // and waits at the lock rather than reading a half-filled table.
    myNbProviders.store (0, std::memory_order_release);
}

// Returns a pointer to the stored value itself, so it must not be kept across Remove or Clear. The
// flush comes before the scan because a provider may add the name.
const ModelData_PropertyTableImpl::ValueType* ModelData_PropertyTableImpl::Find (const Base_UTF16String& theName,
                                                                                   bool theFlush)
{
    if (theFlush) {
        FlushProviders();
    }
    for (const EntryType& anEntry : myEntries) {
        if (*anEntry.first == theName) {
            return &anEntry.second;
        }
    }
    return nullptr;
}

bool ModelData_PropertyTableImpl::FindProperty (const Base_UTF16String& theName, ModelData_Box& theValue, bool theFlush)
{
    if (const ValueType* aValue = Find (theName, theFlush)) {
        // A property of another kind makes boost::get throw boost::bad_get, leaving theValue
        // untouched; false means only that the name is absent.
        theValue = *boost::get<boost::shared_ptr<ModelData_Box> > (*aValue);
        return true;
    }
    return false;
}

bool ModelData_PropertyTableImpl::HasProperty (const Base_UTF16String& theName, bool theFlush)
{
    return Find (theName, theFlush) != nullptr;
}

// Without the flush, a provider still pending can bring the name back later.
bool ModelData_PropertyTableImpl::Remove (const Base_UTF16String& theName, bool theFlush)
{
    if (theFlush) {
        FlushProviders();
    }
    const auto aPooled = myNames.find (theName);
    if (aPooled == myNames.end()) {
        return false;
    }
    const Base_UTF16String* aName = &*aPooled;
    const size_t aSize            = myEntries.size();
    for (auto anIt = myEntries.begin(); anIt != myEntries.end(); ++anIt) {
        if (anIt->first == aName) {
            // The entry goes first since it points at the pooled name; erasing invalidates the
            // iterator, hence the break.
            myEntries.erase (anIt);
            break;
        }
    }
    myNames.erase (aPooled);
    return myEntries.size() < aSize;
}

void ModelData_PropertyTableImpl::Clear()
{
    myEntries.clear();
    myNames.clear();
    DeleteProviders();
}

// The visitor must not add or remove properties: that would invalidate the deque iterators in use
// here.
void ModelData_PropertyTableImpl::Accept (ModelData_PropertyTable::Visitor& theVisitor, bool theFlush)
{
    if (theFlush) {
        FlushProviders();
    }
    for (const EntryType& anEntry : myEntries) {
        boost::apply_visitor (ModelData_PropertyTableImpl_Dispatcher (theVisitor, *anEntry.first), anEntry.second);
    }
}

// The copy still points at the name in this table's pool, so that pointer lasts only until the
// property is removed or the table cleared.
ModelData_PropertyTableImpl::EntryType ModelData_PropertyTableImpl::Get (unsigned long theIndex) const
{
    return myEntries.at (theIndex);
}

} // namespace internal
} // namespace velto
