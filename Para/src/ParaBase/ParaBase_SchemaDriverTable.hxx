#ifndef _ParaBase_SchemaDriverTable_HeaderFile
#define _ParaBase_SchemaDriverTable_HeaderFile

#include <ParaBase_SchemaDriver.hxx>

#include <tbb/spin_rw_mutex.h>

#include <memory>
#include <unordered_map>

namespace velto {
namespace internal {

//! The process-wide reader-driver sets by schema version. A set is built on
//! the first request for its version and never replaced; lookups run under
//! the read lock, so they never wait for a set built on another thread.
class VELTO_EXPORT ParaBase_SchemaDriverTable
{
public:
    typedef std::shared_ptr<ParaBase_SchemaDriver> SetPtr;

    //! The table of the process.
    static ParaBase_SchemaDriverTable& GlobalInstance();

    //! The set of the version, built on first use for every version up to
    //! 31100 (with descriptions for 13006 and 31100 only). A version above
    //! 31100 that nobody registered gives false.
    bool FindOrCreateDriver (int theVersion, SetPtr& theSet);

    //! The set of the newest built-in version.
    SetPtr LatestSupportedDriver() const;

    //! Registers a set under the version, unless the version has one.
    void AddDriver (int theVersion, const SetPtr& theSet);

    //! AddDriver without the lock.
    void DoAddDriver (int theVersion, const SetPtr& theSet);

    //! Whether the version has a set (for inspection).
    bool HasDriver (int theVersion) const;

private:
    ParaBase_SchemaDriverTable() {}
    ParaBase_SchemaDriverTable (const ParaBase_SchemaDriverTable&) = delete;
    ParaBase_SchemaDriverTable& operator= (const ParaBase_SchemaDriverTable&) = delete;

    std::unordered_map<int, SetPtr> mySets;
    mutable tbb::spin_rw_mutex      myLock;
};

} // namespace internal
} // namespace velto

#endif
