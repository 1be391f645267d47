#ifndef _Base_GResultMap_HeaderFile
#define _Base_GResultMap_HeaderFile

#include <Base_Binder.hxx>
#include <Base_MixedHash.hxx>

#include <boost/iterator/indirect_iterator.hpp>

#include <tbb/blocked_range.h>
#include <tbb/concurrent_unordered_map.h>
#include <tbb/concurrent_vector.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace velto {
namespace internal {

//! The memo of one mapper: source to binder. Lookups and inserts take no lock
//! and entries are never erased while the map lives, so a binder found once
//! stays valid; the first insert for a source wins.
//! The map's buckets come from the mixed hash, so walking the map would
//! follow the hash and with it the addresses of the sources; the writers
//! that walk it release and save in that order, so the entries are walked
//! in the order they were inserted instead, kept beside the map.
template <typename T, typename Hash, typename Equal>
class Base_GResultMap
{
public:
    typedef tbb::concurrent_unordered_map<T, boost::intrusive_ptr<Base_Binder>, Base_MixedHash<Hash>, Equal> MapType;
    typedef typename MapType::value_type                                                                      value_type;
    typedef boost::indirect_iterator<typename tbb::concurrent_vector<const value_type*>::const_iterator,
                                     const value_type>                                                     const_iterator;

    //! Inserts the pair unless an equal source is present; true when inserted.
    bool Bind (const T& theSource, const boost::intrusive_ptr<Base_Binder>& theBinder)
    {
        return emplace (theSource, theBinder).second;
    }

    //! The source's binder, null when it has none.
    boost::intrusive_ptr<Base_Binder> Find (const T& theSource) const
    {
        typename MapType::const_iterator anIt = myMap.find (theSource);
        return anIt == myMap.end() ? boost::intrusive_ptr<Base_Binder>() : anIt->second;
    }

    //! Inserts theBinder unless the source has one already; answers the binder
    //! that is in the map afterwards.
    boost::intrusive_ptr<Base_Binder> FindOrBind (const T& theSource, const boost::intrusive_ptr<Base_Binder>& theBinder)
    {
        return emplace (theSource, theBinder).first->second;
    }

    //! Keeps theBinder under no source: walked with the entries in its turn,
    //! found by no lookup. For results that only need to live as long as
    //! the map, which a fresh key per result would hash and insert for
    //! nothing.
    void Keep (const boost::intrusive_ptr<Base_Binder>& theBinder)
    {
        // The vector's elements never move, and nothing is erased.
        myOrder.push_back (&*myKept.emplace_back (T(), theBinder));
    }

    //! The entries, kept ones included.
    size_t Size() const { return myOrder.size(); }

    //! Lets go of the map's references to its binders on several threads,
    //! the sources staying: for a map that is about to go, whose results
    //! were made and last counted on many threads, so that their release
    //! is not left to one. Nobody may use the map meanwhile.
    void ReleaseBinders()
    {
        tbb::this_task_arena::isolate ([this] {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, myOrder.size(), 512), [this] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    // The nodes are the map's own, not const: only the
                    // walk in order sees them so.
                    const_cast<value_type*> (myOrder[i])->second.reset();
                }
            });
        });
    }

    //! The entries in the order of insertion; not to be walked while others insert.
    const_iterator begin() const { return const_iterator (myOrder.begin()); }
    const_iterator end() const { return const_iterator (myOrder.end()); }

private:
    std::pair<typename MapType::iterator, bool> emplace (const T& theSource, const boost::intrusive_ptr<Base_Binder>& theBinder)
    {
        std::pair<typename MapType::iterator, bool> aRes = myMap.emplace (theSource, theBinder);
        if (aRes.second) {
            // The map's nodes never move, and nothing is erased.
            myOrder.push_back (&*aRes.first);
        }
        return aRes;
    }

private:
    MapType                                   myMap;
    tbb::concurrent_vector<value_type>        myKept;
    tbb::concurrent_vector<const value_type*> myOrder;
};

}
}

#endif
