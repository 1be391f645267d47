#ifndef _Base_UnorderedTypeMap_HeaderFile
#define _Base_UnorderedTypeMap_HeaderFile

#include <Base_Allocator.hxx>

#include <tbb/spin_rw_mutex.h>

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velto {
namespace internal {

//! A table from type keys to values with fallback to the key's ancestors
//! (Traits::Ancestor / Traits::HasAncestor). A value found through an
//! ancestor is cached under the key, and a key with no value anywhere on its
//! chain is remembered as missing, so after the first lookup of a type the
//! answer costs one hash lookup under a shared lock.
//!
//! Bind never replaces a value, and cached answers stay: a format completes
//! its table at start-up, before the first lookup.
template <typename Traits, typename Value, typename Hash, typename Equal>
class Base_UnorderedTypeMap
{
public:
    typedef typename Traits::KeyType KeyType;
    typedef Value                    ValueType;

    //! True when the key had no value and now has this one; false when it had
    //! one (bound or cached), which stays. Forgets every known miss.
    bool Bind (const KeyType& theKey, const Value& theValue)
    {
        typename tbb::spin_rw_mutex::scoped_lock aLock (myMutex, true);
        const bool isInserted = myTable.emplace (theKey, theValue).second;
        myMissing.clear();
        return isInserted;
    }

    //! The value of the key or of its nearest ancestor that has one; false
    //! (theValue untouched) when none has.
    bool Find (const KeyType& theKey, Value& theValue) const
    {
        {
            typename tbb::spin_rw_mutex::scoped_lock aLock (myMutex, false);
            typename Table::const_iterator anIt = myTable.find (theKey);
            if (anIt != myTable.end()) {
                theValue = anIt->second;
                return true;
            }
            if (myMissing.find (theKey) != myMissing.end()) {
                return false;
            }
        }
        // The lock is not held while the ancestor is searched: that search
        // takes the lock itself, for the ancestor's own cache entries.
        Value anAncestorValue;
        if (Traits::HasAncestor (theKey) && Find (Traits::Ancestor (theKey), anAncestorValue)) {
            typename tbb::spin_rw_mutex::scoped_lock aLock (myMutex, true);
            // A value bound meanwhile by another thread wins over the cache.
            theValue = myTable.emplace (theKey, anAncestorValue).first->second;
            return true;
        }
        typename tbb::spin_rw_mutex::scoped_lock aLock (myMutex, true);
        myMissing.insert (theKey);
        return false;
    }

    //! True when the key is remembered as having no value (for diagnostics).
    bool IsKnownMissing (const KeyType& theKey) const
    {
        typename tbb::spin_rw_mutex::scoped_lock aLock (myMutex, false);
        return myMissing.find (theKey) != myMissing.end();
    }

    //! True when the key itself has a value, bound or cached.
    bool Contains (const KeyType& theKey) const
    {
        typename tbb::spin_rw_mutex::scoped_lock aLock (myMutex, false);
        return myTable.find (theKey) != myTable.end();
    }

private:
    typedef std::unordered_map<KeyType, Value, Hash, Equal,
                               Base_Allocator<std::pair<const KeyType, Value>>> Table;
    typedef std::unordered_set<KeyType, Hash, Equal, Base_Allocator<KeyType>>  MissingSet;

    mutable Table                 myTable;
    mutable MissingSet            myMissing;
    mutable tbb::spin_rw_mutex    myMutex;
};

}
}

#endif
