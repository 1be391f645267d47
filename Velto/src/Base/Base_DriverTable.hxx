#ifndef _Base_DriverTable_HeaderFile
#define _Base_DriverTable_HeaderFile

#include <Base_TypeDataMap.hxx>

namespace velto {
namespace internal {

//! Drivers keyed by the kernel type each one handles (the driver's
//! SourceType()); a lookup of a type without an own driver finds the driver
//! of its nearest registered ancestor. T is a handle to a driver class.
template <typename T>
class Base_DriverTable : public Base_TypeDataMap<T>
{
public:
    //! Files the driver under its SourceType(), replacing a driver filed for
    //! that type before. A null driver is ignored.
    void AddDriver (const T& theDriver)
    {
        if (!theDriver.IsNull()) {
            this->Register (theDriver->SourceType(), theDriver);
        }
    }
};

} // namespace internal
} // namespace velto

#endif
