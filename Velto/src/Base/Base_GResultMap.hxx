#ifndef _Base_GResultMap_HeaderFile
#define _Base_GResultMap_HeaderFile

#include <Base_Binder.hxx>

#include <tbb/concurrent_unordered_map.h>

namespace velto {
namespace internal {

//! The memo of one mapper: source to binder. Lookups and inserts take no lock
//! and entries are never erased while the map lives, so a binder found once
//! stays valid; the first insert for a source wins.
template <typename T, typename Hash, typename Equal>
class Base_GResultMap
{
public:
    typedef tbb::concurrent_unordered_map<T, boost::intrusive_ptr<Base_Binder>, Hash, Equal> MapType;
    typedef typename MapType::const_iterator                                                 const_iterator;

    //! Inserts the pair unless an equal source is present; true when inserted.
    bool Bind (const T& theSource, const boost::intrusive_ptr<Base_Binder>& theBinder)
    {
        return myMap.emplace (theSource, theBinder).second;
    }

    //! The source's binder, null when it has none.
    boost::intrusive_ptr<Base_Binder> Find (const T& theSource) const
    {
        const_iterator anIt = myMap.find (theSource);
        return anIt == myMap.end() ? boost::intrusive_ptr<Base_Binder>() : anIt->second;
    }

    //! Inserts theBinder unless the source has one already; answers the binder
    //! that is in the map afterwards.
    boost::intrusive_ptr<Base_Binder> FindOrBind (const T& theSource, const boost::intrusive_ptr<Base_Binder>& theBinder)
    {
        return myMap.emplace (theSource, theBinder).first->second;
    }

    size_t Size() const { return myMap.size(); }

    const_iterator begin() const { return myMap.begin(); }
    const_iterator end() const { return myMap.end(); }

private:
    MapType myMap;
};

}
}

#endif
