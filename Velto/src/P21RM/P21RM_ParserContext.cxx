#include <P21RM_ParserContext.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

const P21RM_BaseDriver* P21RM_ParserContext::FindDriver (const P21RM_DriverTable* theDrivers,
                                                         const char*              theKeyword,
                                                         size_t                   theLength)
{
    // Every record and every typed value asks here: a key buffer per thread
    // keeps the lookups free of allocations.
    static thread_local StringType aKey;
    aKey.assign (theKeyword, theLength);
    if (theDrivers) {
        P21RM_DriverTable::const_iterator aFound = theDrivers->find (aKey);
        if (aFound != theDrivers->end()) {
            return aFound->second;
        }
    }
    VELTO_LOG_DEBUG ("Driver not found: " << aKey.c_str());
    return nullptr;
}

} // namespace internal
} // namespace velto
