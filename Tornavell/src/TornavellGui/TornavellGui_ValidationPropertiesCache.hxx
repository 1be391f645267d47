#ifndef _TornavellGui_ValidationPropertiesCache_HeaderFile
#define _TornavellGui_ValidationPropertiesCache_HeaderFile

#include <Base_Macro.hxx>
#include <TornavellLib_Helper.hxx>

#include <oneapi/tbb/concurrent_unordered_map.h>
#include <oneapi/tbb/spin_mutex.h>
#include <oneapi/tbb/spin_rw_mutex.h>

#include <QObject>

#include <memory>
#include <utility>

namespace velto {

class TornavellGui_TreeViewShapeItem;

//! Validation properties of shape items that outlive the items' own records
//! (dropped on a change of representation or a redisplay), one entry per
//! item. Each entry's lock is held for a whole computation, so two tasks
//! asking for one item compute it once. The main thread must not spin on an
//! entry: it try-locks and shows the item as loading.
//!
//! An entry goes with its item: a later item at the same address must not
//! read another body's values.
class VELTO_EXPORT TornavellGui_ValidationPropertiesCache
{
public:
    typedef std::pair<tbb::spin_mutex, TornavellLib_Helper::ValidationProperties> Entry;

    TornavellGui_ValidationPropertiesCache();
    ~TornavellGui_ValidationPropertiesCache();

    TornavellGui_ValidationPropertiesCache (const TornavellGui_ValidationPropertiesCache&)            = delete;
    TornavellGui_ValidationPropertiesCache& operator= (const TornavellGui_ValidationPropertiesCache&) = delete;

    //! The item's entry, made with unknown values on first use; two threads
    //! asking for a new item get the same one. Null for a null item. A holder
    //! keeps the entry alive after its item is gone.
    std::shared_ptr<Entry> GetProperties (const TornavellGui_TreeViewShapeItem* theItem);

    //! Whether the item has an entry; does not make one.
    bool HasEntry (const TornavellGui_TreeViewShapeItem* theItem) const;

private:
    void Forget (const TornavellGui_TreeViewShapeItem* theItem);

private:
    typedef tbb::concurrent_unordered_map<const TornavellGui_TreeViewShapeItem*, std::shared_ptr<Entry>> Map;

    // Lookups and insertions share the map side by side; only dropping the
    // entry of a destroyed item needs it alone.
    mutable tbb::spin_rw_mutex myMapLock;
    Map                        myMap;
    // Receives the items' destruction on the thread the cache was made on.
    std::unique_ptr<QObject>   myContext;
};

} // namespace velto

#endif
