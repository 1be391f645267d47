#ifndef _JTBase_MDriverTable_HeaderFile
#define _JTBase_MDriverTable_HeaderFile

#include <Standard_Transient.hxx>

#include <functional>
#include <unordered_map>

namespace velto {
namespace internal {

//! Drivers by key (a segment type or an element type GUID). Filled once
//! during the library's initialisation, read-only and shared afterwards.
template <typename Key, typename Driver, typename Hasher = std::hash<Key> >
class JTBase_MDriverTable : public Standard_Transient
{
public:
    typedef opencascade::handle<Driver>                     DriverHandle;
    typedef std::unordered_map<Key, DriverHandle, Hasher> MapType;

    //! An empty handle is ignored; the first driver of a key stays.
    void AddDriver (const DriverHandle& theDriver, const Key& theKey)
    {
        if (!theDriver.IsNull()) {
            myDrivers.emplace (theKey, theDriver);
        }
    }

    //! The driver of the key, or an empty handle.
    DriverHandle Find (const Key& theKey) const
    {
        typename MapType::const_iterator anIt = myDrivers.find (theKey);
        return anIt == myDrivers.end() ? DriverHandle() : anIt->second;
    }

    size_t Size() const { return myDrivers.size(); }

    const MapType& Drivers() const { return myDrivers; }

private:
    MapType myDrivers;
};

} // namespace internal
} // namespace velto

#endif
