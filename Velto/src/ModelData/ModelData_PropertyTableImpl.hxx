#ifndef _ModelData_PropertyTableImpl_HeaderFile
#define _ModelData_PropertyTableImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PropertyTable.hxx>

#include <boost/container/deque.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/unordered_set.hpp>
#include <boost/variant.hpp>

#include <oneapi/tbb/mutex.h>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <utility>

namespace velto {
namespace internal {

//! The implementation of a property table: a pool of names (each stored
//! once), the entries in the order their names entered the table, and the
//! pending providers.
//!
//! Providers run once, under the table's flush lock: threads that ask for a
//! flush at the same moment wait (blocking) and then read the filled table.
//! A provider that throws keeps its place and runs again at the next flush,
//! with those after it; the providers that completed before it are done.
class VELTO_EXPORT ModelData_PropertyTableImpl : public ModelData_BaseObjectImpl
{
public:
    typedef ModelData_PropertyTable::TimeType TimeType;

    //! The value of a property; the index is its kind.
    typedef boost::variant<int, long, float, double, TimeType, Base_UTF16String,
                           ModelData_Point, boost::shared_ptr<ModelData_Box> > ValueType;

    typedef std::pair<const Base_UTF16String*, ValueType> EntryType;

    typedef boost::unordered_set<Base_UTF16String, Base_UTF16StringHash, std::equal_to<Base_UTF16String>,
                                 Base_Allocator<Base_UTF16String> > NamePool;
    typedef boost::container::deque<EntryType, Base_Allocator<EntryType> > EntryList;

    typedef std::shared_ptr<ModelData_PropertyTable::Provider>     ProviderPtr;
    typedef std::list<ProviderPtr, Base_Allocator<ProviderPtr> >    ProviderList;

public:
    ModelData_PropertyTableImpl();
    explicit ModelData_PropertyTableImpl (const Base_Allocator<char>& theAllocator);

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    template <typename T>
    void Add (const Base_UTF16String& theName, const T& theValue)
    {
        Store (theName, ValueType (theValue));
    }

    void Add (const Base_UTF16String& theName, const ModelData_Box& theValue);

    //! Merges the other table (see ModelData_PropertyTable::Add).
    void Add (ModelData_PropertyTableImpl& theOther);

    void AddProvider (const ProviderPtr& theProvider);

    template <typename T>
    bool FindProperty (const Base_UTF16String& theName, T& theValue, bool theFlush)
    {
        if (const ValueType* aValue = Find (theName, theFlush)) {
            theValue = boost::get<T> (*aValue);
            return true;
        }
        return false;
    }

    bool FindProperty (const Base_UTF16String& theName, ModelData_Box& theValue, bool theFlush);

    bool HasProperty (const Base_UTF16String& theName, bool theFlush);
    bool Remove (const Base_UTF16String& theName, bool theFlush);
    void Clear();

    //! Visits every entry; with theFlush the pending providers run first.
    void Accept (ModelData_PropertyTable::Visitor& theVisitor, bool theFlush);

    //! A copy of the entry at the index; std::out_of_range past the end.
    EntryType Get (unsigned long theIndex) const;

    size_t Size() const { return myEntries.size(); }

    bool HasProviders() const;

    //! The pending providers in attachment order (the native writers store
    //! element-bound providers instead of their values).
    const ProviderList& Providers() const { return myProviders; }

    //! Runs the pending providers (once; see the class comment).
    void FlushProviders();

    //! Drops the pending providers unrun.
    void DeleteProviders();

private:
    void Store (const Base_UTF16String& theName, const ValueType& theValue);
    const ValueType* Find (const Base_UTF16String& theName, bool theFlush);

private:
    NamePool            myNames;
    EntryList           myEntries;
    ProviderList        myProviders;
    std::atomic<size_t> myNbProviders;
    tbb::mutex          myFlushLock;
};

} // namespace internal
} // namespace velto

#endif
