#include <TornavellGui_ValidationPropertiesCache.hxx>

#include <TornavellGui_TreeViewShapeItem.hxx>

namespace velto {

TornavellGui_ValidationPropertiesCache::TornavellGui_ValidationPropertiesCache()
    : myContext (new QObject())
{}

TornavellGui_ValidationPropertiesCache::~TornavellGui_ValidationPropertiesCache()
{
    // Items outliving the cache must not call back into it.
    myContext.reset();
}

std::shared_ptr<TornavellGui_ValidationPropertiesCache::Entry>
TornavellGui_ValidationPropertiesCache::GetProperties (const TornavellGui_TreeViewShapeItem* theItem)
{
    if (!theItem) {
        return std::shared_ptr<Entry>();
    }
    bool                   anIsNew = false;
    std::shared_ptr<Entry> anEntry;
    {
        tbb::spin_rw_mutex::scoped_lock aGuard (myMapLock, false);
        Map::const_iterator anIt = myMap.find (theItem);
        if (anIt == myMap.end()) {
            // Only one insertion wins; every asker reads the winner's entry.
            std::shared_ptr<Entry> aCandidate = std::make_shared<Entry>();
            std::pair<Map::iterator, bool> anInsert = myMap.insert (Map::value_type (theItem, aCandidate));
            anIsNew = anInsert.second;
            anIt    = anInsert.first;
        }
        anEntry = anIt->second;
    }
    if (anIsNew) {
        QObject::connect (theItem, &QObject::destroyed, myContext.get(), [this, theItem]() { Forget (theItem); });
    }
    return anEntry;
}

bool TornavellGui_ValidationPropertiesCache::HasEntry (const TornavellGui_TreeViewShapeItem* theItem) const
{
    tbb::spin_rw_mutex::scoped_lock aGuard (myMapLock, false);
    return myMap.find (theItem) != myMap.end();
}

void TornavellGui_ValidationPropertiesCache::Forget (const TornavellGui_TreeViewShapeItem* theItem)
{
    tbb::spin_rw_mutex::scoped_lock aGuard (myMapLock, true);
    myMap.unsafe_erase (theItem);
}

} // namespace velto
