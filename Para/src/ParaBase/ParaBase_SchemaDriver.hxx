#ifndef _ParaBase_SchemaDriver_HeaderFile
#define _ParaBase_SchemaDriver_HeaderFile

#include <ParaBase_RMDriver.hxx>

#include <iosfwd>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! The reader drivers of one schema version by XT type code. A set the
//! registry shares is complete when it is shared and never changes after.
class VELTO_EXPORT ParaBase_SchemaDriver
{
public:
    typedef boost::intrusive_ptr<ParaBase_RMDriver> DriverPtr;

    //! The driver of the type code, or false (theDriver untouched).
    bool FindDriver (int theTypeId, DriverPtr& theDriver) const
    {
        if (theTypeId >= 0 && static_cast<size_t> (theTypeId) < myByCode.size()) {
            if (myByCode[static_cast<size_t> (theTypeId)]) {
                theDriver = myByCode[static_cast<size_t> (theTypeId)];
                return true;
            }
            return false;
        }
        const std::unordered_map<int, DriverPtr>::const_iterator anIter = myOthers.find (theTypeId);
        if (anIter == myOthers.end()) {
            return false;
        }
        theDriver = anIter->second;
        return true;
    }

    //! Files the driver under the type code; an empty driver is ignored and the
    //! first driver filed under a code stays.
    void AddDriver (int theTypeId, const DriverPtr& theDriver);

    //! The number of drivers.
    size_t Size() const { return myCount; }

    //! The set as text, by ascending type code (the integer is not used).
    void Dump (std::ostream& theStream, int theUnused = 0) const;

private:
    std::vector<DriverPtr>             myByCode;
    std::unordered_map<int, DriverPtr> myOthers;
    size_t                             myCount = 0;
};

} // namespace internal
} // namespace velto

#endif
