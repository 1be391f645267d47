/*
 * Works from pointers and classes, since an entity cannot give its own keyword. DriverOf finds a
 * driver through the entity's dynamic class, in a lookup kept for each driver table, and OfDriver
 * searches that same table for the driver's key. The lookups are shared by all threads under one
 * mutex and stay for the life of the process.
 */
#include <P21RM_TypeNames.hxx>

#include <P21RM_BaseDriver.hxx>
#include <P21Schema_BaseEntity.hxx>

#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

typedef std::unordered_map<std::type_index, const P21RM_BaseDriver*> P21RM_TypeNames_ByClass;

std::mutex                                                  THE_MUTEX;
std::map<const P21RM_DriverTable*, P21RM_TypeNames_ByClass> THE_CLASSES;

} // namespace

std::string P21RM_TypeNames::OfDriver (const P21RM_BaseDriver* theDriver, const P21RM_DriverTable& theDrivers)
{
    for (P21RM_DriverTable::const_iterator aDriver = theDrivers.begin(); theDriver && aDriver != theDrivers.end(); ++aDriver) {
        if (aDriver->second == theDriver) {
            static const char THE_COMBINED[] = "COMBINED_";
            const std::string aKeyword (aDriver->first.c_str());
            // sizeof counts the closing null, hence the - 1: COMBINED_B_SPLINE_CURVE loses its
            // first 9 characters.
            return aKeyword.compare (0, sizeof (THE_COMBINED) - 1, THE_COMBINED) == 0
                       ? "a complex instance of " + aKeyword.substr (sizeof (THE_COMBINED) - 1)
                       : aKeyword;
        }
    }
    return std::string();
}

const P21RM_BaseDriver* P21RM_TypeNames::DriverOf (const P21Schema_BaseEntity& theEntity, const P21RM_DriverTable& theDrivers)
{
    std::lock_guard<std::mutex> aLock (THE_MUTEX);
    P21RM_TypeNames_ByClass&    aClasses = THE_CLASSES[&theDrivers];
    // Filled on the first question only, so the table must be complete by then: drivers inserted
    // later are not found.
    if (aClasses.empty()) {
        for (P21RM_DriverTable::const_iterator aDriver = theDrivers.begin(); aDriver != theDrivers.end(); ++aDriver) {
            if (const P21Schema_EntityPtr anEmpty = aDriver->second->NewEmpty()) {
                // When two drivers make the same class, emplace keeps the first in table order.
                aClasses.emplace (std::type_index (typeid (*anEmpty)), aDriver->second);
            }
        }
    }
    const auto aFound = aClasses.find (std::type_index (typeid (theEntity)));
    return aFound != aClasses.end() ? aFound->second : nullptr;
}

} // namespace internal
} // namespace velto
